// The sales-confirmation lists against centrald: the own notes' edit window and invoice request, the
// outside warehouses' notes with their invoice cancelled, and the sales-confirmed shipments of the outside
// warehouses by confirmation date and review mark.
#include "documents/ufrmKhCkFhd_XsList.h"
#include "documents/ufrmWkXsdList.h"
#include "documents/ufrmXsdEdit.h"
#include "documents/ufrmXsqrdList.h"
#include "tests/documents/ufrmFhdEditFixture.h"
#include "tests/support/ModalScript.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Adds its own scalar and exec, which run SQL on the server's mirovell database, so the notes
// seeded below reach the lists without going through the client.
class XsqrdList : public FhdEditFixture {
protected:
    QString scalar(const QString& sql) { return server->scalar(u"mirovell"_s, sql); }
    void exec(const QString& sql) { server->exec(u"mirovell"_s, sql); }
    // A note of WK01 to JXS01 on the given day, with one line of 2 at 100.
    void note(const QString& id, const QDate& day, int fpsqzt = 0)
    {
        // The header is numbered by prefixing N to the id (45901 gives N45901), dated at midnight
        // of the given day, and carries fpsqzt as given, so a test can seed a note whose invoice
        // is already requested.
        exec(u"insert into xsd (id, bm, lx, rq, did, did2, hzbz, fpsqzt) values ('%1', 'N%1', 1, '%2 00:00:00', '100', "
             u"'200', 0, %3)"_s.arg(id, day.toString(u"yyyy-MM-dd"_s)).arg(fpsqzt));
        // The single line's id is the note id with m appended (45901m): a quantity of 2 of S1001
        // at 100.
        exec(u"insert into xsdmx (id, xsdid, did, did2, cpbm, sl, ssjg) values ('%1m', '%1', '100', '200', 'S1001', 2, "
             u"100)"_s.arg(id));
    }
    // The mode the sales-note editor was opened with (-1: not opened).
    int editMode(TfrmXsqrdList& page)
    {
        // Stays -1 when btnEditClick shows no dialog, so a refused edit is told apart from a view.
        int mode = -1;
        // The scripted dialog is cast to TfrmXsdEdit because btnEditClick is expected to open the
        // sales-note editor; its Mode is read and the dialog rejected, so nothing is saved.
        ModalScript script([&](QDialog& d) {
            mode = static_cast<TfrmXsdEdit&>(d).Mode;
            return int(QDialog::Rejected);
        });
        page.btnEditClick();
        return mode;
    }
};

TEST_F(XsqrdList, AnOutsideWarehouseEditsOnlyTodaysNotesAndNoRequestedOne)
{
    login(u"WK01"_s);
    RefreshServerTime();
    // Yesterday is taken from the server's date, not the local one, because the edit time limit is
    // judged against the server.
    const QDate today = ServerTime.date(), yesterday = today.addDays(-1);
    // Three notes cover the rule grid: yesterday unrequested, yesterday requested, today
    // requested; 45001 is a demo note that is editable.
    note(u"45901"_s, yesterday);
    note(u"45902"_s, yesterday, 1);
    note(u"45903"_s, today, 1);
    TfrmXsqrdList page;
    page.initialize();
    // The start date is moved back a day so the query also lists yesterday's notes.
    page.edtRq1->SetDate(yesterday);
    page.btnQryClick();
    const struct {
        const char* id;
        int mode;
        QString warning;
    } cases[] = {
        {"45001", 1, {}},
        {"45901", 2, u"超过修改时限不能修改"_s},
        {"45902", 2, u"超过修改时限不能修改\r\n已经申请开票，不能修改"_s},
        {"45903", 2, u"已经申请开票，不能修改"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Locate makes the row current; btnEditClick acts on the current row.
        ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {QString::fromLatin1(c.id)}));
        MessageRecorder boxes;
        EXPECT_EQ(editMode(page), c.mode);
        // An empty warning means no box at all, not an empty one.
        EXPECT_EQ(boxes.texts(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
    }
    EXPECT_FALSE(page.btnNew->isVisibleTo(&page));
    EXPECT_FALSE(page.btnDel->isVisibleTo(&page));
}

TEST_F(XsqrdList, AnInvoiceIsRequestedOnceAndNotForAnInvoicedNote)
{
    login(u"WK01"_s);
    TfrmXsqrdList page;
    page.initialize();
    // Counts the log rows for the request on 45001; the count has to stay at 1 after the refused
    // attempts below.
    const QString logged = u"select count(*) from xtrz where cz='销售单申请开票' and dyid='45001'"_s;
    ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {u"45001"_s}));
    {
        MessageRecorder boxes;
        // Answers yes to the single confirmation question.
        boxes.answer({true});
        page.BtnOKClick();
        EXPECT_EQ(boxes.single().text, u"确认要申请开票吗？"_s);
    }
    EXPECT_EQ(scalar(u"select fpsqzt from xsd where id='45001'"_s), u"1"_s);
    EXPECT_EQ(scalar(logged), u"1"_s);
    // A second request on 45001 and a request on the invoiced demo note 45011 are each refused
    // with one warning, without asking for confirmation.
    for (const auto& [id, warning] : {std::pair{u"45001"_s, u"已经申请开票"_s}, std::pair{u"45011"_s, u"已经开票"_s}}) {
        ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {id}));
        MessageRecorder boxes;
        page.BtnOKClick();
        EXPECT_EQ(boxes.single().text, warning);
    }
    EXPECT_EQ(scalar(logged), u"1"_s);
}

TEST_F(XsqrdList, CancellingInvoicesOfTwoNotesInARowTouchesEachNoteOnce)
{
    // Gives 45001 an invoice, so both demo notes are invoiced before any cancelling.
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz, xsdid) values ('45911', 'FPX', '2026-12-01 00:00:00', "
         u"'100', '200', 2560, 1, 0, '45001')"_s);
    exec(u"update xsd set fpid='45911', fphm='FPX', kprid='1' where id='45001'"_s);
    login(u"0"_s);
    TfrmWkXsdList page;
    page.initialize();
    // Checks a filter, queries again and counts how many of the two notes are listed; each Locate
    // adds 0 or 1.
    const auto count = [&](QRadioButton* filter) {
        filter->setChecked(true);
        page.btnQryClick();
        int n = 0;
        for (const char* id : {"45001", "45011"}) n += page.rsData->Locate({u"id"_s}, {QString::fromLatin1(id)});
        return n;
    };
    EXPECT_EQ(count(page.edtYkp), 2);
    EXPECT_EQ(count(page.edtWkp), 0);
    EXPECT_EQ(count(page.edtAll), 2);
    // The ids ordered, each paired with its fpid or '-', so one string shows both notes after each
    // cancellation.
    const QString state = u"select group_concat(id || ':' || coalesce(fpid, '-'), ' ') from (select id, fpid from xsd "
                          u"where id in ('45001', '45011') order by id)"_s;
    // Cancelling 45011 first must leave 45001's invoice in place; only the second step clears it.
    for (const auto& [id, after] : {std::pair{u"45011"_s, u"45001:45911 45011:-"_s}, std::pair{u"45001"_s, u"45001:- 45011:-"_s}}) {
        ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {id}));
        MessageRecorder boxes;
        boxes.answer({true});
        page.btnCxkpClick();
        EXPECT_EQ(boxes.single().text, u"是否取消开票价？"_s);
        EXPECT_EQ(scalar(state), after);
    }
    // Both invoice rows are deleted along with the links.
    EXPECT_EQ(scalar(u"select count(*) from xsfp where id in ('45911', '45021')"_s), u"0"_s);
    ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {u"45001"_s}));
    MessageRecorder boxes;
    // A third cancel on 45001 finds no invoice and warns without asking.
    page.btnCxkpClick();
    EXPECT_EQ(boxes.single().text, u"没有开票"_s);
}

TEST_F(XsqrdList, ConfirmedShipmentsOfOutsideWarehousesByConfirmationDateAndReview)
{
    // A shipment dated Dec 3 and sales-confirmed on Dec 5 at ten.
    exec(u"insert into fhd (id, bm, lx, rq, did, did2, xsqrbz, xsqrsj) values ('45921', 'WK-F1', 1, '2026-12-03 00:00:00', "
         u"'100', '200', 1, '2026-12-05 10:00:00')"_s);
    // 3 shipped and 1 returned at 10 each: (3-1)*10 = 20 is the expected jehj.
    exec(u"insert into fhdmx (id, fhdid, did, did2, xh, cpbm, sl, fksl, ssjg) values ('45922', '45921', '100', '200', 1, "
         u"'S1001', 3, 1, 10)"_s);
    login(u"0"_s);
    TfrmKhCkFhd_XsList confirmed;
    confirmed.initialize();
    confirmed.edtRq1->SetDate(QDate(2026, 12, 1));
    confirmed.edtRq2->SetDate(QDate(2026, 12, 31));
    ASSERT_TRUE(confirmed.rsData->Locate({u"id"_s}, {u"45921"_s}));
    EXPECT_EQ(confirmed.rsData->FieldByName(u"jehj").AsFloat(), 20);  // net of the returned unit
    // bm2 puts a code of the sending company in front of the shipment number, giving WK01-WK-F1.
    EXPECT_EQ(confirmed.rsData->FieldByName(u"bm2").AsString(), u"WK01-WK-F1"_s);
    confirmed.LoadLines();
    EXPECT_EQ(confirmed.rsmx->RecordCount(), 1);
    confirmed.edtqrsj1->SetDate(QDate(2026, 12, 6));  // every date change queries again
    // A start of Dec 6 excludes the Dec 5 confirmation.
    EXPECT_FALSE(confirmed.rsData->Locate({u"id"_s}, {u"45921"_s}));
    confirmed.edtqrsj1->SetDate(QDate(2026, 12, 5));
    // With both bounds on Dec 5 the shipment is listed, so the end bound covers the whole day,
    // including 10:00.
    confirmed.edtqrsj2->SetDate(QDate(2026, 12, 5));
    EXPECT_TRUE(confirmed.rsData->Locate({u"id"_s}, {u"45921"_s}));

    TfrmWkFhdSh review;
    review.initialize();
    review.edtRq1->SetDate(QDate(2026, 12, 1));
    review.edtRq2->SetDate(QDate(2026, 12, 31));
    ASSERT_TRUE(review.rsData->Locate({u"id"_s}, {u"45921"_s}));
    {
        MessageRecorder boxes;
        boxes.answer({true});
        // Approve asks first and then reports success, hence two boxes in that order.
        review.Approve();
        EXPECT_EQ(boxes.texts(), (QStringList{u"确实要审核该发货单？"_s, u"审核成功"_s}));
    }
    EXPECT_EQ(scalar(u"select shrid from fhd where id='45921'"_s), OperatorId);
    // Once reviewed, the shipment leaves the not-reviewed filter and appears under reviewed.
    review.rbNotReviewed->click();
    EXPECT_FALSE(review.rsData->Locate({u"id"_s}, {u"45921"_s}));
    review.rbReviewed->click();
    EXPECT_TRUE(review.rsData->Locate({u"id"_s}, {u"45921"_s}));
}

}  // namespace
