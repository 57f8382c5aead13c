#include "CellTextHistory.h"

#include <algorithm>

void CellTextHistory::Swap(CellTextDocument& doc, Change& change) {
    CellTextDocument::Pieces replaced = doc.PiecesOf(change.pos, change.added);
    doc.Put(change.pos, change.added, change.removed);
    change.added = CellTextDocument::LengthOf(change.removed);
    change.removed = std::move(replaced);
}

bool CellTextHistory::Joins(const Change& change, Kind kind) const {
    if (m_group > 0 || kind == Other || m_undo.empty() || m_undo.back().kind != kind) return false;
    const Change& last = m_undo.back().changes.back();
    switch (kind) {
        case Typing:
            return change.removed.empty() && change.pos == last.pos + last.added;
        case DeleteForward:
            return change.added == 0 && change.pos == last.pos;
        default:
            return change.added == 0 && change.pos + CellTextDocument::LengthOf(change.removed) == last.pos;
    }
}

void CellTextHistory::Replace(CellTextDocument& doc, qsizetype pos, qsizetype length, QStringView text,
                              Kind kind, Selection before, Selection after) {
    Change change{pos, doc.PiecesOf(pos, length), text.size()};
    doc.Replace(pos, length, text);
    m_redo.clear();
    if (Joins(change, kind)) {
        Step& step = m_undo.back();
        Change& last = step.changes.back();
        if (kind == Typing) {
            last.added += change.added;
        } else if (kind == DeleteForward) {
            last.removed.insert(last.removed.end(), change.removed.begin(), change.removed.end());
        } else {
            last.removed.insert(last.removed.begin(), change.removed.begin(), change.removed.end());
            last.pos = change.pos;
        }
        step.after = after;
        return;
    }
    if (m_group > 0 && !m_undo.empty()) {
        m_undo.back().changes.push_back(std::move(change));
        m_undo.back().after = after;
        return;
    }
    m_undo.push_back({{std::move(change)}, kind, before, after});
}

void CellTextHistory::Begin(Selection before) {
    if (m_group++ == 0) m_undo.push_back({{}, Other, before, before});
}

void CellTextHistory::End(Selection after) {
    if (m_group == 0 || --m_group > 0) return;
    if (m_undo.back().changes.empty())
        m_undo.pop_back();
    else
        m_undo.back().after = after;
}

CellTextHistory::Selection CellTextHistory::Undo(CellTextDocument& doc) {
    if (m_undo.empty() || m_group > 0) return {};
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    if (!m_undo.empty()) m_undo.back().kind = Other;  // what is typed next is a step of its own
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) Swap(doc, *change);
    m_redo.push_back(std::move(step));
    return m_redo.back().before;
}

CellTextHistory::Selection CellTextHistory::Redo(CellTextDocument& doc) {
    if (m_redo.empty() || m_group > 0) return {};
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    for (Change& change : step.changes) Swap(doc, change);
    step.kind = Other;
    m_undo.push_back(std::move(step));
    return m_undo.back().after;
}

void CellTextHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
    m_group = 0;
}
