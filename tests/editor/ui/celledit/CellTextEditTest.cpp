// The long-value cell editor in a window of its own (offscreen): what it does as QPlainTextEdit does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "CellTextEdit.h"
#include "PrintQString.h"

namespace {

class CellTextEditTest : public ::testing::Test {
protected:
    void Open(const QString& text, qsizetype caret = 0) {
        edit.SetText(text);
        edit.resize(400, edit.WantedHeight());
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
        edit.SetSelection(caret, caret);
    }
    QPoint At(qsizetype pos) { return edit.CharacterRect(pos).center(); }
    // Keys separated by "|"; a piece that begins with a quote is typed; "Click@N", "DoubleClick@N" click at
    // the character at N.
    void Press(const QString& keys, QWidget* widget = nullptr) {
        for (const QString& key : keys.split('|', Qt::SkipEmptyParts)) {
            if (key.startsWith('"'))
                QTest::keyClicks(widget ? widget : &edit, key.mid(1));
            else if (key.startsWith("Click@"))
                QTest::mouseClick(&edit, Qt::LeftButton, {}, At(key.mid(6).toInt()));
            else if (key.startsWith("DoubleClick@"))
                QTest::mouseDClick(&edit, Qt::LeftButton, {}, At(key.mid(12).toInt()));
            else
                QTest::keySequence(widget ? widget : &edit, QKeySequence(key));
        }
    }
    QScrollBar* ScrollBar() { return edit.findChild<QScrollBar*>(); }

    CellTextEdit edit;
};

// Keys and the mouse: from a caret in a text to the text and the selection (anchor, caret) they leave.
TEST_F(CellTextEditTest, KeysAndMouseActAsInTheStandardEditor) {
    const QString accent = QString("e") + QChar(0x301);  // one character of two code units
    struct Case {
        const char* name;
        QString text, keys;
        qsizetype caret;
        QString expected;
        qsizetype anchor, caretAfter;
    };
    const QString words = "hello world, foo";
    const QList<Case> cases = {
        {"Ctrl+Right goes past the blanks to the next word", words, "Ctrl+Right", 0, words, 6, 6},
        {"Ctrl+Right stops at punctuation", words, "Ctrl+Right|Ctrl+Right", 0, words, 11, 11},
        {"Ctrl+Left to the word's start", words, "Ctrl+Left", 15, words, 13, 13},
        {"Ctrl+Shift+Right selects", words, "Ctrl+Shift+Right", 0, words, 0, 6},
        {"Ctrl+Right at a line's end: the next line", "ab\r\ncd", "Ctrl+Right", 2, "ab\r\ncd", 4, 4},
        {"Ctrl+Delete deletes to the next word", words, "Ctrl+Delete", 0, "world, foo", 0, 0},
        {"Ctrl+Backspace deletes to the word's start", words, "Ctrl+Backspace", 11, "hello , foo", 6, 6},
        {"a letter and its accent are one character", "a" + accent + "b", "Right|Right", 0,
         "a" + accent + "b", 3, 3},
        {"Backspace deletes them together", "a" + accent + "b", "Backspace", 3, "ab", 1, 1},
        {"Delete takes \\r\\n whole", "a\r\nb", "Delete", 1, "ab", 1, 1},
        {"Shift+Left selects them together", "a" + accent, "Shift+Left", 3, "a" + accent, 3, 1},
        {"undo takes back the typing", "x", "\"abc|Ctrl+Z", 1, "x", 1, 1},
        {"Ctrl+Y and Ctrl+Shift+Z redo", "x", "\"ab|Ctrl+Z|Ctrl+Y|Ctrl+Z|Ctrl+Shift+Z", 1, "xab", 3, 3},
        {"typing elsewhere is a step of its own", "x", "\"ab|Left|\"c|Ctrl+Z", 1, "xab", 2, 2},
        {"Delete pressed again and again is one step", "abcd", "Delete|Delete|Ctrl+Z", 1, "abcd", 1, 1},
        {"Backspace pressed again and again is one step", "abcd", "Backspace|Backspace|Ctrl+Z", 3, "abcd", 3,
         3},
        {"undo of a word delete", words, "Ctrl+Delete|Ctrl+Z", 0, words, 0, 0},
        {"a selection typed over undoes at once", words, "Ctrl+Shift+Right|\"X|Ctrl+Z", 0, words, 0, 6},
        {"double click selects a word", words, "DoubleClick@2", 0, words, 0, 5},
        {"triple click selects the line and its break", "ab cd\nef", "Click@1|DoubleClick@1|Click@1", 0,
         "ab cd\nef", 0, 6},
        {"a click inside the selection places the caret", words, "Ctrl+A|Click@3", 0, words, 3, 3},
        {"PageDown goes a page of eight lines", QString("l\n").repeated(20), "PgDown", 0,
         QString("l\n").repeated(20), 16, 16},
    };
    for (const Case& c : cases) {
        Open(c.text, c.caret);
        Press(c.keys);
        EXPECT_EQ(edit.Text(), c.expected) << c.name;
        EXPECT_EQ(edit.AnchorPosition(), c.anchor) << c.name;
        EXPECT_EQ(edit.CursorPosition(), c.caretAfter) << c.name;
    }
}

// Its own copy pastes back exactly: the value is unchanged; a text from elsewhere or dropped is typed.
TEST_F(CellTextEditTest, OwnCopyPastesBackExactlyAndDropsInsert) {
    const QString value = "a\nb\r\nc\rd";
    Open(value);
    Press("Ctrl+A|Ctrl+C|Ctrl+A|Ctrl+V");
    EXPECT_TRUE(edit.IsUnchanged());
    EXPECT_EQ(QApplication::clipboard()->text(), "a\nb\nc\nd");
    QMimeData dropped;
    dropped.setText("X\nY");
    QDragEnterEvent enter(At(1), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(At(1), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&edit, &drop);
    EXPECT_EQ(edit.Text(), "aX\r\nY\nb\r\nc\rd");
    Press("Ctrl+Z");
    EXPECT_TRUE(edit.IsUnchanged());
}

// The menu is QPlainTextEdit's: the same entries, enabled alike; a right press goes no further.
TEST_F(CellTextEditTest, ContextMenuIsTheStandardEditorsOwn) {
    QApplication::clipboard()->setText("clip");
    const auto entries = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? " +" : " -"));
        delete menu;
        return list;
    };
    QPlainTextEdit plain("hello world");
    Open("hello world", 0);
    // Nothing selected nor typed; a word selected; typed, then selected.
    for (const QString keys : {"Ctrl+Home", "Ctrl+Home|Ctrl+Shift+Right", "\"x|Ctrl+Shift+Left"}) {
        Press(keys, &plain);
        Press(keys);
        EXPECT_EQ(entries(edit.CreateStandardContextMenu()), entries(plain.createStandardContextMenu()))
            << keys.toStdString();
    }
    QMouseEvent right(QEvent::MouseButtonPress, At(2), edit.mapToGlobal(At(2)), Qt::RightButton,
                      Qt::RightButton, {});
    right.ignore();
    QApplication::sendEvent(&edit, &right);
    EXPECT_TRUE(right.isAccepted());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, At(2), edit.mapToGlobal(At(2)));
    QApplication::sendEvent(&edit, &menu);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    shown->findChild<QAction*>("edit-delete")->trigger();
    shown->close();
    EXPECT_EQ(edit.Text(), "world");
}

// A screen reader reads and edits it through the accessible text interfaces.
TEST_F(CellTextEditTest, AccessibleTextInterfaceReadsAndEdits) {
    Open("one two\r\nthree", 4);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 14);
    EXPECT_EQ(text->cursorPosition(), 4);
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "two");
    EXPECT_EQ(text->textAfterOffset(1, QAccessible::LineBoundary, &start, &end), "three");
    EXPECT_EQ(text->textBeforeOffset(10, QAccessible::LineBoundary, &start, &end), "one two\r\n");
    EXPECT_EQ(text->offsetAtPoint(edit.mapToGlobal(At(2))), 2);
    text->setSelection(0, 0, 3);
    EXPECT_EQ(edit.SelectedText(), "one");
    accessible->editableTextInterface()->replaceText(0, 3, "1");
    EXPECT_EQ(edit.Text(), "1 two\r\nthree");
}

// Several lines high with a scroll bar; small wheel steps add up; the candidate window sits at the
// composition's caret.
TEST_F(CellTextEditTest, ScrollsByBarAndSmallWheelStepsAndShowsTheCompositionsCaret) {
    Open(QString("line\n").repeated(30));
    ASSERT_TRUE(ScrollBar()->isVisible());
    EXPECT_EQ(ScrollBar()->maximum(), 31 - 8);
    const auto wheel = [&](QPoint pixels, QPoint angle) {
        QWheelEvent event(QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), pixels, angle, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&edit, &event);
    };
    const int spacing = edit.fontMetrics().lineSpacing();
    for (int i = 0; i < 4; ++i) wheel(QPoint(0, -spacing / 3), QPoint(0, -10));
    EXPECT_EQ(ScrollBar()->value(), 1);
    for (int i = 0; i < 4; ++i) wheel({}, QPoint(0, -30));  // a third of a notch, three lines a notch
    EXPECT_EQ(ScrollBar()->value(), 4);

    Open("ab", 2);
    const int before = static_cast<QWidget&>(edit).inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const QString preedit = QString::fromUtf8("にほん");
    QInputMethodEvent compose(preedit, {{QInputMethodEvent::Cursor, 2, 1}});
    QApplication::sendEvent(&edit, &compose);
    EXPECT_EQ(static_cast<QWidget&>(edit).inputMethodQuery(Qt::ImCursorRectangle).toRect().x(),
              before + edit.fontMetrics().horizontalAdvance(preedit.left(2)));
}

// The standard editor takes every value it answers within 100 ms: this one only values longer or with a
// longer line, whatever ends their lines.
TEST(CellTextEditSuitsTest, OnlyValuesTheStandardEditorIsTooSlowFor) {
    const qsizetype chars = CellTextEdit::kPlainChars, line = CellTextEdit::kPlainLineChars;
    const QString shortLines = QString(63, 'x') + "\n";
    EXPECT_FALSE(CellTextEdit::Suits(shortLines.repeated(chars / 64)));
    EXPECT_TRUE(CellTextEdit::Suits(shortLines.repeated(chars / 64) + "x"));
    EXPECT_FALSE(CellTextEdit::Suits("a\r" + QString(line, 'x') + "\rb"));
    EXPECT_TRUE(CellTextEdit::Suits("a\r\n" + QString(line + 1, 'x') + "\r\nb"));
}

}  // namespace
