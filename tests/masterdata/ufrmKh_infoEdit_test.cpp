// The review-sheet editor against centrald: all 110 columns load and save back, the radio groups and check
// boxes by caption (其他： ticked again, a 是/否 field holding neither saved empty), the state kept, a missing
// sheet never saved, the close question and the wheel step.
#include "masterdata/ufrmKh_infoEdit.h"

#include "tests/masterdata/MasterdataFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// Every test logs in as the admin.
class KhInfoTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
    QString row(const char* id)
    {
        // Joins every sheet column of one review sheet with '|', showing NULL as '~' so an empty
        // string and NULL stay apart.
        QStringList columns;
        for (const SheetColumn& c : SheetColumns())
            columns << u"ifnull("_s + QString::fromLatin1(c.Column) + u", '~')"_s;
        return scalar(u"select "_s + columns.join(u" || '|' || "_s) + u" from dealer_info where id='"_s + QString::fromLatin1(id)
                      + u"'"_s);
    }
};

TEST_F(KhInfoTest, EverySheetColumnLoadsAndSavesBackByItsControl)
{
    // What is stored, and what the form reads back and saves.
    SheetValues stored, saved;
    QStringList sets;
    for (const SheetColumn& c : SheetColumns()) {
        const QString name = QString::fromLatin1(c.Column);
        // Text columns get a value containing a quote. Radio and check columns get their last
        // choice, so the stored text matches a control's caption.
        QString v = u"v'"_s + name;
        if (c.Kind == SheetControl::Radio || c.Kind == SheetControl::Check)
            v = QString::fromUtf8(c.Choices.back());
        stored[name] = v;
        saved[name] = v;
    }
    stored[u"DZSFYZ"_s] = u"不详"_s;  // neither 是 nor 否
    saved[u"DZSFYZ"_s].clear();
    // A line break in a text column must survive the load and the save.
    stored[u"QTBCSM"_s] = u"第一行\n第二行"_s;
    saved[u"QTBCSM"_s] = stored[u"QTBCSM"_s];
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        sets << it.key() + u" = '"_s + QString(it.value()).replace(u"'"_s, u"''"_s) + u"'"_s;
    exec(u"update dealer_info set "_s + sets.join(u", "_s) + u" where id='4'"_s);

    TfrmKh_infoEdit e;
    e.SheetId = u"4"_s;
    e.LoadSheet();
    // A radio group holding a value that matches none of its captions reads back empty.
    EXPECT_EQ(e.ReadValues(), saved);
    ASSERT_NE(e.Choice(u"JXSLY"_s, u"其他："_s), nullptr);
    EXPECT_TRUE(e.Choice(u"JXSLY"_s, u"其他："_s)->isChecked());
    EXPECT_FALSE(e.Choice(u"DZSFYZ"_s, u"是"_s)->isChecked());
    EXPECT_FALSE(e.Choice(u"DZSFYZ"_s, u"否"_s)->isChecked());
    EXPECT_TRUE(e.Choice(u"SQCPLX3"_s, u"关节"_s)->isChecked());

    MessageRecorder boxes;
    e.btnSaveAllClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    QStringList expected;
    for (const SheetColumn& c : SheetColumns())
        expected << saved.value(QString::fromLatin1(c.Column));
    // The emptied radio group is the value that is expected empty, and it is saved as NULL, which
    // the row shows as '~'.
    expected.replace(expected.indexOf(QString()), u"~"_s);  // the emptied radio group
    EXPECT_EQ(row("4"), expected.join(u'|'));
    EXPECT_EQ(scalar("select zt from dealer_info where id='4'"), u"2"_s);  // a submitted sheet stays submitted
    EXPECT_EQ(scalar("select dyid || '/' || ifnull(bmc, '') from xtrz where cz='录入评审表'"), u"4/"_s);

    // Unticking a check box stores it empty.
    static_cast<QAbstractButton*>(e.Editor(u"SQCPLX3"_s))->setChecked(false);
    e.btnSaveAllClick();
    EXPECT_EQ(scalar("select ifnull(sqcplx3, '~') from dealer_info where id='4'"), u"~"_s);
}

TEST_F(KhInfoTest, AMissingSheetIsNeverSavedAndClosingAsksFirst)
{
    TfrmKh_infoEdit e;
    e.SheetId = u"9999"_s;
    MessageRecorder boxes;
    // Sheet 9999 does not exist. Loading and saving each show the not-found message, and no log
    // entry is written.
    e.LoadSheet();
    e.btnSaveAllClick();
    EXPECT_EQ(boxes.texts(), (QStringList{u" 没有找到要修改的记录 "_s, u" 没有找到要修改的记录 "_s}));
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='录入评审表'"), u"0"_s);

    boxes.clear();
    e.show();
    // A no to the exit question keeps the form open, and a yes closes it.
    boxes.answer({false});
    e.btnExitClick();
    EXPECT_TRUE(e.isVisible());
    boxes.answer({true});
    e.btnExitClick();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(boxes.texts(), (QStringList{u" 没有找到要修改的记录 "_s, u"请先点“保存”后再退出，是否确认？"_s,
                                          u"请先点“保存”后再退出，是否确认？"_s}));
}

TEST_F(KhInfoTest, EachWheelNotchMovesTheSheetTenPixels)
{
    TfrmKh_infoEdit e;
    e.SheetId = u"4"_s;
    // The window is kept small so the scroll area has more than 100 pixels of range.
    e.resize(600, 400);
    {
        MessageRecorder boxes;
        e.show();
    }
    QScrollBar* bar = e.ScrollBox1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    QWidget* inside = e.Editor(u"MC"_s);
    quint64 time = 1000;
    const auto turn = [&](QWidget* target, int delta) {
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Each event is stamped 40 ms after the previous one.
        wheel.setTimestamp(time += 40);
        QApplication::sendEvent(target, &wheel);
    };
    struct Case {
        QWidget* target;
        int delta;
        int value;
    } cases[] = {{inside, -120, 10}, {inside, -120, 20}, {e.btnSaveAll, -120, 30}, {inside, 120, 20}};
    for (const Case& c : cases) {
        turn(c.target, c.delta);
        EXPECT_EQ(bar->value(), c.value);
    }
    MessageRecorder boxes;
    // Closing asks the exit question, so a yes is queued first.
    boxes.answer({true});
    e.close();
}

}  // namespace
