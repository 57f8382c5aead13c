// What a file held when it was read or written, against what another program made of it since.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "ContentHash.h"
#include "FileFingerprint.h"
#include "XmlStreamWriter.h"

namespace {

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

// A write's fingerprint against what another program did to the file meanwhile.
TEST(FileFingerprint, SeesEveryChangeOfTheBytesAndNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    // Another program's write: bytes made of the file's, its time moved by that many seconds.
    const auto rewrite = [&](const std::function<QByteArray(QByteArray)>& bytes, int seconds) {
        QFile file(path);
        const QDateTime time = QFileInfo(path).lastModified().addSecs(seconds);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray other = bytes(file.readAll());
        file.resize(0), file.write(other), file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        FileFingerprint::Change seen;
    } cases[] = {
        {"nothing", [] {}, FileFingerprint::Change::None},
        {"the same bytes at another time", [&] { rewrite([](QByteArray b) { return b; }, 60); },
         FileFingerprint::Change::None},
        {"one byte other, same size and time",
         [&] { rewrite([](QByteArray b) { return b.replace("e 7", "e 8"); }, 0); },
         FileFingerprint::Change::Changed},
        {"longer", [&] { rewrite([](QByteArray b) { return b + "\n"; }, 0); },
         FileFingerprint::Change::Changed},
        {"deleted", [&] { QFile::remove(path); }, FileFingerprint::Change::Deleted},
    };
    for (const auto& c : cases) {
        XmlStreamWriter writer(path);
        writer.StartElement("r");
        for (int i = 0; i < 20000; ++i) writer.WriteText(QStringLiteral("value %1 ").arg(i));
        writer.EndElement();
        writer.Commit();
        EXPECT_EQ(writer.Written().CompareWith(path), FileFingerprint::Change::None) << c.name;
        c.act();
        EXPECT_EQ(writer.Written().CompareWith(path), c.seen) << c.name;
        EXPECT_EQ(FileFingerprint::OfFile(path).CompareWith(path), FileFingerprint::Change::None) << c.name;
    }
}

}  // namespace
