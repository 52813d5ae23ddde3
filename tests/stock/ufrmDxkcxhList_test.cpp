// The consumption entry of JXS02 and the consumption reports against centrald: one row per month, a new
// document with its month fixed, the edit and delete rules, the void of a whole document with its window,
// its red row and the stock it gives back, the undo on the day of the void only.
#include "forms/base/uFrameRegistry.h"
#include "stock/ufrmDXXHmxb.h"
#include "stock/ufrmDxkcxhList.h"
#include "tests/stock/StockFixture.h"

#include <QDialog>
#include <QSpinBox>

class DxkcxhTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        ResetSession();
        login("JXS02", "999", "jxs2002");
        // The goods-out editor lives in another folder: a stand-in notes how it is opened.
        RegisterDocumentEditor("TfrmFhdEdit", [this](int lx, int mode, const QString& id) {
            QDialog d;
            auto* nd = new QSpinBox(&d);
            nd->setObjectName("edtDxnd");
            nd->setRange(2000, 3000);
            auto* yf = new QSpinBox(&d);
            yf->setObjectName("edtDxyf");
            PrepareDocumentEditor(d);
            opened << QStringLiteral("%1/%2/%3/%4-%5%6").arg(lx).arg(mode).arg(id).arg(nd->value()).arg(yf->value())
                          .arg(nd->isEnabled() ? "" : " locked");
        });
    }
    void setClock(const QDateTime& at) {
        server->server().clock().set(at, central::Clock::Mode::Frozen);
        RefreshServerTime();
    }

    // The demo consumption document 20307 (B2001/B2405 1 from 201JCKC) dated Day, reporting the month before.
    void dateDocument(const QDate& day) {
        const QDate before = day.addMonths(-1);
        exec(QStringLiteral("update fhd set rq = '%1 00:00:00', dxnd = %2, dxyf = %3 where id = '20307'")
                 .arg(day.toString(Qt::ISODate)).arg(before.year()).arg(before.month()));
    }

    QStringList act(std::unique_ptr<TfrmDxkcxhList>& page, int row, void (TfrmDxkcxhList::*handler)(),
                    std::initializer_list<bool> answers = {}) {
        page->QueryData();
        page->rsData->SetRecNo(row);
        MessageRecorder boxes;
        boxes.answer(answers);
        ((*page).*handler)();
        return boxes.texts();
    }
    int rowOf(TfrmDxkcxhList& page, const QString& id) {
        for (int r = 1; r <= page.rsData->RecordCount(); ++r) {
            page.rsData->SetRecNo(r);
            if (page.rsData->FieldByName(u"id").AsString() == id) return r;
        }
        return 0;
    }

    QStringList opened;
};

TEST_F(DxkcxhTest, EveryMonthHasARowAndAMonthWithoutDocumentOpensItFixed) {
    auto page = OpenList<TfrmDxkcxhList>();
    ASSERT_EQ(page->rsData->RecordCount(), 12);  // January to December 2026, the document reports November
    page->rsData->SetRecNo(1);
    EXPECT_EQ(page->rsData->FieldByName(u"yf").AsInteger(), 12);
    EXPECT_EQ(page->rsData->FieldByName(u"id").AsString(), "");
    EXPECT_EQ(rowOf(*page, "20307"), 2);
    EXPECT_EQ(act(page, 1, &TfrmDxkcxhList::btnEditClick), QStringList{});
    EXPECT_EQ(opened, QStringList{"6/0//2026-12 locked"});
    // The document dated the 1st is looked at only; neither it nor an empty month is deleted.
    EXPECT_EQ(act(page, 2, &TfrmDxkcxhList::btnEditClick), QStringList{"超过修改时限不能修改\r"});
    EXPECT_EQ(opened.last(), "6/2/20307/2000-0");
    EXPECT_EQ(act(page, 2, &TfrmDxkcxhList::btnDelClick), QStringList{"超过修改时限不能删除\r"});
    EXPECT_EQ(act(page, 1, &TfrmDxkcxhList::btnDelClick), QStringList{"超过修改时限不能删除\r"});
    EXPECT_EQ(act(page, 1, &TfrmDxkcxhList::btnChClick), QStringList{"该发货单没有销售确认,不能冲红"});
    EXPECT_EQ(act(page, 1, &TfrmDxkcxhList::btnCxchClick), QStringList{"不是红字发货单不能撤消"});
    // Its lines show below on a click, prices hidden, the consumption date and customer appended.
    page->rsData->SetRecNo(2);
    page->grdCellClick();
    EXPECT_EQ(page->rsMx->RecordCount(), 1);
    EXPECT_FALSE(page->grdmx->Columns()[size_t(page->grdmx->ColumnOfField(u"SSJG"))].Visible);
    EXPECT_EQ(page->grdmx->Columns().back().Title, "客户名称");
    // A span whose start lies after its end has no month.
    page->edtYf1->setValue(12);
    page->edtYf2->setValue(11);
    page->QueryData();
    EXPECT_EQ(page->rsData->RecordCount(), 0);
}

TEST_F(DxkcxhTest, DeleteOnTheDocumentsOwnDay) {
    setClock(QDateTime(QDate(2026, 12, 1), QTime(15, 0)));
    auto page = OpenList<TfrmDxkcxhList>();
    const int row = rowOf(*page, "20307");
    EXPECT_EQ(act(page, row, &TfrmDxkcxhList::btnDelClick, {true}), QStringList{"确认要删除该单据吗？"});
    EXPECT_EQ(scalar("select count(*) from fhd where id = '20307'") + scalar("select count(*) from fhdmx where fhdid = '20307'"), "00");
    EXPECT_EQ(scalar("select count(*) from xtrz where cz = '删除发货单'"), "1");
    expectStockOfFormula("201");
}

TEST_F(DxkcxhTest, VoidInsideTheMonthGivesAStockBackRedRowThatIsUndoneOnlyThatDay) {
    dateDocument(QDate(2025, 3, 2));
    setClock(QDateTime(QDate(2025, 3, 28), QTime(9, 0)));
    auto page = OpenList<TfrmDxkcxhList>();
    EXPECT_EQ(act(page, rowOf(*page, "20307"), &TfrmDxkcxhList::btnChClick),
              QStringList{"2月请在24日及之前，其他月份请在27日及之前作废"});
    setClock(QDateTime(QDate(2025, 3, 27), QTime(9, 0)));
    const int before = kc("201JCKC", "B2001", "B2405", "201");
    EXPECT_EQ(act(page, rowOf(*page, "20307"), &TfrmDxkcxhList::btnChClick, {true}), (QStringList{"是否确认冲红？", "冲红成功"}));
    const QString red = scalar("select id from fhd where chfhdid = '20307'");
    ASSERT_FALSE(red.isEmpty());
    EXPECT_EQ(kc("201JCKC", "B2001", "B2405", "201"), before + 1);
    expectStockOfFormula("201");
    // Both rows are listed, the red one in red; neither is voided again.
    page->QueryData();
    const int redRow = rowOf(*page, red);
    ASSERT_GT(redRow, 0);
    EXPECT_EQ(page->grd->model()->index(redRow - 1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(page->grd->model()->index(rowOf(*page, "20307") - 1, 0).data(Qt::ForegroundRole).value<QColor>().isValid());
    EXPECT_EQ(act(page, redRow, &TfrmDxkcxhList::btnChClick), QStringList{"不能对红字发货单进行冲红"});
    EXPECT_EQ(act(page, rowOf(*page, "20307"), &TfrmDxkcxhList::btnChClick),
              QStringList{"该发货单已经被冲红，冲红单号为:" + scalar("select bm from fhd where id = '" + red + "'")});
    EXPECT_EQ(act(page, rowOf(*page, "20307"), &TfrmDxkcxhList::btnEditClick), QStringList{"超过修改时限不能修改\r已经被冲红，只能查看\r"});
    // The undo waits for nobody: the next day it is refused, on the day it takes the red document away.
    setClock(QDateTime(QDate(2025, 3, 28), QTime(9, 0)));
    EXPECT_EQ(act(page, rowOf(*page, red), &TfrmDxkcxhList::btnCxchClick), QStringList{"只能撤消当天数据"});
    setClock(QDateTime(QDate(2025, 3, 27), QTime(17, 0)));
    EXPECT_EQ(act(page, rowOf(*page, red), &TfrmDxkcxhList::btnCxchClick, {true}),
              (QStringList{"确认要撤消该红字发货单\r(同时撤消相关销售单与返库单)？", "撤消成功"}));
    EXPECT_EQ(scalar("select count(*) from fhd where chfhdid = '20307'"), "0");
    EXPECT_EQ(kc("201JCKC", "B2001", "B2405", "201"), before);
}

TEST_F(DxkcxhTest, ReportsListTheConsumptionLines) {
    exec("update fhd set qzckdh = 'QZ-7' where id = '20307'");
    auto own = std::make_unique<TfrmDXXHmxb>();
    own->initialize();
    own->edtRq1->ClearEditorValue();
    own->edtRq2->ClearEditorValue();
    own->QueryData();
    ASSERT_EQ(own->rsData->RecordCount(), 1);
    EXPECT_EQ(own->rsData->FieldByName(u"dxkhmc").AsString(), "宁波市第一医院");
    EXPECT_EQ(own->rsData->FieldByName(u"sjfhsl").AsInteger(), 1);
    EXPECT_EQ(own->rsData->FieldByName(u"qzckdh").AsString(), "QZ-7");
    own->edtCp->SetSID("S1001");
    own->QueryData();
    EXPECT_EQ(own->rsData->RecordCount(), 0);

    auto office = std::make_unique<TfrmJXS_DXXHmxb>();
    office->initialize();
    office->edtRq1->ClearEditorValue();
    office->edtRq2->ClearEditorValue();
    office->QueryData();
    EXPECT_EQ(office->rsData->RecordCount(), 1);
    EXPECT_EQ(office->rsData->FieldByName(u"dbm").AsString(), "JXS02");
    EXPECT_EQ(office->rsData->FieldByName(u"qzckdh").AsString(), "QZ-7");
    office->edtKh->SetSID("200");
    office->QueryData();
    EXPECT_EQ(office->rsData->RecordCount(), 0);
    // A line whose warehouse row is gone is not listed.
    exec("update fhdmx set ckid = 'NOCK' where fhdid = '20307'");
    own->edtCp->SetSID("");
    own->QueryData();
    EXPECT_EQ(own->rsData->RecordCount(), 0);
    // A double click opens the document read-only.
    exec("update fhdmx set ckid = '201JCKC' where fhdid = '20307'");
    own->QueryData();
    own->grdDblClick();
    EXPECT_EQ(opened, QStringList{"6/2/20307/2000-0"});
}
