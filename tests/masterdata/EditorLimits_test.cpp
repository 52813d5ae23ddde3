// What a user meets in the built editors: typing and pasting stop at the size of the column the edit writes
// (in GBK bytes, as the server counts), and a save the server refuses keeps the editor open with its text.
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "controls/uTypingLimit.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "masterdata/ufrmBmYwy.h"
#include "masterdata/ufrmCk.h"
#include "masterdata/ufrmCkEdit.h"
#include "masterdata/ufrmCzy.h"
#include "masterdata/ufrmCzyEdit.h"
#include "masterdata/ufrmTzGg.h"
#include "masterdata/ufrmTzggEdit.h"
#include "masterdata/ufrmTzggList.h"
#include "masterdata/ufrmshdz.h"
#include "masterdata/ufrmshdzEdit.h"
#include "server/uWebDbTool.h"

#include "tests/masterdata/MasterdataFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

// Types characters as the keyboard does.
void type(QWidget& w, const QString& chars)
{
    for (QChar c : chars) {
        // Return for a newline, the upper-case code for ASCII letters and digits (as Qt key codes
        // are), and 0 for anything else; the event's text always carries the character itself.
        const int key = c == u'\n' ? int(Qt::Key_Return)
                        : c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode())
                                                                     : 0;
        // A newline is sent with CR as its text, as the Return key produces.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == u'\n' ? QStringLiteral("\r") : QString(c));
        // Only the key press is sent, with no release.
        QApplication::sendEvent(&w, &press);
    }
}

QString textOf(QWidget& w)
{
    if (auto* memo = qobject_cast<TRzMemo*>(&w))
        return memo->toPlainText();
    // Any widget other than a TRzMemo must be a QLineEdit, or the cast gives null.
    return qobject_cast<QLineEdit*>(&w)->text();
}

void clearText(QWidget& w)
{
    if (auto* memo = qobject_cast<TRzMemo*>(&w))
        memo->clear();
    else
        qobject_cast<QLineEdit*>(&w)->clear();
}

// Bytes of the text as it is stored (a memo's lines joined by CR LF).
int storedBytes(QWidget& w)
{
    // The second argument is the byte count of one line break: 2 for a memo's CR LF, 1 otherwise.
    return TypedBytes(textOf(w), qobject_cast<TRzMemo*>(&w) ? 2 : 1);
}

// One built page: how to open it and start its editor (the editor arrives in the modal runner).
struct Page {
    // The company, operator and password to log in with before opening the page.
    const char* company;
    const char* op;
    const char* password;
    // Returns the opened page, owned by the caller.
    std::function<std::unique_ptr<QWidget>()> open;
    // Starts the page's new-row editor; it opens modally, so a ModalScript must be in scope first.
    std::function<void(QWidget&)> startNew;
};

const Page kOperators{"JXS01", "999", "jxs1001", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmCzy>()); },
                      [](QWidget& p) { static_cast<TfrmCzy&>(p).btnNewDtlClick(); }};
const Page kWarehouses{"JXS01", "999", "jxs1001", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmCk>()); },
                       [](QWidget& p) { static_cast<TfrmCk&>(p).btnNewDtlClick(); }};
// Departments and salesmen share TfrmBmYwy and differ only in how the editor is started: a focused
// tree and btnNewClsClick here, btnNewDtlClick below.
const Page kDepartments{"0", "999", "admin888", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmBmYwy>()); },
                        [](QWidget& p) {
                            auto& page = static_cast<TfrmBmYwy&>(p);
                            page.tvCls->setCurrentItem(page.tvCls->topLevelItem(0));
                            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);  // the tree has the focus
                            QApplication::sendEvent(page.tvCls, &in);
                            page.btnNewClsClick();
                        }};
const Page kSalesmen{"0", "999", "admin888", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmBmYwy>()); },
                     [](QWidget& p) {
                         auto& page = static_cast<TfrmBmYwy&>(p);
                         page.tvCls->setCurrentItem(page.tvCls->topLevelItem(0));
                         page.btnNewDtlClick();
                     }};
const Page kAddresses{"JXS01", "999", "jxs1001", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmShdz>()); },
                      [](QWidget& p) { static_cast<TfrmShdz&>(p).btnNewDtlClick(); }};
const Page kNotices{"0", "999", "admin888", [] { return std::unique_ptr<QWidget>(OpenPage<TfrmTzggList>()); },
                    [](QWidget& p) { static_cast<TfrmTzggList&>(p).btnNewClick(); }};

// Both require the editor to be a TCodeRowDialog; the reference dynamic_cast throws std::bad_cast
// for any other dialog.
TRzEdit* codeEdit(QDialog& d) { return dynamic_cast<TCodeRowDialog&>(d).edtBm; }
TRzEdit* nameEdit(QDialog& d) { return dynamic_cast<TCodeRowDialog&>(d).edtMc; }

class EditorLimitsTest : public MasterdataTest {
protected:
    // Each case logs in as its page's company and operator before opening it.
    std::unique_ptr<QWidget> openAs(const Page& page)
    {
        loginAs(QString::fromLatin1(page.company), QString::fromLatin1(page.op), QString::fromLatin1(page.password));
        return page.open();
    }
};

struct LimitCase {
    const char* name;
    const Page* page;
    std::function<QWidget*(QDialog&)> edit;
    int limit;  // bytes the stored text may take: the smaller of the layout's limit and the column's size
};

TEST_F(EditorLimitsTest, TypingAndPastingStopAtTheColumnsSize)
{
    // The limits are where the built editors stop; the first two case names show which of the two
    // sizes wins.
    const LimitCase cases[] = {
        {"operator code: the layout's 20 under the column's 30", &kOperators, codeEdit, 20},
        {"operator name: the column's 50 under the layout's 100", &kOperators, nameEdit, 50},
        {"warehouse code", &kWarehouses, codeEdit, 20},
        {"warehouse name", &kWarehouses, nameEdit, 100},
        {"department name", &kDepartments, nameEdit, 100},
        {"salesman name", &kSalesmen, nameEdit, 100},
        {"consignee", &kAddresses, [](QDialog& d) -> QWidget* { return static_cast<TfrmShdzEdit&>(d).edtShrxm; }, 50},
        {"delivery address", &kAddresses, [](QDialog& d) -> QWidget* { return static_cast<TfrmShdzEdit&>(d).edtShdz; }, 200},
        {"post code", &kAddresses, [](QDialog& d) -> QWidget* { return static_cast<TfrmShdzEdit&>(d).edtYb; }, 20},
        {"notice title", &kNotices, [](QDialog& d) -> QWidget* { return static_cast<TfrmTzggEdit&>(d).edtBt; }, 200},
        {"notice text, line breaks stored as CR LF", &kNotices,
         [](QDialog& d) -> QWidget* { return static_cast<TfrmTzggEdit&>(d).edtNr; }, 4000},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own page and is torn down at the end of the loop, so no case sees
        // another's state.
        auto page = openAs(*c.page);
        bool ran = false;
        {
            // Runs inside the modal editor that startNew opens; ran shows afterwards that it was
            // reached at all.
            ModalScript script([&](QDialog& d) {
                ran = true;
                QWidget* edit = c.edit(d);
                // Seven Latin letters more than fit, so typing must stop at exactly the limit.
                const QString latin(c.limit + 7, u'a');
                // limit/2 + 3 characters of two GBK bytes each always overflow the limit.
                const QString chinese(c.limit / 2 + 3, u'中');
                QString mixed;
                // Repeats a Chinese character, a Latin one and a newline until there are at least
                // limit characters; pasting it twice then always overflows.
                while (mixed.size() < c.limit)
                    mixed += QStringLiteral("中a\n");
                // Line edits take no line breaks, so the newlines are dropped for them.
                if (!qobject_cast<TRzMemo*>(edit))
                    mixed.remove(u'\n');
                type(*edit, latin);
                EXPECT_EQ(textOf(*edit), latin.left(c.limit)) << "Latin typed";
                clearText(*edit);
                // The leading one-byte 'a' leaves an odd number of bytes. With a limit of 20, 'a'
                // and 9 characters take 19 bytes, and a tenth would need 21.
                type(*edit, QStringLiteral("a") + chinese);  // an odd start: the last Chinese character has no room
                EXPECT_EQ(storedBytes(*edit), c.limit - 1) << "Chinese typed";
                type(*edit, QStringLiteral("中"));
                // The character is refused whole rather than split across the last free byte.
                EXPECT_EQ(storedBytes(*edit), c.limit - 1) << "a Chinese character past the limit is dropped";
                type(*edit, QStringLiteral("b"));
                // A one-byte character still fits in the byte left over, reaching the limit
                // exactly.
                EXPECT_EQ(storedBytes(*edit), c.limit) << "a Latin one fills the last byte";
                clearText(*edit);
                // The clipboard holds the mixed text twice, well past the limit.
                QApplication::clipboard()->setText(mixed + mixed);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                // The paste may end up to two bytes short, where the next character or line break
                // would not fit whole.
                EXPECT_LE(storedBytes(*edit), c.limit) << "pasted";
                EXPECT_GE(storedBytes(*edit), c.limit - 2) << "pasted";
                EXPECT_TRUE(mixed.startsWith(textOf(*edit))) << "a paste is cut, not rearranged";
                return int(QDialog::Rejected);
            });
            // Opens the editor, which runs the script above; the script must exist before this
            // call.
            c.page->startNew(*page);
        }
        // Fails if the editor never opened.
        EXPECT_TRUE(ran);
        // The page is closed and the session reset and reconnected, so the next case's login
        // starts afresh.
        page.reset();
        ResetSession();
        testsupport::ConnectSession(*central);
    }
}

struct RefusedCase {
    const char* name;
    const Page* page;
    // Fills the editor validly but for one text set past its column's size by the program, as no typing can.
    std::function<QWidget*(QDialog&)> fill;
    std::function<void(QDialog&)> save;
    std::function<QPushButton*(QDialog&)> saveButton;
    const char* rowsSaved;  // counts the rows the save would have written
};

TEST_F(EditorLimitsTest, ASaveTheServerRefusesKeepsTheEditorAndItsText)
{
    // 260 characters take 520 GBK bytes, past every limit the previous test found for the fields
    // this text is put in.
    const QString tooLong(260, u'长');
    const auto codeRowSave = [](QDialog& d) { dynamic_cast<TCodeRowDialog&>(d).btnOk->click(); };
    const auto codeRowButton = [](QDialog& d) { return dynamic_cast<TCodeRowDialog&>(d).btnOk; };
    // A valid code with a name too long; the code T01 is what the count query looks up afterwards.
    const auto fillCodeRow = [&](QDialog& d) -> QWidget* {
        auto& e = dynamic_cast<TCodeRowDialog&>(d);
        e.edtBm->setText(QStringLiteral("T01"));
        e.edtMc->setText(tooLong);
        return e.edtMc;
    };
    const RefusedCase cases[] = {
        {"operator", &kOperators, fillCodeRow, codeRowSave, codeRowButton, "select count(*) from czy where bm='T01'"},
        {"warehouse", &kWarehouses, fillCodeRow, codeRowSave, codeRowButton, "select count(*) from ck where bm='T01'"},
        {"department", &kDepartments, fillCodeRow, codeRowSave, codeRowButton, "select count(*) from ry where bm='T01'"},
        {"salesman", &kSalesmen, fillCodeRow, codeRowSave, codeRowButton, "select count(*) from ry where bm='T01'"},
        {"delivery address", &kAddresses,
         [&](QDialog& d) -> QWidget* {
             auto& e = static_cast<TfrmShdzEdit&>(d);
             // Every field is valid except the address, which gets the overlong text.
             e.SetRecord({QStringLiteral("孙七"), tooLong, QStringLiteral("0571"), QStringLiteral("139"),
                          QStringLiteral("310000")});
             return e.edtShdz;
         },
         [](QDialog& d) { static_cast<TfrmShdzEdit&>(d).Button1->click(); },
         [](QDialog& d) { return static_cast<TfrmShdzEdit&>(d).Button1; },
         "select count(*) from shrxx where shrxm='孙七'"},
        {"notice", &kNotices,
         [&](QDialog& d) -> QWidget* {
             auto& e = static_cast<TfrmTzggEdit&>(d);
             e.show();
             // The title is the overlong field; the body text is what the count query looks for.
             e.edtBt->setText(tooLong);
             e.edtNr->setPlainText(QStringLiteral("正文"));
             return e.edtBt;
         },
         [](QDialog& d) { static_cast<TfrmTzggEdit&>(d).Button1->click(); },
         [](QDialog& d) { return static_cast<TfrmTzggEdit&>(d).Button1; },
         "select count(*) from tzgg where nr='正文'"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openAs(*c.page);
        // The recorder outlives the script, so the error box of the refused save can still be
        // checked after the editor has closed.
        MessageRecorder boxes;
        {
            ModalScript script([&](QDialog& d) {
                QWidget* edit = c.fill(d);
                // Taken before the save, to prove the refused save leaves the text untouched.
                const QString typed = textOf(*edit);
                c.save(d);
                EXPECT_EQ(d.result(), 0) << "the editor stays open";
                EXPECT_EQ(textOf(*edit), typed) << "with what was typed";
                EXPECT_TRUE(c.saveButton(d)->isEnabled()) << "and can be saved again";
                // Hidden before returning, since the refused save left the editor showing.
                d.hide();
                return int(QDialog::Rejected);
            });
            c.page->startNew(*page);
        }
        // The last box must be the network-fault error, which is what a refused save shows here.
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().kind, ui::MessageKind::Error);
        EXPECT_EQ(boxes.boxes().back().text, QString::fromUtf16(kNetworkFault));
        // No row was written: the count query for the saved key must return 0.
        EXPECT_EQ(scalar(QString::fromUtf8(c.rowsSaved)), QStringLiteral("0"));
        // Closes the page and starts a fresh session, so the next case logs in anew.
        page.reset();
        ResetSession();
        testsupport::ConnectSession(*central);
    }
}

}  // namespace
