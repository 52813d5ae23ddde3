// What the pages write, read back by the main window after the next login: granted menu items appear for
// that operator only, and the newest live notice pops up.
#include "masterdata/uMasterdataFrames.h"
#include "masterdata/ufrmCzy.h"
#include "masterdata/ufrmTzggEdit.h"

#include "forms/base/uFrameRegistry.h"
#include "forms/main/ufrmMain.h"
#include "platform/ui/GroupBar.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

class ReadbackTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        previousNotice_ = ShowNoticeForm;
        // SetUp replaces the global notice pop-up with a recorder of "title|content" lines.
        // TearDown puts the previous one back so later tests see the usual form.
        ShowNoticeForm = [this](const QString& bt, const QString& nr) { notices_ << bt + u'|' + nr; };
    }
    void TearDown() override
    {
        ShowNoticeForm = previousNotice_;
        MasterdataTest::TearDown();
    }
    // The bar items of the catalogue captions that the session shows, after a refresh.
    QStringList visibleItems(const QStringList& captions)
    {
        // A new main window per call rebuilds its bar from the current session's rights. The hint
        // callback is set to do nothing so it has no effect.
        TfrmMain w;
        w.UpdateHint = [] {};
        w.RefreshSession();
        QStringList out;
        for (const QString& c : captions)
            if (ui::GroupBarItem* item = w.BarItem(c); item && item->Visible()) out << c;
        // The timer runs after the items are read so that the login notice reaches notices_.
        w.Timer1Timer();  // the notice pop-up of the login
        return out;
    }
    std::function<void(const QString&, const QString&)> previousNotice_;
    QStringList notices_;
};

TEST_F(ReadbackTest, SavedRightsAppearForThatOperatorOnly)
{
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    const QStringList items{QStringLiteral("仓库设置"), QStringLiteral("盘点单"), QStringLiteral("收货单")};
    {
        auto page = OpenPage<TfrmCzy>();
        ASSERT_EQ(page->RightsOperatorId, QStringLiteral("501"));  // 002
        QTreeWidgetItem* stock = page->chkqx->findItems(QStringLiteral("【0803】盘点单"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(stock, nullptr);
        // Only the stock-count item is ticked before saving for operator 501.
        stock->setCheckState(0, Qt::Checked);
        MessageRecorder boxes;
        page->btnSaveClick();
        EXPECT_EQ(boxes.single().text, QStringLiteral("保存成功"));
    }
    loginAs(QStringLiteral("JXS01"), QStringLiteral("002"), QStringLiteral("002"));
    // Operator 002 sees the stock-count item next to the warehouse settings, while operator 003
    // still sees only the receipt item, so the saved grant reached one operator only.
    EXPECT_EQ(visibleItems(items), (QStringList{QStringLiteral("仓库设置"), QStringLiteral("盘点单")}));
    loginAs(QStringLiteral("JXS01"), QStringLiteral("003"), QStringLiteral("003"));
    EXPECT_EQ(visibleItems(items), QStringList{QStringLiteral("收货单")});
}

TEST_F(ReadbackTest, ANewNoticePopsUpAfterTheNextLogin)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        TfrmTzggEdit form;
        form.show();
        form.edtBt->setText(QStringLiteral("O'Neil 的通知"));
        form.edtNr->setPlainText(QStringLiteral("第一行\n'第二行'"));
        MessageRecorder boxes;
        form.Button1Click();
    }
    loginAs(QStringLiteral("JXS02"), QStringLiteral("001"), QStringLiteral("abc"));
    visibleItems({});
    // The content is read back with its newline as CR LF, and both texts keep their apostrophes as
    // typed.
    EXPECT_EQ(notices_, QStringList{QStringLiteral("O'Neil 的通知|第一行\r\n'第二行'")});
}

TEST_F(ReadbackTest, RegistrationOpensThePagesAndDialogsByName)
{
    RegisterMasterdataFrames();
    for (const char* name : {"TfrmCk", "TfrmBmYwy", "TfrmCzy", "TfrmShdz", "TfrmTzggList", "TfrmXtrzcx"})
        EXPECT_TRUE(IsFrameRegistered(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(IsModalFormRegistered(QStringLiteral("TfrmModiPassword")));
    EXPECT_TRUE(IsModalFormRegistered(QStringLiteral("Tfrmabout")));
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    QWidget owner;
    // The name is given in lower case yet yields a TfrmCk, so frame lookup ignores letter case.
    QWidget* frame = CreateRegisteredFrame(QStringLiteral("tfrmck"), &owner);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(FrameClassName(frame), QStringLiteral("TfrmCk"));
    // The frame is cast to the base code page to read its data set directly.
    EXPECT_EQ(static_cast<TfrmBaseCode*>(frame)->rsData->RecordCount(), 4);  // set up by the registry
}

}  // namespace
