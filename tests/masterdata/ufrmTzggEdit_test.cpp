// Notice editor against centrald: a notice with quotes and line breaks round-trips, is live or withdrawn as
// its check box says, and is the one the login pop-up picks; the pop-up shows it.
#include "masterdata/ufrmTzGg.h"
#include "masterdata/ufrmTzggEdit.h"

#include "tests/masterdata/MasterdataFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class TzggEditTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
        exec(QStringLiteral("delete from xtrz"));
    }
    // The main window's pop-up statement: the live notice with the highest id.
    QString popupTitle()
    {
        return scalar(QStringLiteral("select bt from tzgg where scbz=0 order by cast(id as integer) desc limit 1"));
    }
    QString save(int mode, const QString& id, const QString& title, const QString& text, bool live)
    {
        TfrmTzggEdit form;
        form.Mode = mode;
        form.Id = id;
        form.show();
        form.edtBt->setText(title);
        form.edtNr->setPlainText(text);
        form.chkscbz->setChecked(live);
        MessageRecorder boxes;
        form.Button1Click();
        EXPECT_EQ(boxes.single().text, QStringLiteral("保存成功"));
        EXPECT_EQ(form.result(), int(QDialog::Accepted));
        return scalar(QStringLiteral("select max(cast(id as integer)) from tzgg"));
    }
};

TEST_F(TzggEditTest, QuotesAndLineBreaksRoundTripAndTheNewestLiveNoticePopsUp)
{
    const QString title = QStringLiteral("It's \"年终\" 通知");
    const QString text = QStringLiteral("第一行 'a'\n第二行\n\n第四行");
    const QString id = save(0, QString(), title, text, true);
    EXPECT_EQ(scalar(QStringLiteral("select nr from tzgg where id=%1").arg(id)),
              QStringLiteral("第一行 'a'\r\n第二行\r\n\r\n第四行"));  // stored as the memo joins its lines
    EXPECT_FALSE(scalar(QStringLiteral("select fbrq from tzgg where id=%1").arg(id)).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz where cz='新增通知公告' and bmc='tzgg' and did='0'")),
              QStringLiteral("1"));
    EXPECT_EQ(popupTitle(), title);

    TfrmTzggEdit again;
    again.Mode = 1;
    again.Id = id;
    again.show();
    EXPECT_EQ(again.edtBt->text(), title);
    EXPECT_EQ(again.edtNr->toPlainText(), text);
    EXPECT_TRUE(again.chkscbz->isChecked());

    TfrmTzGg popup;
    popup.lblBt->setText(title);
    popup.memNr->setPlainText(NoticeTextForMemo(scalar(QStringLiteral("select nr from tzgg where id=%1").arg(id))));
    EXPECT_EQ(popup.memNr->document()->blockCount(), 4);
    EXPECT_TRUE(popup.memNr->isReadOnly());

    // Withdrawn in the editor: the next newest live notice comes up instead.
    save(1, id, title, text, false);
    EXPECT_EQ(scalar(QStringLiteral("select scbz from tzgg where id=%1").arg(id)), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz where cz='修改通知公告' and dyid='%1'").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(popupTitle(), QStringLiteral("春节放假通知"));
}

TEST_F(TzggEditTest, ANewNoticeIsLiveOrWithdrawnAsItsCheckBoxSays)
{
    const QString withdrawn = save(0, QString(), QStringLiteral("草稿"), QString(), false);
    EXPECT_EQ(scalar(QStringLiteral("select scbz from tzgg where id=%1").arg(withdrawn)), QStringLiteral("1"));
    EXPECT_EQ(popupTitle(), QStringLiteral("春节放假通知"));
    const QString live = save(0, QString(), QString(), QString(), true);  // no validation: an empty title is saved
    EXPECT_EQ(scalar(QStringLiteral("select scbz from tzgg where id=%1").arg(live)), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tzgg where id=%1 and bt is null").arg(live)), QStringLiteral("1"));
}

}  // namespace
