#pragma once

#include <QString>
#include <QtGlobal>

class ContentHash;

// What a file held when this editor last read or wrote it, to tell before overwriting it whether another
// program has changed it since: its size and a hash of its bytes (ContentHash), or that there was none.
// A time stamp would not do: a rewrite within the same second keeps it, and an unchanged file may get a
// new one.
class FileFingerprint {
public:
    enum class Change { None, Changed, Deleted };

    // No file.
    FileFingerprint() = default;
    // The bytes a read or a write went through, whole.
    static FileFingerprint Of(const ContentHash& hash);
    // Reads the file; none when it does not exist or cannot be read.
    static FileFingerprint OfFile(const QString& path);

    bool Exists() const { return m_exists; }
    // How the file at path differs from this one. The size decides alone when it differs; otherwise the
    // file is read and its bytes hashed. A file that cannot be read counts as changed.
    Change CompareWith(const QString& path) const;

private:
    bool m_exists = false;
    qint64 m_size = 0;
    quint64 m_hash = 0;
};
