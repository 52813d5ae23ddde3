/*
 * Tests the message helpers. Show and Ask calls go to the current backend, which a MessageRecorder
 * replaces while it lives; the recorder notes each box's kind, title and text and answers
 * questions from a scripted list. Boxes take the application title, while questions carry a fixed
 * caption. Recorders nest, and each restores the previous backend when it goes out of scope.
 * Without a recorder, the default backend opens a real modal QMessageBox.
 */
#include "platform/ui/MessageBoxes.h"

#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

QMessageBox* openBox()
{
    // The active modal widget is checked first; a visible top-level box is the fallback when none
    // is active.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return box;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

void ensureApp() { EnsureQtApp(); }

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApp(); }
    // KindsAndTitles changes the application title, so it is put back after every test for the
    // next test's first check.
    void TearDown() override { ui::SetApplicationTitle(QStringLiteral("test_platform_ui")); }
};

}  // namespace

TEST_F(MessageBoxesTest, KindsAndTitles)
{
    MessageRecorder rec;
    EXPECT_EQ(ui::ApplicationTitle(), "test_platform_ui");
    ui::ShowWarning("w");
    ui::SetApplicationTitle(QStringLiteral("Orvane销售管理系统"));
    ui::ShowError("e");
    ui::ShowInfo("i");
    // AskYesNo takes the scripted answers in order: true for q1, then false for q2.
    rec.answer({true, false});
    EXPECT_TRUE(ui::AskYesNo("q1"));
    EXPECT_FALSE(ui::AskYesNo("q2"));

    struct Expected {
        ui::MessageKind kind;
        QString title;
        QString text;
    } expected[] = {
        {ui::MessageKind::Warning, "test_platform_ui", "w"},
        {ui::MessageKind::Error, QStringLiteral("Orvane销售管理系统"), "e"},
        {ui::MessageKind::Info, QStringLiteral("Orvane销售管理系统"), "i"},
        {ui::MessageKind::Question, QStringLiteral("询问"), "q1"},
        {ui::MessageKind::Question, QStringLiteral("询问"), "q2"},
    };
    ASSERT_EQ(rec.boxes().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(rec.boxes()[i].kind, expected[i].kind) << i;
        EXPECT_EQ(rec.boxes()[i].title, expected[i].title) << i;
        EXPECT_EQ(rec.boxes()[i].text, expected[i].text) << i;
    }
}

TEST_F(MessageBoxesTest, RecorderFailsOnUnscriptedQuestionAndUnusedAnswer)
{
    // An unscripted question is reported as a non-fatal failure and AskYesNo returns false; an
    // answer still unused when the recorder is destroyed is reported too.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageRecorder rec;
            EXPECT_FALSE(ui::AskYesNo("delete?"));
        },
        "unscripted question: delete?");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageRecorder rec;
            rec.answer({true});
        },
        "never asked for");
}

TEST_F(MessageBoxesTest, RecordersNestAndRestoreTheBackend)
{
    ui::MessageBackend* const original = ui::CurrentMessageBackend();
    MessageRecorder outer;
    {
        MessageRecorder inner;
        ui::ShowInfo("to inner");
        EXPECT_EQ(inner.texts(), QStringList{"to inner"});
    }
    ui::ShowInfo("to outer");
    EXPECT_EQ(outer.texts(), QStringList{"to outer"});
    outer.clear();
    EXPECT_TRUE(outer.boxes().empty());
    {
        MessageRecorder again;
    }
    // Once inner and again are gone, the backend is outer again.
    EXPECT_EQ(ui::CurrentMessageBackend(), &outer);
    (void)original;
}

// The default backend: a real QMessageBox with the icon, buttons and caption of its kind.
TEST_F(MessageBoxesTest, QMessageBoxBackend)
{
    struct Case {
        ui::MessageKind kind;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        bool result;
    } cases[] = {
        {ui::MessageKind::Warning, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, false},
        {ui::MessageKind::Error, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, false},
        {ui::MessageKind::Info, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, false},
        {ui::MessageKind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         true},
        {ui::MessageKind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
         false},
    };
    for (const Case& c : cases) {
        bool seen = false;
        // ShowMessageBox runs a modal loop; the zero-delay timer fires inside it, checks the open
        // box and clicks a button to end the loop, and seen shows that it ran. Only Yes gives
        // true.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = openBox();
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("标题"));
            EXPECT_EQ(box->text(), QStringLiteral("正文"));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            box->button(c.press)->click();
        });
        EXPECT_EQ(ui::ShowMessageBox(c.kind, QStringLiteral("标题"), QStringLiteral("正文")), c.result);
        EXPECT_TRUE(seen);
    }
}
