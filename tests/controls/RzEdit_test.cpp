// The edit controls: when a picked record is forgotten, typing limits in GBK bytes by key and by paste,
// the button shortcut, and what ClearEditors does to each kind of edit.
#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"

#include "common/upublic.h"
#include "tests/support/QtApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fills SID, BM and MC so that HasLookup reports a record; setting MC also puts the name into the
// edit's text.
void pick(TRzCustomEdit& e, const QString& name)
{
    e.SetSID(QStringLiteral("12"));
    e.SetBM(QStringLiteral("C12"));
    e.SetMC(name);
}

// Types characters as the keyboard does (also those without a key code of their own).
void type(QWidget& w, const QString& chars)
{
    // Only ASCII letters and digits get a key code, upper-cased as Qt key codes are; every other
    // character is sent with key code 0 and travels in the event's text alone.
    for (QChar c : chars) {
        QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : 0,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &press);
    }
}

void leave(QWidget& w)
{
    // Sent straight to the widget, so the edit runs its focus-out handling without real focus
    // moving.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &out);
}

struct ClearCase {
    const char* name;
    const char* text;
    int selStart;   // -1: caret only
    int selLength;
    int caret;
    Qt::Key key;
    bool forgets;
};

// A key forgets the record only when its edit would empty the field: backspace or delete over the
// whole selection, or backspace just after the only character. Keys that leave text behind, or
// that remove nothing, such as backspace before the only character, keep it. HasLookup, BM and MC
// are checked together, so a forget clears all three.
TEST(LookupEdit, ForgetsThePickedRecordOnlyWhenEmptied) {
    EnsureQtApp();
    const ClearCase cases[] = {
        {"typing after the name", "杭州主仓", -1, 0, 4, Qt::Key_A, false},
        {"backspace at the end", "杭州主仓", -1, 0, 4, Qt::Key_Backspace, false},
        {"backspace over all", "杭州主仓", 0, 4, 0, Qt::Key_Backspace, true},
        {"backspace over part", "杭州主仓", 1, 2, 0, Qt::Key_Backspace, false},
        {"backspace after the only character", "仓", -1, 0, 1, Qt::Key_Backspace, true},
        {"backspace before the only character", "仓", -1, 0, 0, Qt::Key_Backspace, false},
        {"delete over all", "杭州主仓", 0, 4, 0, Qt::Key_Delete, true},
        {"delete over part", "杭州主仓", 0, 3, 0, Qt::Key_Delete, false},
        {"delete at the start", "杭州主仓", -1, 0, 0, Qt::Key_Delete, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRzEdit e;
        pick(e, QString::fromUtf8(c.text));
        if (c.selStart >= 0)
            e.setSelection(c.selStart, c.selLength);
        else
            e.setCursorPosition(c.caret);
        QTest::keyClick(&e, c.key);
        EXPECT_EQ(e.HasLookup(), !c.forgets);
        EXPECT_EQ(e.BM().isEmpty(), c.forgets);
        EXPECT_EQ(e.MC().isEmpty(), c.forgets);
    }
}

TEST(LookupEdit, LeavingEmptyForgetsAndTheKeyStillEdits) {
    EnsureQtApp();
    // The button edit shares the lookup behaviour; ID is set as well, so forgetting can be seen to
    // reset it to 0.
    TRzButtonEdit e;
    pick(e, QStringLiteral("杭州主仓"));
    e.SetID(7);
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QString());  // the key edited the text as usual
    EXPECT_EQ(e.ID(), 0);

    pick(e, QStringLiteral("杭州主仓"));
    leave(e);
    EXPECT_TRUE(e.HasLookup());  // text still there
    e.setText(QString());        // emptied without a key: only leaving forgets
    EXPECT_TRUE(e.HasLookup());
    leave(e);
    EXPECT_FALSE(e.HasLookup());

    e.SetID(-5);  // a negative key counts as none
    EXPECT_FALSE(e.HasLookup());

    // Clearing the record leaves the text alone; setting the name shows it.
    pick(e, QStringLiteral("宁波仓"));
    EXPECT_EQ(e.text(), QStringLiteral("宁波仓"));
    e.ClearLookup();
    EXPECT_EQ(e.text(), QStringLiteral("宁波仓"));
}

// SetMaxLength only records the number; typing past it is not cut, since the cut comes from
// SetTypingLimit.
TEST(LookupEdit, MaxLengthIsStoredOnly) {
    EnsureQtApp();
    TRzEdit e;
    e.SetMaxLength(20);
    type(e, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(e.text().size(), 26);
    EXPECT_EQ(e.MaxLength(), 20);
}

struct LimitCase {
    const char* name;
    const char* text;
    int selStart;  // -1: caret at the end
    int selLength;
    bool paste;
    const char* input;
    const char* expected;
};

// Bytes are counted as GBK stores them, one per Latin character and two per Chinese character,
// against a limit of 20. A key is dropped when the text after it would exceed the limit, and a
// selection counts as already removed: with 20 bytes of Chinese text and one character selected, x
// needs 1 of the 2 freed bytes and goes in, while over one selected Latin character a Chinese key
// needs 2 bytes but gets 1 and is dropped. A paste keeps the longest leading part that fits, so 中a
// with one byte left inserts nothing.
TEST(LookupEdit, TypingLimitCountsGbkBytesByKeyAndByPaste) {
    EnsureQtApp();
    const LimitCase cases[] = {
        {"19 bytes take a Latin character", "abcdefghijklmnopqrs", -1, 0, false, "x", "abcdefghijklmnopqrsx"},
        {"19 bytes drop a Chinese character that would make 21", "abcdefghijklmnopqrs", -1, 0, false, "中",
         "abcdefghijklmnopqrs"},
        {"at 20 bytes a Chinese key over one Latin character is dropped", "abcdefghijklmnopqrst", 0, 1, false, "中",
         "abcdefghijklmnopqrst"},
        {"at 20 bytes a key is dropped", "中文中文中文中文中文", -1, 0, false, "x", "中文中文中文中文中文"},
        {"at 20 bytes with a selection the key replaces it", "中文中文中文中文中文", 0, 1, false, "x",
         "x文中文中文中文中文"},
        {"backspace passes at the limit", "中文中文中文中文中文", -1, 0, false, "\b", "中文中文中文中文中"},
        {"paste cut to the room left", "abcdefghijklmnop", -1, 0, true, "中文abc", "abcdefghijklmnop中文"},
        {"paste never splits a Chinese character", "abcdefghijklmnopqrs", -1, 0, true, "中a", "abcdefghijklmnopqrs"},
        {"paste at the limit inserts nothing", "中文中文中文中文中文", -1, 0, true, "ab", "中文中文中文中文中文"},
        {"paste over a selection gets its room", "中文中文中文中文中文", 0, 2, true, "abcdef", "abcd中文中文中文中文"},
    };
    // Every case runs twice, once through real keys, with Ctrl+V going through the clipboard, and
    // once through PasteText; cases that do not paste behave the same in both runs.
    for (bool viaKeys : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (viaKeys ? " (keys)" : " (PasteText)"));
            TRzEdit e;
            e.SetTypingLimit(20);
            e.setText(QString::fromUtf8(c.text));
            // Either the given range is selected, or the caret goes to the end with nothing
            // selected.
            if (c.selStart >= 0)
                e.setSelection(c.selStart, c.selLength);
            else
                e.end(false);
            const QString input = QString::fromUtf8(c.input);
            if (c.paste && viaKeys) {
                QApplication::clipboard()->setText(input);
                QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
            } else if (c.paste) {
                // From 16 bytes the room is 4, so 中文 fills it and abc is cut.
                e.PasteText(input);
            } else if (input == QStringLiteral("\b")) {
                QTest::keyClick(&e, Qt::Key_Backspace);
            } else {
                type(e, input);
            }
            EXPECT_EQ(e.text(), QString::fromUtf8(c.expected));
        }
    }
}

struct MemoCase {
    const char* name;
    const char* text;
    int selStart;  // -1: caret at the end
    int selLength;
    // How the input reaches the memo: key presses, Ctrl+V through the clipboard, a drag and drop
    // onto the viewport, or an input method commit.
    enum { Keys, Paste, Drop, InputMethod } how;
    const char* input;
    const char* expected;
};

// The memo's limit counts the stored text, whose lines are joined by CR LF.
TEST(Memo, TypingPastingDroppingAndInputMethodStopAtTheLimit) {
    EnsureQtApp();
    // With a limit of 10, a line break costs two bytes: abcdefg (7) plus a break (2) plus x (1)
    // makes 10. The paste into ab has 8 bytes of room: 中, the CR LF break, 文 and 字 take 2 each and
    // fill it, x is cut, and the break shows as one newline in the plain text.
    const MemoCase cases[] = {
        {"Latin typed up to the limit", "", -1, 0, MemoCase::Keys, "abcdefghijkl", "abcdefghij"},
        {"a line break counts two", "abcdefg", -1, 0, MemoCase::Keys, "\nx", "abcdefg\nx"},
        {"a line break with one byte left is dropped", "abcdefghi", -1, 0, MemoCase::Keys, "\n", "abcdefghi"},
        {"a Chinese character with one byte left is dropped", "abcdefghi", -1, 0, MemoCase::Keys, "中", "abcdefghi"},
        {"a paste is cut, CR LF read as one break", "ab", -1, 0, MemoCase::Paste, "中\r\n文字x", "ab中\n文字"},
        {"a paste over a selection gets its room", "中文中文中", 0, 2, MemoCase::Paste, "abcdef", "abcd中文中"},
        {"a drop is cut like a paste", "abcdef", -1, 0, MemoCase::Drop, "中文字", "abcdef中文"},
        {"an input method's text is cut", "abcdef", -1, 0, MemoCase::InputMethod, "中文字", "abcdef中文"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRzMemo m;
        m.SetTypingLimit(10);
        m.setPlainText(QString::fromUtf8(c.text));
        QTextCursor cursor = m.textCursor();
        if (c.selStart >= 0) {
            cursor.setPosition(c.selStart);
            cursor.setPosition(c.selStart + c.selLength, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::End);
        }
        m.setTextCursor(cursor);
        const QString input = QString::fromUtf8(c.input);
        if (c.how == MemoCase::Keys) {
            for (QChar ch : input) {
                // A newline is sent as the Return key; every other character arrives as event text
                // with key code 0.
                if (ch == u'\n') {
                    QTest::keyClick(&m, Qt::Key_Return);
                } else {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(&m, &press);
                }
            }
        } else if (c.how == MemoCase::Paste) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
        } else if (c.how == MemoCase::Drop) {
            QMimeData mime;
            mime.setText(input);
            // Enter, move and drop all go to the viewport, where QTextEdit receives drag events,
            // at the caret's rectangle so the text lands where the caret is.
            const QPoint at = m.cursorRect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m.viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m.viewport(), &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m.viewport(), &drop);
        } else {
            // Only a commit string is sent, with no preedit, so the text is inserted at once; with
            // 6 bytes used and 4 left, 中文 goes in and 字 is dropped.
            QInputMethodEvent ime;
            ime.setCommitString(input);
            QApplication::sendEvent(&m, &ime);
        }
        EXPECT_EQ(m.toPlainText(), QString::fromUtf8(c.expected));
    }
    TRzMemo loaded;
    loaded.SetTypingLimit(4);
    loaded.setPlainText(QStringLiteral("longer than four"));  // text set by the program is never cut
    EXPECT_EQ(loaded.toPlainText(), QStringLiteral("longer than four"));
}

TEST(LookupEdit, InputMethodTextIsCutToTheLimit) {
    EnsureQtApp();
    TRzEdit e;
    e.SetTypingLimit(6);
    // ab uses 2 of the 6 bytes; the committed 中文字 needs 6 more, so only 中文 fits.
    e.setText(QStringLiteral("ab"));
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("中文字"));
    QApplication::sendEvent(&e, &ime);
    EXPECT_EQ(e.text(), QStringLiteral("ab中文"));
    e.NarrowTypingLimit(20);  // a wider column never widens the layout's limit
    EXPECT_EQ(e.TypingLimit(), 6);
    // Zero is ignored too; only 4, below the current 6, narrows the limit.
    e.NarrowTypingLimit(0);
    EXPECT_EQ(e.TypingLimit(), 6);
    e.NarrowTypingLimit(4);
    EXPECT_EQ(e.TypingLimit(), 4);
}

TEST(LookupEdit, FormHandlersSeeKeysFirstAndMayDropThem) {
    EnsureQtApp();
    TRzEdit e;
    QString seen;
    // The press handler receives each character by reference, and setting it to 0 drops it, so x
    // is recorded in seen but never reaches the text.
    e.OnKeyPress = [&](QChar& k) {
        seen += k;
        if (k == u'x')
            k = QChar(0);
    };
    int downs = 0;
    // The key-down handler can zero the key code to swallow a key before the edit acts on it.
    e.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        ++downs;
        if (key == Qt::Key_Delete)
            key = 0;
    };
    type(e, QStringLiteral("axb"));
    EXPECT_EQ(e.text(), QStringLiteral("ab"));
    EXPECT_EQ(seen, QStringLiteral("axb"));
    pick(e, QStringLiteral("ab"));
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Delete);  // swallowed by the form: text and record stay
    EXPECT_EQ(e.text(), QStringLiteral("ab"));
    EXPECT_TRUE(e.HasLookup());
    // Four key-downs: one for each of the three typed characters, the dropped x included, and one
    // for Delete.
    EXPECT_EQ(downs, 4);
}

TEST(ButtonEdit, ShortcutIsF4UnlessTheControlSetsAnother) {
    EnsureQtApp();
    TRzButtonEdit byDefault;
    EXPECT_EQ(byDefault.toolTip(), QStringLiteral("鼠标或F3键查询"));
    // ButtonClick is emitted by the default F4 shortcut and by clicking the button; F3 does
    // nothing by default.
    QSignalSpy clicks(&byDefault, &TRzButtonEdit::ButtonClick);
    QTest::keyClick(&byDefault, Qt::Key_F3);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&byDefault, Qt::Key_F4);
    EXPECT_EQ(clicks.count(), 1);
    byDefault.Button()->click();
    EXPECT_EQ(clicks.count(), 2);

    TRzButtonEdit f3;
    // Setting another shortcut replaces F4 rather than adding to it.
    f3.SetButtonShortCut(QKeySequence(Qt::Key_F3));
    QSignalSpy f3Clicks(&f3, &TRzButtonEdit::ButtonClick);
    QTest::keyClick(&f3, Qt::Key_F4);
    EXPECT_EQ(f3Clicks.count(), 0);
    QTest::keyClick(&f3, Qt::Key_F3);
    EXPECT_EQ(f3Clicks.count(), 1);
}

// Read-only alone keeps the button (a picked field is never typed); with HideButtonsOnReadOnly the button and
// its shortcut go for as long as the edit is read-only, and come back with it.
TEST(ButtonEdit, HideButtonsOnReadOnlyHidesButtonAndShortcutWhileReadOnly) {
    EnsureQtApp();
    QWidget form;
    auto* plain = new TRzButtonEdit(&form);
    auto* hiding = new TRzButtonEdit(&form);
    EXPECT_FALSE(hiding->HideButtonsOnReadOnly());
    ASSERT_TRUE(hiding->setProperty("HideButtonsOnReadOnly", true));  // a declared property, not a dynamic one
    EXPECT_TRUE(hiding->HideButtonsOnReadOnly());
    EXPECT_TRUE(hiding->dynamicPropertyNames().isEmpty());
    // The form is shown so that isVisible can report the buttons' state, as isVisible is false for
    // any widget whose window is not shown.
    form.show();
    QSignalSpy plainClicks(plain, &TRzButtonEdit::ButtonClick);
    QSignalSpy hidingClicks(hiding, &TRzButtonEdit::ButtonClick);

    struct Case {
        bool readOnly;
        bool plainShown, hidingShown;
        int plainClicks, hidingClicks;
    } cases[] = {
        {true, true, false, 1, 0},
        {false, true, true, 2, 1},
        {true, true, false, 3, 1},
    };
    // Click counts add up over the cases: the plain edit answers F4 in every pass, the hiding edit
    // only while it is editable.
    for (const Case& c : cases) {
        plain->setReadOnly(c.readOnly);
        hiding->setReadOnly(c.readOnly);
        EXPECT_EQ(plain->Button()->isVisible(), c.plainShown) << c.readOnly;
        EXPECT_EQ(hiding->Button()->isVisible(), c.hidingShown) << c.readOnly;
        QTest::keyClick(plain, Qt::Key_F4);
        QTest::keyClick(hiding, Qt::Key_F4);
        EXPECT_EQ(plainClicks.count(), c.plainClicks);
        EXPECT_EQ(hidingClicks.count(), c.hidingClicks);
    }
    hiding->SetHideButtonsOnReadOnly(false);  // cleared while read-only: the button is back at once
    EXPECT_TRUE(hiding->Button()->isVisible());
}

TEST(ClearEditorsOfControls, EachKindLosesItsValueDirectChildrenOnly) {
    EnsureQtApp();
    QWidget panel;
    auto* edit = new TRzEdit(&panel);
    auto* button = new TRzButtonEdit(&panel);
    auto* number = new TRzNumericEdit(&panel);
    auto* date = new TRzDateTimeEdit(&panel);
    auto* check = new QCheckBox(&panel);
    auto* inner = new QWidget(&panel);
    auto* grandchild = new TRzEdit(inner);
    // The nested edit gets the same record and text as the direct children, so whatever it still
    // holds afterwards shows that ClearEditors did not reach it.
    for (TRzCustomEdit* e : {static_cast<TRzCustomEdit*>(edit), static_cast<TRzCustomEdit*>(button), static_cast<TRzCustomEdit*>(grandchild)}) {
        pick(*e, QStringLiteral("总仓"));
        e->SetID(3);
    }
    number->SetValue(12.5);
    number->SetSID(QStringLiteral("9"));
    date->SetDate(QDate(2026, 3, 1));
    check->setChecked(true);

    // For the text edits, ID, SID, BM and text all clear; the date edit becomes invalid with empty
    // text, the check box is unchecked, and the edit inside the inner widget keeps its record and
    // text.
    ClearEditors(&panel);

    for (TRzCustomEdit* e : {static_cast<TRzCustomEdit*>(edit), static_cast<TRzCustomEdit*>(button)}) {
        EXPECT_EQ(e->ID(), 0);
        EXPECT_TRUE(e->SID().isEmpty());
        EXPECT_TRUE(e->BM().isEmpty());
        EXPECT_TRUE(e->text().isEmpty());
    }
    EXPECT_EQ(number->Value(), 0.0);
    EXPECT_EQ(number->SID(), QStringLiteral("9"));  // a numeric edit loses its value only
    EXPECT_FALSE(date->Date().isValid());
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(grandchild->HasLookup());
    EXPECT_EQ(grandchild->text(), QStringLiteral("总仓"));
}

TEST(NumericAndDateEdits, ReadWhatTheyShow) {
    EnsureQtApp();
    TRzNumericEdit n;
    // A new numeric edit shows 0.
    EXPECT_EQ(n.text(), QStringLiteral("0"));
    n.clear();
    // The letter is refused while the digits, the minus sign and the point are taken, so the text
    // reads -12.5.
    type(n, QStringLiteral("-1a2.5"));
    EXPECT_EQ(n.Value(), -12.5);
    n.clear();
    // An empty edit reads as 0.
    EXPECT_EQ(n.Value(), 0.0);
    TRzDateTimeEdit d;
    // A new date edit holds no date.
    EXPECT_FALSE(d.Date().isValid());
    d.SetDate(QDate(2026, 12, 1));
    // The date shows as a four-digit year, month and day joined by dashes.
    EXPECT_EQ(d.text(), QStringLiteral("2026-12-01"));
    // Text that is not a real date, here with month 13, reads as an invalid date.
    d.setText(QStringLiteral("2026-13-01"));
    EXPECT_FALSE(d.Date().isValid());
}

}  // namespace
