// What a file held when it was read or written, against what another program made of it since.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "ContentHash.h"
#include "FileFingerprint.h"
#include "XmlEventReader.h"
#include "XmlStreamWriter.h"

namespace {

struct Ignore : XmlEventHandler {
    void StartElement(const XmlStartTag&) override {}
    void EndElement() override {}
    void Characters(std::string_view) override {}
};

// A write's blocks, a read's pieces and a file read whole give the same hash; a byte changed or one more
// does not.
TEST(ContentHash, IsTheSameWhateverPiecesTheBytesComeIn) {
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 + i / 251);
    const auto hash = [](const QByteArray& data, qsizetype piece) {
        ContentHash hash;
        for (qsizetype at = 0; at < data.size(); at += piece)
            hash.Add(data.constData() + at, std::min(piece, data.size() - at));
        return hash.Result();
    };
    const quint64 whole = hash(bytes, bytes.size());
    for (const qsizetype piece : {1, 4000, 65536, 65537, 200000})
        EXPECT_EQ(hash(bytes, piece), whole) << piece;
    QByteArray changed = bytes;
    changed[123456] = char(changed[123456] + 1);
    EXPECT_NE(hash(changed, 4000), whole);
    EXPECT_NE(hash(bytes + QByteArray(1, '\0'), 4000), whole);
}

// Both fingerprints, the write's and the read's, against what another program did to the file meanwhile.
TEST(FileFingerprint, SeesEveryChangeOfTheBytesAndNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    const auto rewrite = [&](const QByteArray& bytes) {
        QFile file(path);
        const QDateTime time = QFileInfo(path).lastModified();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.setFileTime(time, QFileDevice::FileModificationTime);  // within the same second
    };
    const auto read = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        const char* name;
        std::function<void()> act;
        FileFingerprint::Change seen;
    } cases[] = {
        {"nothing", [] {}, FileFingerprint::Change::None},
        {"the same bytes at another time",
         [&] {
             QFile file(path);
             file.open(QIODevice::ReadWrite);
             file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
         },
         FileFingerprint::Change::None},
        {"one byte other, same size, same time", [&] { rewrite(read().replace("value 7", "value 8")); },
         FileFingerprint::Change::Changed},
        {"longer", [&] { rewrite(read() + "\n"); }, FileFingerprint::Change::Changed},
        {"deleted", [&] { QFile::remove(path); }, FileFingerprint::Change::Deleted},
    };
    for (const auto& c : cases) {
        XmlStreamWriter writer(path);
        writer.StartElement("r");
        for (int i = 0; i < 20000; ++i) writer.WriteText(QStringLiteral("value %1 ").arg(i));
        writer.EndElement();
        writer.Commit();
        ContentHash hash;
        Ignore ignore;
        XmlEventReader::ReadFile(path, ignore, {nullptr, {}, &hash});
        const FileFingerprint written = writer.Written(), wasRead = FileFingerprint::Of(hash);
        EXPECT_EQ(written.CompareWith(path), FileFingerprint::Change::None) << c.name;
        c.act();
        EXPECT_EQ(written.CompareWith(path), c.seen) << c.name;
        EXPECT_EQ(wasRead.CompareWith(path), c.seen) << c.name;
    }
    EXPECT_EQ(FileFingerprint().CompareWith(path), FileFingerprint::Change::None) << "none, and none there";
}

}  // namespace
