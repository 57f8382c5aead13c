#pragma once
#include <QAccessibleWidget>

class CellTextEdit;

// What a screen reader reads of the long-value cell editor: the accessible text and editable-text interfaces
// QPlainTextEdit offers, over CellTextEdit's document. Offsets are the editor's positions; every answer reads
// only the part of the text it is asked for, so a value of megabytes costs no more than a short one.
class CellTextAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit CellTextAccessible(CellTextEdit* edit);
    // The factory QAccessible asks for a CellTextEdit's interface.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    // The value is the text's start, as much as a cell shows: a screen reader reads on through the text
    // interface.
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    CellTextEdit* Edit() const;
    // The character, word, sentence or line around offset: [start, end).
    std::pair<qsizetype, qsizetype> Around(qsizetype offset, QAccessible::TextBoundaryType type) const;
    QString Answer(std::pair<qsizetype, qsizetype> span, int* startOffset, int* endOffset) const;
};
