#include "FileFingerprint.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "ContentHash.h"

namespace {

constexpr qint64 kReadSize = 1 << 20;

bool HashFile(const QString& path, ContentHash& hash) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto buffer = std::make_unique<char[]>(size_t(kReadSize));
    for (;;) {
        const qint64 n = file.read(buffer.get(), kReadSize);
        if (n < 0) return false;
        if (n == 0) return true;
        hash.Add(buffer.get(), n);
    }
}

}  // namespace

FileFingerprint FileFingerprint::Of(const ContentHash& hash) {
    FileFingerprint fingerprint;
    fingerprint.m_exists = true;
    fingerprint.m_size = hash.Size();
    fingerprint.m_hash = hash.Result();
    return fingerprint;
}

FileFingerprint FileFingerprint::OfFile(const QString& path) {
    ContentHash hash;
    return HashFile(path, hash) ? Of(hash) : FileFingerprint();
}

FileFingerprint::Change FileFingerprint::CompareWith(const QString& path) const {
    const QFileInfo info(path);
    if (!info.exists()) return m_exists ? Change::Deleted : Change::None;
    if (!m_exists || info.size() != m_size) return Change::Changed;
    ContentHash hash;
    if (!HashFile(path, hash)) return Change::Changed;
    return hash.Size() == m_size && hash.Result() == m_hash ? Change::None : Change::Changed;
}
