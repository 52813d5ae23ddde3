// The stocktake and transfer editors against centrald: what a save stores, what the stock becomes, the
// refusals, the numbers and the imports.
#include "stock/ufrmDbdEdit.h"
#include "forms/base/uDocNumber.h"
#include "stock/uStockDocSave.h"
#include "stock/ufrmPddEdit.h"
#include "tests/stock/StockFixture.h"

class StocktakeTest : public StockTest {};

TEST_F(StocktakeTest, SavedStocktakesMoveTheStockByGainAndLoss) {
    // C3001/C2406 holds 50 in warehouse 12 from the demo opening stock.
    struct Case {
        int book, counted, gain, loss;
    } cases[] = {{5, 5, 0, 0}, {5, 7, 2, 0}, {5, 2, 0, 3}};
    int stock = kc("12", "C3001", "C2406");
    ASSERT_EQ(stock, 50);
    auto f = OpenStockEditor<TfrmPddEdit>();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.book).arg(c.counted).toStdString());
        MessageRecorder boxes;
        addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", c.book}, {"sjsl", c.counted}});
        // Gain and loss are filled in as the line is added, before any save.
        EXPECT_EQ(f->tbldtl->FieldByName(u"pysl").AsInteger(), c.gain);
        EXPECT_EQ(f->tbldtl->FieldByName(u"pksl").AsInteger(), c.loss);
        // Every stocktake of the row is saved in the same editor, one after the other.
        f->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
        // Each save draws the day's next number, padded to three digits: 001, then 002, then 003.
        const QString number = QStringLiteral("PDD20261215%1").arg(++n, 3, 10, QChar(u'0'));
        EXPECT_EQ(scalar("select pysl || '/' || pksl || '/' || ckid from pddmx m join pdd h on h.id = m.pddid where h.bm = '" +
                         number + "'"),
                  QStringLiteral("%1/%2/12").arg(c.gain).arg(c.loss));
        // The expected stock runs 50, then 50, then 52, then 49 as each case's gain or loss is
        // applied.
        stock += c.gain - c.loss;
        EXPECT_EQ(kc("12", "C3001", "C2406"), stock);
        // After a save the editor is empty and dated again, ready for the next stocktake.
        EXPECT_TRUE(f->tbldtl->IsEmpty());
        EXPECT_EQ(f->edtRq->Date(), QDate(2026, 12, 15));
        expectStockOfFormula();
    }
    EXPECT_EQ(scalar("select count(*) from xtrz where cz = '新增盘点单' and did = '200'"), "3");
}

TEST_F(StocktakeTest, EditedStocktakeCountsItsSavedLossAndDeleteRestoresTheStock) {
    auto f = OpenStockEditor<TfrmPddEdit>();
    {
        MessageRecorder boxes;
        // Book 50 and counted 10 give a loss of 40, which takes the stock from 50 down to 10.
        addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 50}, {"sjsl", 10}});
        f->btnSaveClick();
        ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    ASSERT_EQ(kc("12", "C3001", "C2406"), 10);
    const QString id = scalar("select id from pdd where bm = 'PDD20261215001'");
    auto e = OpenStockEditor<TfrmPddEdit>(1, id);
    ASSERT_EQ(e->tbldtl->RecordCount(), 1);
    // Reopening in mode 1 brings the saved loss of 40 back in ysl, so a later change only needs
    // stock for the difference.
    EXPECT_EQ(e->tbldtl->FieldByName(u"ysl").AsInteger(), 40);
    {
        // A loss of 45 needs 5 beyond the 40 already taken: the 10 left cover it.
        MessageRecorder boxes;
        e->tbldtl->Edit();
        e->tbldtl->FieldByName(u"sjsl").SetInteger(5);
        e->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    EXPECT_EQ(kc("12", "C3001", "C2406"), 5);
    {
        // A loss beyond the stock is refused, except for the back office.
        MessageRecorder boxes;
        auto g = OpenStockEditor<TfrmPddEdit>();
        // Book 9 and counted 0 give a loss of 9, against the 5 that are left.
        addLine(*g, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 9}, {"sjsl", 0}});
        g->btnSaveClick();
        EXPECT_EQ(boxes.single().text, "产品编码:C3001 批号:C2406 库存数量不足\r\n");
        boxes.clear();
        // The global is raised only for the retry and lowered right after it, so later cases run
        // as an ordinary login.
        IsBackOffice = true;
        g->btnSaveClick();
        IsBackOffice = false;
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    expectStockOfFormula();
}

TEST_F(StocktakeTest, NumbersRunOnAfterADeletionAndStopAtTheLastOne) {
    // P3 belongs to dealer 201, so its 007 does not count toward dealer 200's sequence.
    exec("insert into pdd (id, did, rq, bm) values ('P1', '200', '2026-12-15 00:00:00', 'PDD20261215001'),"
         "('P2', '200', '2026-12-15 00:00:00', 'PDD20261215002'), ('P3', '201', '2026-12-15 00:00:00', 'PDD20261215007')");
    // Deleting 001 leaves 002 as the highest number, so the next number is drawn after the
    // maximum, not after the count of headers.
    exec("delete from pdd where id = 'P1'");
    auto f = OpenStockEditor<TfrmPddEdit>();
    {
        MessageRecorder boxes;
        addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 1}, {"sjsl", 1}});
        f->btnSaveClick();
    }
    EXPECT_EQ(scalar("select max(bm) from pdd where did = '200'"), "PDD20261215003");
    // 999 is the last three-digit number. The next draw would be 1000, which is refused, so the
    // count stays at P2, the 003 save and P9.
    exec("insert into pdd (id, did, rq, bm) values ('P9', '200', '2026-12-15 00:00:00', 'PDD20261215999')");
    MessageRecorder boxes;
    addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 1}, {"sjsl", 1}});
    f->btnSaveClick();
    EXPECT_EQ(boxes.single().text, DocNumberRefusal(1000));
    EXPECT_EQ(scalar("select count(*) from pdd where did = '200' and bm like 'PDD20261215%'"), "3");
}

// Two editors drawing one number at once: the one that sends second finds its number taken, draws again
// once and saves under the next; taken a second time, it shows the server's message and keeps its lines.
TEST_F(StocktakeTest, TwoEditorsSavingAtOnceGetDistinctNumbers) {
    // The destructor clears the global hook on every exit from the test, including an ASSERT that
    // returns early.
    struct Reset {
        ~Reset() { AfterDocNumberDrawn = nullptr; }
    } reset;
    auto first = OpenStockEditor<TfrmPddEdit>();
    auto second = OpenStockEditor<TfrmPddEdit>();
    addLine(*first, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 50}, {"sjsl", 51}});
    addLine(*second, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 50}, {"sjsl", 52}});
    MessageRecorder boxes;
    QStringList drawn;
    // The hook runs after every number is drawn. On the first draw only, it runs the second
    // editor's whole save, which draws the same 001 and commits it before the first editor sends.
    AfterDocNumberDrawn = [&](const DrawnNumber& d) {
        drawn << d.Number;
        if (drawn.size() != 1) return;
        second->btnSaveClick();  // the other editor draws the same number and saves first
    };
    first->btnSaveClick();
    // The draws are the first editor's 001, the second editor's 001, and the first editor's retry,
    // 002.
    EXPECT_EQ(drawn, (QStringList{"PDD20261215001", "PDD20261215001", "PDD20261215002"}));
    EXPECT_EQ(boxes.texts(), (QStringList{"保存成功", "保存成功"}));
    // The second editor's counted 52 holds 001, and the first editor's 51 holds 002.
    EXPECT_EQ(scalar("select group_concat(bm || ':' || m.sjsl, ',') from (select bm, sjsl from pdd h join pddmx m on "
                     "m.pddid = h.id where h.did = '200' and bm like 'PDD20261215%' order by bm) m"),
              "PDD20261215001:52,PDD20261215002:51");
    expectStockOfFormula();

    // Another save takes the number before each of the two tries: the second failure is the server's.
    AfterDocNumberDrawn = [&](const DrawnNumber& d) {
        // The hook writes a header under every drawn number, so both the try and the retry
        // collide. This is how 003 and 004 end up taken by the inserted X rows.
        exec(QStringLiteral("insert into pdd (id, did, rq, bm) values ('X%1', '200', '2026-12-15 00:00:00', '%1')").arg(d.Number));
    };
    boxes.clear();
    addLine(*first, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 50}, {"sjsl", 53}});
    first->btnSaveClick();
    // After the second collision there is exactly one box, the server's message, and it is not the
    // success text.
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_NE(boxes.texts().first(), QStringLiteral("保存成功"));
    // The line typed for this save stays in the editor, and nothing with counted 53 reaches the
    // tables.
    EXPECT_EQ(first->tbldtl->RecordCount(), 1);
    EXPECT_EQ(scalar("select count(*) from pddmx m join pdd h on h.id = m.pddid where m.sjsl = 53"), "0");
    EXPECT_EQ(scalar("select group_concat(bm, ',') from (select bm from pdd where did = '200' and id like 'X%' order by bm)"),
              "PDD20261215003,PDD20261215004");
}

TEST_F(StocktakeTest, BarcodeImportTakesGainOrLossPerRow) {
    auto f = OpenStockEditor<TfrmPddEdit>();
    // Each row holds a barcode, a gain and a loss. A gain g becomes book 0 and counted g, and a
    // loss l becomes book l and counted 0, as the checks on the two lines show.
    chooseFile(workbookOf({{"6903001000018", "3", ""}, {"6924010100016", "", "2"}, {"6903001000025", "1", ""}}));
    {
        MessageRecorder boxes;
        f->btnImport_txm->click();
        // The unknown barcode of row 3 is named; the others became lines.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_TRUE(boxes.boxes()[0].text.startsWith("第3行 条码6903001000025")) << boxes.boxes()[0].text.toStdString();
    }
    ASSERT_EQ(f->tbldtl->RecordCount(), 2);
    const std::vector<StockDocLine> lines = StockLinesOf(*f->tbldtl);
    EXPECT_EQ(QStringList({lines[0].cpbm, QString::number(lines[0].sl), QString::number(lines[0].sjsl),
                           QString::number(lines[0].pysl), lines[0].ckid}),
              QStringList({"C3001", "0", "3", "3", "12"}));
    EXPECT_EQ(QStringList({lines[1].cpbm, QString::number(lines[1].sl), QString::number(lines[1].sjsl),
                           QString::number(lines[1].pksl)}),
              QStringList({"K6001", "2", "0", "2"}));
    // A row with gain and loss both above 0 is refused and nothing of the file is loaded.
    chooseFile(workbookOf({{"6903001000018", "", "1"}, {"6924010100016", "1", "1"}}));
    MessageRecorder boxes;
    // The recorder answers yes to any question asked first. The refusal is the last box, and the
    // two lines loaded earlier stay as they were.
    boxes.answer({true});
    f->btnImport_txm->click();
    EXPECT_EQ(boxes.boxes().back().text, "盘盈数量 盘亏数量不能同时>0");
    EXPECT_EQ(f->tbldtl->RecordCount(), 2);
}

TEST_F(StocktakeTest, ImportRowLimit) {
    struct Case {
        int rows;
        bool refused;
    } cases[] = {{2001, false}, {2002, true}};
    for (const Case& c : cases) {
        auto f = OpenStockEditor<TfrmPddEdit>();
        chooseFile(workbookOf(std::vector<QStringList>(size_t(c.rows), QStringList{"6903001000018", "1", ""})));
        MessageRecorder boxes;
        f->btnImport_txm->click();
        if (c.refused) {
            EXPECT_EQ(boxes.single().text, "错误:最大行数2002>2000行");
            EXPECT_TRUE(f->tbldtl->IsEmpty());
        } else {
            EXPECT_TRUE(boxes.boxes().empty());
            EXPECT_EQ(f->tbldtl->RecordCount(), 2001);
        }
    }
}

class TransferTest : public StockTest {};

TEST_F(TransferTest, WarehouseKindsDecideWhatMayMove) {
    // A second device warehouse of dealer 200 allows the device-to-device case.
    exec("insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values "
         "('200QXCK2', '200', 'HZQX2', 'HZQX2', '杭州器械二仓', 0, '0', '0', 0, 0)");
    // A moved value of -1 marks the shortage case, whose line asks for 1000 and moves nothing.
    // Every other line asks for 2, and moved is what should leave the from warehouse and reach the
    // to warehouse.
    struct Case {
        const char *from, *to, *cpbm, *ph;
        QString text;
        int moved;
    } cases[] = {
        {"200QXCK", "200QXCK2", "K6001", "K2401", "保存成功", 2},
        {"12", "13", "C3001", "C2406", "保存成功", 2},
        {"200QXCK", "13", "K6001", "K2401", "器械仓库不能调拨", 0},
        {"12", "200QXCK", "C3001", "C2406", "器械仓库不能调拨", 0},
        {"12", "200JCKC", "C3001", "C2406", "代销库存不能调拨", 0},
        {"12", "", "C3001", "C2406", "第1行，调入仓库不能为空", 0},
        {"12", "13", "C3001", "C2406", "产品编码:C3001 批号:C2406 库存数量不足\r\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const int before = kc(c.from, c.cpbm, c.ph), beforeTo = kc(c.to, c.cpbm, c.ph);
        auto f = OpenStockEditor<TfrmDbdEdit>();
        MessageRecorder boxes;
        addLine(*f, {{"ckid", c.from}, {"ckid2", c.to}, {"cpbm", c.cpbm}, {"ph", c.ph}, {"sl", c.moved < 0 ? 1000 : 2}});
        f->btnSaveClick();
        EXPECT_EQ(boxes.single().text, c.text);
        const int moved = std::max(c.moved, 0);
        EXPECT_EQ(kc(c.from, c.cpbm, c.ph), before - moved);
        // An empty target warehouse has no stock to compare.
        if (*c.to) {
            EXPECT_EQ(kc(c.to, c.cpbm, c.ph), beforeTo + moved);
        }
        expectStockOfFormula();
    }
}

TEST_F(TransferTest, GroupBoxWarehousesFillLinesWithoutADefaultWarehouse) {
    // Clearing every default flag leaves DefaultCkId at "0", so the line must take both warehouses
    // from the two pickers above the grid.
    exec("update ck set mrbz = 0 where did = '200'");
    auto f = OpenStockEditor<TfrmDbdEdit>();
    ASSERT_EQ(f->DefaultCkId, "0");
    f->edtCk1->SetSID("12");
    f->edtCk1->SetMC("杭州主仓");
    f->edtCK2->SetSID("13");
    f->edtCK2->SetMC("杭州备用仓");
    MessageRecorder boxes;
    addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 4}});
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f->tbldtl->FieldByName(u"ckid").AsString() + "/" + f->tbldtl->FieldByName(u"ckid2").AsString(), "12/13");
    f->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(kc("13", "C3001", "C2406"), 4);
    // The editor is ready for the next transfer, dated by the server.
    EXPECT_EQ(f->edtRq->Date(), QDate(2026, 12, 15));
    boxes.clear();
    // The editor holds a new, unsaved document after the save, so print preview is refused.
    f->btnPrintPreviewClick();
    EXPECT_EQ(boxes.single().text, "先保存再打印");
}
