#include "CellTextEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>
#include <cmath>
#include <utility>

#include "CellLineBreaks.h"
#include "CellTextAccessible.h"

namespace {

constexpr int kMargin = 4;               // as the plain text editor's document margin
constexpr int kEditorLines = 8;          // the most lines the editor is high
constexpr qsizetype kSurrounding = 256;  // characters on each side of the caret the input method is told

enum Move {
    NextChar,
    PreviousChar,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    NextWord,
    PreviousWord
};
struct MoveKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    Move target;
};
constexpr MoveKey kMoveKeys[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, NextChar},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, PreviousChar},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, TextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, TextEnd},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, NextLine},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, PreviousLine},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, NextPage},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PreviousPage},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, NextWord},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, PreviousWord},
};
constexpr QKeySequence::StandardKey kEditKeys[] = {QKeySequence::SelectAll, QKeySequence::Copy,
                                                   QKeySequence::Cut,       QKeySequence::Paste,
                                                   QKeySequence::Delete,    QKeySequence::DeleteEndOfWord,
                                                   QKeySequence::Undo,      QKeySequence::DeleteStartOfWord,
                                                   QKeySequence::Redo};

// Redo is Ctrl+Y or Ctrl+Shift+Z whatever the desktop's key scheme.
bool IsRedo(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// A menu entry's shortcut, shown as the standard editor's menu shows it.
QString ShortcutText(QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return {};
    return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

bool IsTyping(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

}  // namespace

CellTextEdit::CellTextEdit(QWidget* parent)
    : QWidget(parent), m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
    static const bool accessible = (QAccessible::installFactory(&CellTextAccessible::Create), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    m_scrollBar->setCursor(Qt::ArrowCursor);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_topLine) return;
        m_topLine = value;
        update();
    });
}

bool CellTextEdit::Suits(const QString& value) {
    if (value.size() > kPlainChars) return true;
    // A line is too long when a window one character longer holds no line break.
    for (qsizetype from = 0; value.size() - from > kPlainLineChars;) {
        const QStringView window = QStringView(value).sliced(from, kPlainLineChars + 1);
        const qsizetype lineBreak = std::max(window.lastIndexOf(u'\n'), window.lastIndexOf(u'\r'));
        if (lineBreak < 0) return true;
        from += lineBreak + 1;
    }
    return false;
}

void CellTextEdit::SetText(const QString& text) {
    m_doc = CellTextDocument(text);
    m_history.Clear();
    m_topLine = m_firstColumn = 0;
    m_goalX = -1;
    m_preedit.clear();
    UpdateScrollBar();
    SelectAll();
}

QString CellTextEdit::SelectedText() const {
    return m_doc.Mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void CellTextEdit::SetSelection(qsizetype anchor, qsizetype caret) {
    m_anchor = m_doc.Valid(anchor);
    MoveTo(caret, true);
}

void CellTextEdit::SelectAll() {
    SetSelection(0, m_doc.Length());
}

void CellTextEdit::Edit(qsizetype from, qsizetype to, const QString& text, CellTextHistory::Kind kind) {
    if (from == to && text.isEmpty()) return;
    const QString removed = QAccessible::isActive() ? m_doc.Mid(from, to - from) : QString();
    const qsizetype end = from + text.size();
    m_history.Replace(m_doc, from, to - from, text, kind, {m_caret, m_anchor}, {end, end});
    UpdateScrollBar();
    MoveTo(end, false);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, int(from), removed, text);
        QAccessible::updateAccessibility(&changed);
    }
    emit textChanged();
}

void CellTextEdit::Insert(const QString& text) {
    Edit(SelectionStart(), SelectionEnd(), CellLineBreaks::AsCrLf(text), CellTextHistory::Other);
}

void CellTextEdit::ReplaceRange(qsizetype from, qsizetype to, const QString& text) {
    from = m_doc.Valid(from);
    to = m_doc.Valid(std::max(from, to));
    Edit(from, to, CellLineBreaks::AsCrLf(text), CellTextHistory::Other);
}

void CellTextEdit::RemoveSelectedText() {
    Edit(SelectionStart(), SelectionEnd(), {}, CellTextHistory::Other);
}

void CellTextEdit::InsertFromMimeData(const QMimeData* data) {
    if (!data) return;
    if (data->hasFormat(kMimeType)) {
        // This editor's own text goes back exactly, line breaks and all.
        const QByteArray bytes = data->data(kMimeType);
        Edit(SelectionStart(), SelectionEnd(),
             QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2),
             CellTextHistory::Other);
    } else if (data->hasText() && !data->text().isEmpty()) {
        Insert(data->text());
    }
}

QMimeData* CellTextEdit::MimeDataOf(const QString& text) {
    auto* data = new QMimeData;
    // Line breaks go out as line feeds, as the plain editor copies them.
    data->setText(CellLineBreaks::AsLineFeeds(text));
    data->setData(kMimeType, QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    return data;
}

int CellTextEdit::Margins() const {
    return 2 * kMargin + style()->pixelMetric(QStyle::PM_TextCursorWidth) + 1;
}

int CellTextEdit::WantedHeight() const {
    const qsizetype lines = std::min<qsizetype>(m_doc.LineCount(), kEditorLines);
    return int(lines) * fontMetrics().lineSpacing() + 2 * kMargin;
}

void CellTextEdit::copy() {
    if (m_caret != m_anchor) QGuiApplication::clipboard()->setMimeData(MimeDataOf(SelectedText()));
}

void CellTextEdit::cut() {
    copy();
    RemoveSelectedText();
}

void CellTextEdit::paste() {
    InsertFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void CellTextEdit::undo() {
    if (!m_history.CanUndo()) return;
    const CellTextHistory::Selection selection = m_history.Undo(m_doc);
    UpdateScrollBar();
    SetSelection(selection.anchor, selection.caret);
    emit textChanged();
}

void CellTextEdit::redo() {
    if (!m_history.CanRedo()) return;
    const CellTextHistory::Selection selection = m_history.Redo(m_doc);
    UpdateScrollBar();
    SetSelection(selection.anchor, selection.caret);
    emit textChanged();
}

QMenu* CellTextEdit::CreateStandardContextMenu() {
    // The entries, their names, shortcuts and enabled states of QPlainTextEdit's own menu, in Qt's words.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](const char* text, QKeySequence::StandardKey key, const char* name, bool enabled,
                         void (CellTextEdit::*slot)()) {
        QAction* action = menu->addAction(QCoreApplication::translate("QWidgetTextControl", text) +
                                          (key == QKeySequence::UnknownKey ? QString() : ShortcutText(key)));
        action->setObjectName(QLatin1String(name));
        action->setIcon(QIcon::fromTheme(QLatin1String(name)));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selected = m_caret != m_anchor;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add("&Undo", QKeySequence::Undo, "edit-undo", CanUndo(), &CellTextEdit::undo);
    add("&Redo", QKeySequence::Redo, "edit-redo", CanRedo(), &CellTextEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selected, &CellTextEdit::cut);
    add("&Copy", QKeySequence::Copy, "edit-copy", selected, &CellTextEdit::copy);
    add("&Paste", QKeySequence::Paste, "edit-paste",
        clipboard && (clipboard->hasText() || clipboard->hasFormat(kMimeType)), &CellTextEdit::paste);
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selected, &CellTextEdit::RemoveSelectedText);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all", m_doc.Length() > 0, &CellTextEdit::SelectAll);
    return menu;
}

// ---- geometry

int CellTextEdit::TextWidth() const {
    return std::max(1, width() - Margins() - (m_scrollBar->isVisibleTo(this) ? m_scrollBar->width() : 0));
}

int CellTextEdit::TopMargin() const {
    return std::clamp((height() - fontMetrics().lineSpacing()) / 2, 0, kMargin);
}

int CellTextEdit::VisibleLines() const {
    return std::max(1, (height() - TopMargin()) / fontMetrics().lineSpacing());
}

qsizetype CellTextEdit::ColumnsInView() const {
    // No character is taken to be narrower than half the narrowest of a few narrow ones (a font's average
    // width may be that of its wide characters).
    const QFontMetrics metrics = fontMetrics();
    int narrowest = metrics.horizontalAdvance(u' ');
    for (char16_t c : u".il|") narrowest = std::min(narrowest, metrics.horizontalAdvance(QChar(c)));
    return 2 + qsizetype(TextWidth()) * 2 / std::max(1, narrowest);
}

CellTextEdit::Shown CellTextEdit::ShownPart(qsizetype line) const {
    const qsizetype end = m_doc.LineEnd(line);
    Shown shown;
    shown.start = std::min(m_doc.LineStart(line) + m_firstColumn, end);
    if (m_doc.At(shown.start).isLowSurrogate()) ++shown.start;
    shown.text = m_doc.Mid(shown.start, std::min(end - shown.start, ColumnsInView()));
    return shown;
}

void CellTextEdit::LayOut(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e6);
    layout.endLayout();
}

qsizetype CellTextEdit::ColumnBefore(qsizetype line, qsizetype pos, int pixels) const {
    const qsizetype lineStart = m_doc.LineStart(line);
    const qsizetype from = std::max(lineStart, pos - ColumnsInView());
    QTextLayout layout(m_doc.Mid(from, pos - from), font());
    LayOut(layout);
    const QTextLine text = layout.lineAt(0);
    const qreal x = text.naturalTextWidth() - pixels;
    qsizetype start = x <= 0 ? from : from + text.xToCursor(x);
    if (m_doc.At(start).isLowSurrogate()) ++start;
    return start - lineStart;
}

int CellTextEdit::CaretX() const {
    const Shown shown = ShownPart(m_doc.LineOf(m_caret));
    if (m_caret < shown.start) return -1;
    if (m_caret > shown.start + shown.text.size()) return TextWidth() + 1;
    QTextLayout layout(shown.text, font());
    const int at = int(m_caret - shown.start);
    if (!m_preedit.isEmpty()) layout.setPreeditArea(at, m_preedit);
    LayOut(layout);
    return qRound(layout.lineAt(0).cursorToX(at + (m_preedit.isEmpty() ? 0 : m_preeditCursor)));
}

QRect CellTextEdit::CaretRect() const {
    const int spacing = fontMetrics().lineSpacing();
    const int y = TopMargin() + int(m_doc.LineOf(m_caret) - m_topLine) * spacing;
    return QRect(kMargin + CaretX(), y, style()->pixelMetric(QStyle::PM_TextCursorWidth), spacing);
}

QRect CellTextEdit::CharacterRect(qsizetype pos) const {
    const qsizetype line = m_doc.LineOf(pos);
    const Shown shown = ShownPart(line);
    if (line < m_topLine || line >= m_topLine + VisibleLines() || pos < shown.start ||
        pos > shown.start + shown.text.size())
        return {};
    QTextLayout layout(shown.text, font());
    LayOut(layout);
    const QTextLine text = layout.lineAt(0);
    const qreal x = text.cursorToX(int(pos - shown.start));
    const qreal next =
        text.cursorToX(int(std::min(m_doc.Next(pos), shown.start + shown.text.size()) - shown.start));
    const int spacing = fontMetrics().lineSpacing();
    return QRect(kMargin + qRound(x), TopMargin() + int(line - m_topLine) * spacing,
                 std::max(1, qRound(next - x)), spacing);
}

void CellTextEdit::ShowPosition(qsizetype pos) {
    const qsizetype line = m_doc.LineOf(pos);
    if (line < m_topLine || line >= m_topLine + VisibleLines()) ScrollToLine(line - VisibleLines() / 2);
}

void CellTextEdit::ScrollToLine(qsizetype top) {
    const qsizetype last = std::max<qsizetype>(0, m_doc.LineCount() - VisibleLines());
    m_topLine = std::clamp<qsizetype>(top, 0, last);
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setValue(int(m_topLine));
    update();
}

void CellTextEdit::UpdateScrollBar() {
    const int bar = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - bar, 0, bar, height());
    const qsizetype lines = (height() - TopMargin()) / std::max(1, fontMetrics().lineSpacing());
    m_scrollBar->setVisible(m_doc.LineCount() > std::max<qsizetype>(1, lines) && height() > 2 * bar);
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(
        0, int(std::min<qsizetype>(INT_MAX, std::max<qsizetype>(0, m_doc.LineCount() - VisibleLines()))));
    m_scrollBar->setPageStep(VisibleLines());
    m_scrollBar->setValue(int(m_topLine));
}

qsizetype CellTextEdit::PositionAt(const QPoint& point) const {
    const double row = std::floor(double(point.y() - TopMargin()) / fontMetrics().lineSpacing());
    const qsizetype line = std::clamp<qsizetype>(m_topLine + qsizetype(row), 0, m_doc.LineCount() - 1);
    const Shown shown = ShownPart(line);
    // Dragging past an edge scrolls a character at a time.
    if (point.x() < 0 && shown.start > m_doc.LineStart(line)) return m_doc.Previous(shown.start);
    QTextLayout layout(shown.text, font());
    LayOut(layout);
    const qsizetype pos = shown.start + layout.lineAt(0).xToCursor(point.x() - kMargin);
    if (point.x() >= width() && pos < m_doc.LineEnd(line)) return m_doc.Next(pos);
    return pos;
}

void CellTextEdit::EnsureCaretVisible() {
    const qsizetype line = m_doc.LineOf(m_caret);
    const qsizetype lines = VisibleLines();
    if (line < m_topLine)
        m_topLine = line;
    else if (line >= m_topLine + lines)
        m_topLine = line - lines + 1;
    const int width = TextWidth();
    if (m_caret - m_doc.LineStart(line) < m_firstColumn)
        m_firstColumn = ColumnBefore(line, m_caret, width / 3);
    else if (CaretX() > width)
        m_firstColumn = ColumnBefore(line, m_caret, width * 2 / 3);
    ScrollToLine(m_topLine);
}

// ---- moving and selecting

void CellTextEdit::MoveTo(qsizetype pos, bool select, bool keepGoal) {
    m_caret = m_doc.Valid(pos);
    if (!select) m_anchor = m_caret;
    if (!keepGoal) m_goalX = -1;
    EnsureCaretVisible();
    RestartBlink();
    updateMicroFocus();
    TellCaretMoved();
}

void CellTextEdit::TellCaretMoved() {
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(this, int(m_caret));
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(this, int(SelectionStart()), int(SelectionEnd()));
    QAccessible::updateAccessibility(&selected);
}

qsizetype CellTextEdit::LinesAway(qsizetype lines) {
    const qsizetype line = m_doc.LineOf(m_caret);
    const qsizetype target = std::clamp<qsizetype>(line + lines, 0, m_doc.LineCount() - 1);
    if (target == line) return m_caret;
    if (m_goalX < 0) m_goalX = CaretX();
    const Shown shown = ShownPart(target);
    QTextLayout layout(shown.text, font());
    LayOut(layout);
    return shown.start + layout.lineAt(0).xToCursor(m_goalX);
}

qsizetype CellTextEdit::Target(int move, bool select) {
    const bool collapses = !select && m_caret != m_anchor;
    const qsizetype page = VisibleLines();
    switch (move) {
        case NextChar:
            return collapses ? SelectionEnd() : m_doc.Next(m_caret);
        case PreviousChar:
            return collapses ? SelectionStart() : m_doc.Previous(m_caret);
        case LineStart:
            return m_doc.LineStart(m_doc.LineOf(m_caret));
        case LineEnd:
            return m_doc.LineEnd(m_doc.LineOf(m_caret));
        case TextStart:
            return 0;
        case TextEnd:
            return m_doc.Length();
        case NextLine:
            return LinesAway(1);
        case PreviousLine:
            return LinesAway(-1);
        case NextPage:
            ScrollToLine(m_topLine + page);
            return LinesAway(page);
        case PreviousPage:
            ScrollToLine(m_topLine - page);
            return LinesAway(-page);
        case NextWord:
            return m_doc.NextWord(m_caret);
        default:
            return m_doc.PreviousWord(m_caret);
    }
}

bool CellTextEdit::Edits(const QKeyEvent& key) {
    for (const MoveKey& move : kMoveKeys)
        if (key.matches(move.move) || key.matches(move.select)) return true;
    for (QKeySequence::StandardKey edit : kEditKeys)
        if (key.matches(edit)) return true;
    return IsRedo(key) || key.key() == Qt::Key_Backspace ||
           (IsTyping(key) && !(key.modifiers() & Qt::AltModifier));
}

// ---- events

bool CellTextEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && Edits(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CellTextEdit::keyPressEvent(QKeyEvent* event) {
    for (const MoveKey& move : kMoveKeys) {
        const bool select = event->matches(move.select);
        if (select || event->matches(move.move)) {
            MoveTo(Target(move.target, select), select,
                   move.target == NextLine || move.target == PreviousLine || move.target == NextPage ||
                       move.target == PreviousPage);
            return;
        }
    }
    const bool selected = m_caret != m_anchor;
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (IsRedo(*event)) {
        redo();
    } else if (selected && (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace ||
                            event->matches(QKeySequence::DeleteEndOfWord) ||
                            event->matches(QKeySequence::DeleteStartOfWord))) {
        RemoveSelectedText();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        Edit(m_caret, m_doc.NextWord(m_caret), {}, CellTextHistory::Other);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        Edit(m_doc.PreviousWord(m_caret), m_caret, {}, CellTextHistory::Other);
    } else if (event->matches(QKeySequence::Delete)) {
        Edit(m_caret, m_doc.Next(m_caret), {}, CellTextHistory::DeleteForward);
    } else if (event->key() == Qt::Key_Backspace) {
        Edit(m_doc.Previous(m_caret), m_caret, {}, CellTextHistory::DeleteBack);
    } else if (IsTyping(*event)) {
        Edit(SelectionStart(), SelectionEnd(), event->text(),
             selected ? CellTextHistory::Other : CellTextHistory::Typing);
    } else {
        QWidget::keyPressEvent(event);
    }
}

// ---- mouse

void CellTextEdit::mousePressEvent(QMouseEvent* event) {
    // No press goes on to the grid beneath: the right button's menu is this editor's own.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const qsizetype pos = PositionAt(point);
    m_mayDrag = false;
    if (m_sinceDoubleClick.isValid() &&
        m_sinceDoubleClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (point - m_doubleClickPoint).manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
        // A third click selects the line, its line break included.
        m_sinceDoubleClick.invalidate();
        m_unit = Lines;
        m_unitSpan = UnitAt(pos);
        SetSelection(m_unitSpan.first, m_unitSpan.second);
        return;
    }
    m_unit = Characters;
    if (event->modifiers() & Qt::ShiftModifier) return MoveTo(pos, true);
    if (m_caret != m_anchor && pos >= SelectionStart() && pos <= SelectionEnd()) {
        m_mayDrag = true;
        m_pressPoint = point;
        return;
    }
    MoveTo(pos, false);
}

void CellTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    m_mayDrag = false;
    m_unit = Words;
    m_doubleClickPoint = event->position().toPoint();
    m_sinceDoubleClick.start();
    m_unitSpan = UnitAt(PositionAt(m_doubleClickPoint));
    SetSelection(m_unitSpan.first, m_unitSpan.second);
}

std::pair<qsizetype, qsizetype> CellTextEdit::UnitAt(qsizetype pos) const {
    if (m_unit == Words) return m_doc.WordAt(pos);
    if (m_unit == Characters) return {pos, pos};
    const qsizetype line = m_doc.LineOf(pos);
    return {m_doc.LineStart(line), line + 1 < m_doc.LineCount() ? m_doc.LineStart(line + 1) : m_doc.Length()};
}

void CellTextEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    if (m_mayDrag) {
        if ((point - m_pressPoint).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
            m_mayDrag = false;
            StartDrag();
        }
        return;
    }
    const std::pair<qsizetype, qsizetype> span = UnitAt(PositionAt(point));
    // Words and lines are selected whole, from the one first clicked.
    if (span.first < m_unitSpan.first || m_unit == Characters)
        SetSelection(m_unit == Characters ? m_anchor : m_unitSpan.second, span.first);
    else
        SetSelection(m_unitSpan.first, std::max(span.second, m_unitSpan.second));
}

void CellTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Pressed inside the selection and not dragged: a click there.
    if (std::exchange(m_mayDrag, false)) MoveTo(PositionAt(m_pressPoint), false);
}

void CellTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    QMenu* menu = CreateStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(CaretRect().bottomLeft());
    menu->popup(at);
}

// ---- dragging and dropping

void CellTextEdit::StartDrag() {
    auto* drag = new QDrag(this);
    drag->setMimeData(MimeDataOf(SelectedText()));
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A move within this editor was done by its drop.
    if (action == Qt::MoveAction && drag->target() != this) RemoveSelectedText();
}

void CellTextEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText() || event->mimeData()->hasFormat(kMimeType))
        event->acceptProposedAction();
}

void CellTextEdit::dragMoveEvent(QDragMoveEvent* event) {
    m_dropCaret = PositionAt(event->position().toPoint());
    event->acceptProposedAction();
    update();
}

void CellTextEdit::dragLeaveEvent(QDragLeaveEvent*) {
    m_dropCaret = -1;
    update();
}

void CellTextEdit::dropEvent(QDropEvent* event) {
    m_dropCaret = -1;
    event->acceptProposedAction();
    qsizetype pos = PositionAt(event->position().toPoint());
    const bool moves = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (moves && pos >= SelectionStart() && pos <= SelectionEnd()) return update();  // back where it was
    m_history.Begin({m_caret, m_anchor});
    if (moves) {
        if (pos > SelectionEnd()) pos -= SelectionEnd() - SelectionStart();
        RemoveSelectedText();
    }
    MoveTo(pos, false);
    InsertFromMimeData(event->mimeData());
    m_history.End({m_caret, m_anchor});
    setFocus(Qt::MouseFocusReason);
}

void CellTextEdit::wheelEvent(QWheelEvent* event) {
    // A touchpad turns in small steps: they add up until they make a line.
    event->accept();
    if (!event->pixelDelta().isNull())
        m_wheelLines -= double(event->pixelDelta().y()) / std::max(1, fontMetrics().lineSpacing());
    else
        m_wheelLines -= event->angleDelta().y() / 120.0 * QApplication::wheelScrollLines();
    const qsizetype lines = qsizetype(m_wheelLines);
    m_wheelLines -= double(lines);
    if (lines != 0) ScrollToLine(m_topLine + lines);
}

void CellTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    m_preedit.clear();
    if (event->replacementLength() > 0) {
        m_anchor = m_doc.Valid(m_caret + event->replacementStart());
        m_caret = m_doc.Valid(m_anchor + event->replacementLength());
    }
    // A composition takes the place of the selection, as in the standard editor.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0 ||
        (!event->preeditString().isEmpty() && m_caret != m_anchor))
        Insert(event->commitString());
    m_preedit = event->preeditString();
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor) m_preeditCursor = attribute.start;
    // The candidate window follows the composition's caret.
    updateMicroFocus();
    update();
}

QVariant CellTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return isEnabled();
        case Qt::ImCursorRectangle:
            return CaretRect();
        case Qt::ImAnchorRectangle:
            return m_anchor == m_caret ? CaretRect() : CharacterRect(m_anchor);
        case Qt::ImFont:
            return font();
        case Qt::ImHints:
            return int(inputMethodHints() | Qt::ImhMultiLine);
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition:
        case Qt::ImSurroundingText:
        case Qt::ImCurrentSelection: {
            // The caret's neighbourhood on its line: all an input method needs, however long the line.
            const qsizetype line = m_doc.LineOf(m_caret);
            const qsizetype from = m_doc.Valid(std::max(m_doc.LineStart(line), m_caret - kSurrounding));
            const qsizetype to = m_doc.Valid(std::min(m_doc.LineEnd(line), m_caret + kSurrounding));
            const qsizetype anchor = std::clamp(m_anchor, from, to);
            if (query == Qt::ImSurroundingText) return m_doc.Mid(from, to - from);
            if (query == Qt::ImCursorPosition) return int(m_caret - from);
            if (query == Qt::ImAnchorPosition) return int(anchor - from);
            return m_doc.Mid(std::min(anchor, m_caret), std::abs(m_caret - anchor));
        }
        default:
            return QWidget::inputMethodQuery(query);
    }
}

void CellTextEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    RestartBlink();
}

void CellTextEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_blink.stop();
    update();
}

void CellTextEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid sizes its editor in steps (the cell, then as wide as the text wants): the caret is brought
    // into view of the size it ends with.
    m_resized = true;
    UpdateScrollBar();
}

void CellTextEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blink.timerId()) return QWidget::timerEvent(event);
    m_caretShown = !m_caretShown;
    update();
}

void CellTextEdit::RestartBlink() {
    m_caretShown = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
    update();
}

void CellTextEdit::paintEvent(QPaintEvent*) {
    if (std::exchange(m_resized, false)) EnsureCaretVisible();
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const int spacing = fontMetrics().lineSpacing();
    const qsizetype caretLine = m_doc.LineOf(m_caret);
    QTextLayout::FormatRange selected;
    selected.format.setBackground(palette().brush(QPalette::Highlight));
    selected.format.setForeground(palette().brush(QPalette::HighlightedText));
    int y = TopMargin();
    for (qsizetype line = m_topLine; line < m_doc.LineCount() && y < height(); ++line, y += spacing) {
        const Shown shown = ShownPart(line);
        const qsizetype shownEnd = shown.start + shown.text.size();
        QTextLayout layout(shown.text, font());
        const bool caretHere = line == caretLine && m_caret >= shown.start && m_caret <= shownEnd;
        if (caretHere && !m_preedit.isEmpty()) layout.setPreeditArea(int(m_caret - shown.start), m_preedit);
        LayOut(layout);
        QList<QTextLayout::FormatRange> formats;
        const qsizetype from = std::max(SelectionStart(), shown.start);
        const qsizetype to = std::min(SelectionEnd(), shownEnd);
        if (from < to) {
            selected.start = int(from - shown.start);
            selected.length = int(to - from);
            formats.append(selected);
        }
        layout.draw(&painter, QPointF(kMargin, y), formats);
        if (caretHere && m_caretShown && hasFocus())
            layout.drawCursor(&painter, QPointF(kMargin, y), int(m_caret - shown.start) + m_preeditCursor,
                              style()->pixelMetric(QStyle::PM_TextCursorWidth));
    }
    // Where a dragged text would land.
    if (const QRect drop = m_dropCaret < 0 ? QRect() : CharacterRect(m_dropCaret); !drop.isEmpty())
        painter.fillRect(drop.x(), drop.y(), style()->pixelMetric(QStyle::PM_TextCursorWidth), drop.height(),
                         palette().color(QPalette::Text));
}
