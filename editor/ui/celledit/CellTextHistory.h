#pragma once
#include <vector>

#include "CellTextDocument.h"

// The undo and redo of an edit of CellTextDocument. Each step keeps the pieces it took out (never a copy of
// the text), so undoing the replacement of a value of megabytes costs what a key costs. Typing, and Delete or
// Backspace pressed again and again, join the step before them when they go on where it ended, as the
// standard text editor joins them.
class CellTextHistory {
public:
    enum Kind { Other, Typing, DeleteForward, DeleteBack };
    // Where the caret and the anchor were before and after a step.
    struct Selection {
        qsizetype caret = 0;
        qsizetype anchor = 0;
    };

    // Replaces [pos, pos + length) by the text; a kind other than Other may join the step before.
    void Replace(CellTextDocument& doc, qsizetype pos, qsizetype length, QStringView text, Kind kind,
                 Selection before, Selection after);
    // Several replacements that undo as one (a drop that moves text): Begin, Replace..., End.
    void Begin(Selection before);
    void End(Selection after);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // Undoes or redoes a step; the selection it leaves.
    Selection Undo(CellTextDocument& doc);
    Selection Redo(CellTextDocument& doc);
    void Clear();

private:
    struct Change {
        qsizetype pos;
        CellTextDocument::Pieces removed;
        qsizetype added;
    };
    struct Step {
        std::vector<Change> changes;
        Kind kind = Other;
        Selection before, after;
    };
    // Puts the removed pieces back and keeps what they replace instead: the same for undo and redo.
    static void Swap(CellTextDocument& doc, Change& change);
    bool Joins(const Change& change, Kind kind) const;

    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    int m_group = 0;  // open Begin calls
};
