#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The recent-file list of the application's settings: the newest first, at most a fixed number. Each
// entry keeps when it was put first, so that lists of editors running side by side merge by it.
class RecentFileList {
public:
    explicit RecentFileList(int size) : m_size(size) {}

    void Load();
    // Merges with the list as stored now, which another editor may have written meanwhile: the newest
    // entries of both first, at most Size(). The merged list is this one's as well.
    void Save();
    // Puts the path first; an equal path already listed moves rather than doubles.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Files() const { return m_files; }
    int Size() const { return m_size; }

    // The time an entry is put first at, in milliseconds.
    std::function<qint64()> now = [] { return QDateTime::currentMSecsSinceEpoch(); };

private:
    struct Entry {
        QString path;
        qint64 time = 0;  // 0: stored without a time, older than any with one
    };
    void Take(const QList<Entry>& entries);

    int m_size;
    QStringList m_files;
    QList<qint64> m_times;  // beside m_files
    // Paths removed here, with when: another editor's older entry of them stays out.
    QHash<QString, qint64> m_removed;
};
