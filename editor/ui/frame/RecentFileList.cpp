#include "RecentFileList.h"

#include <QSettings>
#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString EntryKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

QString TimeKey(int index) {
    return QStringLiteral("Time%1").arg(index + 1);
}

}  // namespace

void RecentFileList::Take(const QList<Entry>& entries) {
    m_files.clear();
    m_times.clear();
    for (const Entry& entry : entries) {
        if (m_files.size() == m_size) break;
        if (entry.path.isEmpty() || m_files.contains(entry.path)) continue;
        m_files.append(entry.path);
        m_times.append(entry.time);
    }
}

void RecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(kGroup);
    QList<Entry> entries;
    for (int i = 0; i < m_size; ++i)
        entries.append({settings.value(EntryKey(i)).toString(), settings.value(TimeKey(i)).toLongLong()});
    Take(entries);
}

void RecentFileList::Save() {
    QList<Entry> merged;
    for (qsizetype i = 0; i < m_files.size(); ++i) merged.append({m_files[i], m_times[i]});
    QSettings settings;
    settings.sync();  // what another editor stored since
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_size; ++i) {
        const Entry stored{settings.value(EntryKey(i)).toString(), settings.value(TimeKey(i)).toLongLong()};
        if (stored.path.isEmpty() ||
            (m_removed.contains(stored.path) && stored.time <= m_removed[stored.path]))
            continue;
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const Entry& entry) { return entry.path == stored.path; });
        if (same == merged.end())
            merged.append(stored);
        else
            same->time = std::max(same->time, stored.time);
    }
    // Equal times keep this list's order before the stored one's.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Entry& a, const Entry& b) { return a.time > b.time; });
    Take(merged);
    settings.endGroup();
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_files.size(); ++i) {
        settings.setValue(EntryKey(i), m_files[i]);
        settings.setValue(TimeKey(i), m_times[i]);
    }
}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty()) return;
    const qsizetype at = m_files.indexOf(path);
    if (at >= 0) m_files.removeAt(at), m_times.removeAt(at);
    m_files.prepend(path);
    m_times.prepend(now());
    m_removed.remove(path);
    while (m_files.size() > m_size) m_files.removeLast(), m_times.removeLast();
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= m_files.size()) return;
    m_removed.insert(m_files[index], now());
    m_files.removeAt(index);
    m_times.removeAt(index);
}
