#pragma once
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

#include "CellTextDocument.h"
#include "CellTextHistory.h"

class QMenu;
class QMimeData;
class QScrollBar;
class QTextLayout;

// The cell editor of a value too long for the standard text editor to answer at once (a comment of megabytes,
// a line of millions of characters). A plain text editor lays out and stores the whole text when it opens;
// this one keeps the value as it is (CellTextDocument) and draws only the lines in view, and of a long line
// only the characters around the caret: it scrolls sideways by characters, so no key costs more with a longer
// line. It keeps the value's own line breaks; a typed or pasted one is "\r\n". Otherwise it does what
// QPlainTextEdit does: its keys (word moves and deletes, undo and redo), its mouse (double and triple clicks,
// dragging and dropping text), its context menu, input methods and the accessible text interface
// (CellTextAccessible). The grid's delegate ends the edit on Enter and Escape and inserts a line break for
// Ctrl+Enter or Shift+Enter; Tab moves the focus on, which ends the edit.
class CellTextEdit : public QWidget {
    Q_OBJECT
public:
    explicit CellTextEdit(QWidget* parent = nullptr);

    // The standard QPlainTextEdit opens a value and answers a key within 100 ms up to about twice this many
    // characters in short lines, and up to lines about twice this long (pel_cell_editor_bench measures
    // where).
    static constexpr qsizetype kPlainChars = qsizetype(1) << 20;
    static constexpr qsizetype kPlainLineChars = qsizetype(64) << 10;
    // True for a value longer than that or with a line longer than that: what this editor is for.
    static bool Suits(const QString& value);
    // The clipboard and drag format of this editor's own text, which a paste or a drop puts back exactly.
    static constexpr char kMimeType[] = "application/x-pelora-cell-text";

    // The value, all of it selected and the caret at its end, as the plain editor opens.
    void SetText(const QString& text);
    // The value as edited: the value itself when it is unchanged.
    QString Text() const { return m_doc.Text(); }
    bool IsUnchanged() const { return m_doc.IsUnchanged(); }
    const CellTextDocument& Document() const { return m_doc; }
    qsizetype CursorPosition() const { return m_caret; }
    qsizetype AnchorPosition() const { return m_anchor; }
    QString SelectedText() const;
    void SetSelection(qsizetype anchor, qsizetype caret);
    void SelectAll();
    // Replaces the selection by the text, its line breaks made "\r\n".
    void Insert(const QString& text);
    // Replaces [from, to) by the text as typed (its line breaks made "\r\n"), as one undo step.
    void ReplaceRange(qsizetype from, qsizetype to, const QString& text);
    void RemoveSelectedText();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The space around the text: what the editor adds to the width of its widest line.
    int Margins() const;
    // As tall as its lines want, up to a few: the grid gives a value of several lines that much room.
    int WantedHeight() const;
    // The text's place under a point of the editor, and the box of the character at pos (empty when out
    // of view).
    qsizetype PositionAt(const QPoint& point) const;
    QRect CharacterRect(qsizetype pos) const;
    // Brings a position into view.
    void ShowPosition(qsizetype pos);
    // The data a copy or a drag carries: the text with "\n" line breaks, and the text exactly.
    static QMimeData* MimeDataOf(const QString& text);
    // The menu the standard text editor shows: Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    QMenu* CreateStandardContextMenu();

public slots:
    void copy();
    void cut();
    void paste();
    void undo();
    void redo();
    void selectAll() { SelectAll(); }

signals:
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The part of a line in view: from the first shown column up to what fills the width.
    struct Shown {
        qsizetype start = 0;
        QString text;
    };
    // What a mouse drag selects by: characters, or the words or lines of a double or triple click.
    enum Unit { Characters, Words, Lines };

    Shown ShownPart(qsizetype line) const;
    void LayOut(QTextLayout& layout) const;
    int TextWidth() const;
    int TopMargin() const;
    int VisibleLines() const;
    // How many characters at most can be seen side by side.
    qsizetype ColumnsInView() const;
    // The column of the line from which the text up to pos is about that many pixels wide.
    qsizetype ColumnBefore(qsizetype line, qsizetype pos, int pixels) const;
    // The caret's place within the shown part of its line, in pixels from the text's left edge, after the
    // input method's composition up to its own caret.
    int CaretX() const;
    QRect CaretRect() const;
    // Moves the caret, keeping the anchor when selecting; keepGoal keeps the column that Up and Down aim at.
    void MoveTo(qsizetype pos, bool select, bool keepGoal = false);
    // The position lines below (negative: above) the caret, at the column Up and Down aim at.
    qsizetype LinesAway(qsizetype lines);
    // Where a move key takes the caret (the moves of CellTextEdit.cpp's key table).
    qsizetype Target(int move, bool select);
    // True for the keys this editor acts on, which no shortcut may take while it has the focus.
    static bool Edits(const QKeyEvent& key);
    // Replaces [from, to) by the text as it stands, as an undo step of that kind.
    void Edit(qsizetype from, qsizetype to, const QString& text, CellTextHistory::Kind kind);
    void InsertFromMimeData(const QMimeData* data);
    // The span a drag that began on a word or a line covers up to pos.
    std::pair<qsizetype, qsizetype> UnitAt(qsizetype pos) const;
    void StartDrag();
    void ScrollToLine(qsizetype top);
    void UpdateScrollBar();
    void EnsureCaretVisible();
    void RestartBlink();
    void TellCaretMoved();
    qsizetype SelectionStart() const { return std::min(m_caret, m_anchor); }
    qsizetype SelectionEnd() const { return std::max(m_caret, m_anchor); }

    CellTextDocument m_doc;
    CellTextHistory m_history;
    QScrollBar* m_scrollBar = nullptr;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    qsizetype m_topLine = 0;
    qsizetype m_firstColumn = 0;  // of every line: the sideways scroll, in characters
    int m_goalX = -1;             // where Up and Down aim, from the text's left edge; -1: at the caret
    QString m_preedit;            // what the input method is composing, shown at the caret
    int m_preeditCursor = 0;
    bool m_caretShown = true;
    bool m_resized = false;
    QBasicTimer m_blink;
    double m_wheelLines = 0;  // wheel turns too small for a line yet
    Unit m_unit = Characters;
    std::pair<qsizetype, qsizetype> m_unitSpan;  // the word or line first selected
    QElapsedTimer m_sinceDoubleClick;
    QPoint m_doubleClickPoint;
    bool m_mayDrag = false;  // pressed inside the selection: a drag, or a click once released
    QPoint m_pressPoint;
    qsizetype m_dropCaret = -1;  // where a drag over the editor would drop
};
