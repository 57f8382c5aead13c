#include <gtest/gtest.h>
#include <iconv.h>

#include <QFile>
#include <QTemporaryDir>

#include "XmlError.h"
#include "XmlEventReader.h"
#include "XmlTagScanner.h"

namespace {

// Counts the elements; with stop, cancels the read at the first.
struct Counter : XmlEventHandler {
    void StartElement(const XmlStartTag&) override { cancel = ++starts > 0 && stop; }
    void EndElement() override {}
    void Characters(std::string_view) override {}
    int starts = 0;
    bool stop = false;
    std::atomic<bool> cancel{false};
};

TEST(XmlEventReader, ACancelStopsTheReadAtItsNextPieceOfTheFile) {
    QTemporaryDir dir;
    QFile file(dir.filePath("big.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) &&
                file.write("<r>" + QByteArray("<v>1</v>").repeated(50000) + "</r>"));
    file.close();
    Counter counter;
    counter.stop = true;
    EXPECT_THROW(XmlEventReader::ReadFile(file.fileName(), counter, {&counter.cancel, {}}), XmlReadCancelled);
    EXPECT_LT(counter.starts, 25000);
}

// Without libxml2's limits, the reader keeps its own depth limit.
TEST(XmlEventReader, RefusesElementsNestedTooDeep) {
    for (const int depth : {XmlEventReader::kMaxDepth, XmlEventReader::kMaxDepth + 1}) {
        Counter counter;
        QString error;
        try {
            XmlEventReader::ReadBytes(QByteArray("<e>").repeated(depth) + QByteArray("</e>").repeated(depth),
                                      counter);
        } catch (const XmlError& e) {
            error = e.Reason();
        }
        EXPECT_EQ(error.contains("nested more than 256"), depth > XmlEventReader::kMaxDepth)
            << qPrintable(error);
    }
}

// One start tag of count attributes, one a line.
QByteArray Tag(int count, const QByteArray& value = "v") {
    QByteArray tag = "<e";
    for (int i = 0; i < count; ++i) tag += "\n a" + QByteArray::number(i) + "=\"" + value + "\"";
    return tag + "/>";
}

// The bytes of a text in another encoding.
QByteArray Encoded(const QByteArray& utf8, const char* encoding) {
    QByteArray out(utf8.size() * 6, '\0');
    iconv_t cd = iconv_open(encoding, "UTF-8");
    char* in = const_cast<char*>(utf8.constData());
    char* at = out.data();
    size_t inLeft = size_t(utf8.size()), outLeft = size_t(out.size());
    EXPECT_NE(iconv(cd, &in, &inLeft, &at, &outLeft), size_t(-1)) << encoding;
    iconv(cd, nullptr, nullptr, &at, &outLeft);  // back to the initial shift state
    iconv_close(cd);
    return out.left(at - out.data());
}

// Whatever the pieces the text comes in, the scanner follows the markup around the start tags it counts.
TEST(XmlTagScanner, CountsTheAttributesOfStartTagsOnly) {
    const int bound = XmlEventReader::kMaxAttributes;
    const QByteArray fake = Tag(bound + 1);
    const struct {
        const char* name;
        QByteArray text;
        bool refused;
    } cases[] = {
        {"at the bound", "<?xml version=\"1.0\"?><r>" + Tag(bound) + "</r>", false},
        {"one more", "<r>" + Tag(bound + 1) + "</r>", true},
        {"marks in values", "<r>" + Tag(bound, "='>=") + Tag(1, "\"x='") + "</r>", false},
        {"single quotes", "<r>" + Tag(bound + 1).replace('"', '\'') + "</r>", true},
        {"in a comment", "<r><!-- - -- " + fake + " --></r>", false},
        {"after a comment's opening dashes", "<r><!-->" + fake + "--></r>", false},
        {"in CDATA", "<r><![CDATA[ ] ]] " + fake + " ]]></r>", false},
        {"in an instruction", "<r><?pi ? " + fake + " ?></r>", false},
        {"after all of them", "<r><!----><![CDATA[]]><?pi?></r><e/>" + fake, true},
    };
    for (const auto& c : cases) {
        for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(4000), c.text.size()}) {
            Internal::XmlTagScanner scanner(bound);
            qsizetype passed = 0;
            for (qsizetype at = 0; at < c.text.size() && !scanner.Refused(); at += piece)
                passed += qsizetype(
                    scanner.Scan(c.text.constData() + at, size_t(std::min(piece, c.text.size() - at))));
            EXPECT_EQ(scanner.Refused(), c.refused) << c.name << ", pieces of " << piece;
            // What goes on ends before the attribute past the bound.
            if (c.refused) {
                EXPECT_TRUE(c.text.left(passed).endsWith("\n a" + QByteArray::number(bound))) << c.name;
            }
        }
    }
}

// The text of a plain document, or why it was refused.
QString Outcome(const QByteArray& document) {
    struct Texts : XmlEventHandler {
        void StartElement(const XmlStartTag&) override {}
        void EndElement() override {}
        void Characters(std::string_view t) override {
            text += QString::fromUtf8(t.data(), qsizetype(t.size()));
        }
        QString text;
    } texts;
    try {
        XmlEventReader::ReadBytes(document, texts);
    } catch (const XmlError& e) {
        return e.Reason();
    }
    return texts.text;
}

// Every encoding is followed as libxml2 decodes it, whatever the declaration before it holds: the
// document reads, or is refused by name where it cannot be followed exactly.
TEST(XmlEventReader, ReadsTheDocumentInTheEncodingItNames) {
    const QByteArray longVersion = "1." + QByteArray(118, '0');
    const auto declared = [](const char* encoding, const QByteArray& version = "1.0") {
        return "<?xml version=\"" + version + "\" encoding=\"" + QByteArray(encoding) + "\"?>\n";
    };
    const QByteArray plain = "<r>\xe6\x97\xa5\xe6\x9c\xac &amp; <![CDATA[<x>]]></r>";  // 日本 & <x>
    const QByteArray crowded = "<r>" + Tag(XmlEventReader::kMaxAttributes + 1) + "</r>";
    const QString text = QString::fromUtf8("日本 & <x>");
    const QString tooMany =
        "line 1003: a start tag has more than 1000 attributes, more than this editor reads";
    const struct {
        const char* name;
        QByteArray document;
        QString outcome;
    } cases[] = {
        {"UTF-8", plain, text},
        {"UTF-16 with its mark", Encoded(plain, "UTF-16"), text},
        {"UTF-16BE without", Encoded(declared("UTF-16") + plain, "UTF-16BE"), text},
        {"UCS-4", Encoded(plain, "UCS-4BE"), text},
        {"ISO-8859-1", declared("ISO-8859-1") + "<r>caf\xe9</r>", "café"},
        {"Shift_JIS", Encoded(declared("Shift_JIS") + plain, "SHIFT_JIS"), text},
        {"EUC-JP, long version", Encoded(declared("EUC-JP", longVersion) + plain, "EUC-JP"), text},
        {"UTF-7, long version", declared("UTF-7", longVersion) + Encoded(plain, "UTF-7"), text},
        {"ISO-2022-JP, long version", declared("ISO-2022-JP", longVersion) + Encoded(plain, "ISO-2022-JP"),
         text},
        {"UTF-8, long version, too many", declared("UTF-8", longVersion) + crowded, tooMany},
        {"UTF-16, too many", Encoded(declared("UTF-16") + crowded, "UTF-16"), tooMany},
        {"UTF-7, long version, too many", declared("UTF-7", longVersion) + Encoded(crowded, "UTF-7"),
         tooMany},
        {"ISO-2022-JP, long version, too many",
         declared("ISO-2022-JP", longVersion) + Encoded(crowded, "ISO-2022-JP"), tooMany},
        {"shifting through ICU, long version", declared("HZ-GB-2312", longVersion) + "<r/>",
         "line 1: encoding HZ-GB-2312 is not supported"},
        {"UTF-16 naming another", Encoded(declared("ISO-8859-1") + "<r/>", "UTF-16"),
         "line 1: encoding ISO-8859-1 is not supported"},
        {"UTF-8 naming UTF-16", declared("UTF-16") + "<r/>",
         "line 1: Document labelled UTF-16 but has UTF-8 content"},
        {"no blank after the name", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"standalone=\"no\"?><r/>",
         "line 1: Blank needed here"},
        {"bytes Shift_JIS has no character for", declared("Shift_JIS") + "<r>\n\n\x82\xff</r>",
         "line 4: input conversion failed due to input error, bytes 0x82 0xFF 0x3C 0x2F"},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.document), c.outcome) << c.name;
}

// A start tag within the bound, however long, is read in pieces with a cancel between them.
TEST(XmlEventReader, ACancelStopsTheReadWithinAStartTag) {
    QTemporaryDir dir;
    QFile file(dir.filePath("tag.xml"));
    const QByteArray tag = "<r>" + Tag(XmlEventReader::kMaxAttributes, QByteArray(5000, 'v'));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(tag + "</r>"));
    file.close();
    Counter counter;
    qint64 seen = 0;
    const auto progress = [&](qint64 read, qint64) {
        seen = read;
        if (read > 100000) counter.cancel = true;
    };
    EXPECT_THROW(XmlEventReader::ReadFile(file.fileName(), counter, {&counter.cancel, progress}),
                 XmlReadCancelled);
    EXPECT_EQ(counter.starts, 1);  // the root's
    EXPECT_LT(seen, tag.size() / 2);
}

}  // namespace
