#include "CellTextAccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "CellText.h"
#include "CellTextEdit.h"

namespace {

constexpr qsizetype kSentenceReach = 4096;  // how far a sentence's bounds are looked for

}  // namespace

CellTextAccessible::CellTextAccessible(CellTextEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QAccessibleInterface* CellTextAccessible::Create(const QString& className, QObject* object) {
    if (className == QLatin1String("CellTextEdit") && object && object->isWidgetType())
        return new CellTextAccessible(static_cast<CellTextEdit*>(object));
    return nullptr;
}

CellTextEdit* CellTextAccessible::Edit() const {
    return static_cast<CellTextEdit*>(widget());
}

void* CellTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CellTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString CellTextAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Value) return QAccessibleWidget::text(type);
    return Edit()->Document().Mid(0, CellText::kShownChars);
}

void CellTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const qsizetype caret = Edit()->CursorPosition(), anchor = Edit()->AnchorPosition();
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || caret == anchor) return;
    *startOffset = int(std::min(caret, anchor));
    *endOffset = int(std::max(caret, anchor));
}

int CellTextAccessible::selectionCount() const {
    return Edit()->CursorPosition() == Edit()->AnchorPosition() ? 0 : 1;
}

void CellTextAccessible::addSelection(int startOffset, int endOffset) {
    Edit()->SetSelection(startOffset, endOffset);
}

void CellTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit()->SetSelection(Edit()->CursorPosition(), Edit()->CursorPosition());
}

void CellTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) Edit()->SetSelection(startOffset, endOffset);
}

int CellTextAccessible::cursorPosition() const {
    return int(Edit()->CursorPosition());
}

void CellTextAccessible::setCursorPosition(int position) {
    Edit()->SetSelection(position, position);
}

QString CellTextAccessible::text(int startOffset, int endOffset) const {
    return Edit()->Document().Mid(startOffset, endOffset - startOffset);
}

std::pair<qsizetype, qsizetype> CellTextAccessible::Around(qsizetype offset,
                                                           QAccessible::TextBoundaryType type) const {
    const CellTextDocument& doc = Edit()->Document();
    offset = std::clamp<qsizetype>(offset, 0, doc.Length());
    const qsizetype line = doc.LineOf(offset);
    const qsizetype lineStart = doc.LineStart(line);
    const qsizetype nextLine = line + 1 < doc.LineCount() ? doc.LineStart(line + 1) : doc.Length();
    switch (type) {
        case QAccessible::CharBoundary:
            return {doc.Valid(offset), doc.Next(offset)};
        case QAccessible::WordBoundary:
            return doc.WordAt(offset);
        case QAccessible::SentenceBoundary: {
            const qsizetype from = std::max(lineStart, offset - kSentenceReach);
            const qsizetype to = std::min(nextLine, offset + kSentenceReach);
            QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, doc.Mid(from, to - from));
            finder.setPosition(offset - from);
            qsizetype start = finder.isAtBoundary() ? offset - from : finder.toPreviousBoundary();
            finder.setPosition(std::max<qsizetype>(start, 0));
            const qsizetype end = finder.toNextBoundary();
            return {from + std::max<qsizetype>(start, 0), end < 0 ? to : from + end};
        }
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            return {lineStart, nextLine};
        default:
            return {0, doc.Length()};
    }
}

QString CellTextAccessible::Answer(std::pair<qsizetype, qsizetype> span, int* startOffset,
                                   int* endOffset) const {
    *startOffset = int(span.first);
    *endOffset = int(span.second);
    return Edit()->Document().Mid(span.first, span.second - span.first);
}

QString CellTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const std::pair<qsizetype, qsizetype> at = Around(offset, boundaryType);
    if (at.first <= 0) return Answer({0, 0}, startOffset, endOffset);
    return Answer(Around(Edit()->Document().Previous(at.first), boundaryType), startOffset, endOffset);
}

QString CellTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const qsizetype length = Edit()->Document().Length();
    const std::pair<qsizetype, qsizetype> at = Around(offset, boundaryType);
    if (at.second >= length) return Answer({length, length}, startOffset, endOffset);
    return Answer(Around(at.second, boundaryType), startOffset, endOffset);
}

QString CellTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return Answer(Around(offset, boundaryType), startOffset, endOffset);
}

int CellTextAccessible::characterCount() const {
    return int(Edit()->Document().Length());
}

QRect CellTextAccessible::characterRect(int offset) const {
    const QRect rect = Edit()->CharacterRect(offset);
    return rect.isEmpty() ? QRect() : QRect(Edit()->mapToGlobal(rect.topLeft()), rect.size());
}

int CellTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit()->mapFromGlobal(point);
    return Edit()->rect().contains(local) ? int(Edit()->PositionAt(local)) : -1;
}

void CellTextAccessible::scrollToSubstring(int startIndex, int) {
    Edit()->ShowPosition(startIndex);
}

QString CellTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void CellTextAccessible::deleteText(int startOffset, int endOffset) {
    Edit()->ReplaceRange(startOffset, endOffset, {});
}

void CellTextAccessible::insertText(int offset, const QString& text) {
    Edit()->ReplaceRange(offset, offset, text);
}

void CellTextAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    Edit()->ReplaceRange(startOffset, endOffset, text);
}
