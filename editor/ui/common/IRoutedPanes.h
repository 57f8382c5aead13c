#pragma once
#include <QString>

struct CPELFM_NodeBase;

// What the edit menu asks of the profile tree pane while it has the keyboard focus.
class IRoutedTreePane {
public:
    virtual bool CanCopySelectedNode() = 0;
    virtual void CopySelectedNode() = 0;
    virtual bool CanPasteNode() = 0;
    virtual void PasteNode() = 0;
    // The tree's own delete rule.
    virtual bool CanDeleteSelectedNode() = 0;
    virtual void DeleteSelectedNode() = 0;
    // The node of the selected item, null for none or a group item.
    virtual CPELFM_NodeBase* SelectedNode() = 0;
    // Puts the selected part's reference on the copied-reference list.
    virtual void CopyPartReference() = 0;

protected:
    ~IRoutedTreePane() = default;
};

// What the edit menu asks of the active part view.
class IRoutedPartView {
public:
    // True while a cell editor is open.
    virtual bool IsEditingCell() = 0;
    virtual void CopySelectedCells() = 0;
    virtual void DeleteSelectedCells() = 0;
    virtual bool HasCellSelection() = 0;
    // The view's own test of clipboard text.
    virtual bool AcceptsClipboardText(const QString& text) = 0;
    virtual void PasteCells() = 0;
    virtual bool CanSelectReference() = 0;
    virtual void OnSelectReference() = 0;
    virtual bool CanCopyReference() = 0;
    virtual void OnCopyReference() = 0;
    // 1 when the copied references can be pasted at the current cell.
    virtual int CanPasteReference() = 0;
    virtual void OnPasteReference() = 0;

protected:
    ~IRoutedPartView() = default;
};
