// Sales and purchase invoices against centrald: the checks of a save, the kind before the customer, red
// invoices, the note's invoice mark written with the invoice and kept for its own invoice only, and the
// lists' deletes.
#include "finance/ufrmCgFpEdit.h"
#include "finance/ufrmMoneyList.h"
#include "finance/ufrmXsFpEdit.h"
#include "tests/finance/MoneyFixture.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The fixture holds one editor at a time; open() replaces any previous one.
class XsFpTest : public MoneyTest {
protected:
    // Mode and InvoiceId are set before FormShow, because in mode 1 FormShow loads the invoice
    // under that id into the fields.
    TfrmXsFpEdit& open(uint8_t mode, const QString& id = {})
    {
        editor = std::make_unique<TfrmXsFpEdit>();
        editor->Mode = mode;
        editor->InvoiceId = id;
        editor->FormShow();
        return *editor;
    }
    // The customer's shown name is always the dealer 201 name, whatever key is given; the checks
    // go by the key.
    void fill(const QString& bm, const QString& customer, double je)
    {
        editor->edtBm->setText(bm);
        editor->edtKh->SetSID(customer);
        editor->edtKh->SetMC(u"宁波医疗科技有限公司"_s);
        editor->edtJe->SetValue(je);
    }
    // The editor is destroyed before MoneyTest's teardown ends the session.
    void TearDown() override
    {
        editor.reset();
        MoneyTest::TearDown();
    }
    std::unique_ptr<TfrmXsFpEdit> editor;
};

TEST_F(XsFpTest, SaveRefusesMissingValuesInOneWarningAndTakesANegativeAmount)
{
    struct Case {
        const char* name;
        bool date;
        QString bm, customer;
        double je;
        QString warning;  // empty: saved
    } cases[] = {
        {"all missing", false, {}, {}, 0, u"开票日期不能为空\n发票号码不能为空\n客户不能为空\n金额不能为空"_s},
        {"amount 0", true, u"F1"_s, u"201"_s, 0, u"金额不能为空"_s},
        {"no customer", true, u"F1"_s, {}, 10, u"客户不能为空"_s},
        {"red amount", true, u"F-100"_s, u"201"_s, -100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        open(0);
        fill(c.bm, c.customer, c.je);
        // Only the all-missing case clears the preset date.
        if (!c.date) editor->edtRq->ClearEditorValue();
        editor->btnSaveClick();
        // Missing values come in one box joined by \n, in the order date, number, customer,
        // amount.
        EXPECT_EQ(boxes.single().text, c.warning.isEmpty() ? u"保存成功"_s : c.warning);
        // For the all-missing case bm is empty, so this counts rows with an empty number and
        // expects none.
        EXPECT_EQ(scalar(u"select count(*) from xsfp where bm='%1'"_s.arg(c.bm)), c.warning.isEmpty() ? u"1"_s : u"0"_s);
    }
    // The negative amount is stored as given with hzbz 0, kind 1, no sales note and the logged-in
    // company 200.
    EXPECT_EQ(scalar(u"select je || '/' || lx || '/' || hzbz || '/' || coalesce(xsdid, '-') || '/' || did from xsfp "
                     u"where bm='F-100'"_s),
              u"-100/1/0/-/200"_s);
}

TEST_F(XsFpTest, AKindChangeEmptiesTheCustomerAndARedInvoiceHasARedTitle)
{
    open(0);
    fill(u"F2"_s, u"201"_s, 10);
    // Switching to kind 1 empties both the customer key and its shown text.
    editor->SetKindIndex(1);
    EXPECT_TRUE(editor->edtKh->SID().isEmpty());
    EXPECT_TRUE(editor->edtKh->text().isEmpty());
    // Red index 1 turns the title red and index 0 turns it back to black.
    editor->SetRedIndex(1);
    EXPECT_EQ(editor->lblTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    editor->SetRedIndex(0);
    EXPECT_EQ(editor->lblTitle->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(XsFpTest, AnEditedRedHospitalInvoiceLoadsWithoutClearingItsCustomerAndKeepsItsMarks)
{
    // A red (hzbz 1) hospital invoice (lx 2) with its customer name in dmc.
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz, dmc) values ('45801', 'R1', '2026-12-05 00:00:00', "
         u"'200', '7001', -50, 2, 1, '浙大附属第二医院')"_s);
    MessageRecorder boxes;
    // Loading sets the kind radio to hospital, yet the customer stays 7001 instead of being
    // emptied as a kind change does elsewhere.
    open(1, u"45801"_s);
    EXPECT_TRUE(editor->rbRed->isChecked());
    EXPECT_TRUE(editor->rbHospital->isChecked());
    EXPECT_EQ(editor->edtKh->SID(), u"7001"_s);
    EXPECT_EQ(editor->edtKh->text(), u"浙大附属第二医院"_s);
    editor->edtBm->setText(u"R1-2"_s);
    editor->btnSaveClick();
    EXPECT_EQ(boxes.single().text, u"保存成功"_s);
    EXPECT_EQ(scalar(u"select bm || '/' || hzbz || '/' || lx || '/' || did2 from xsfp where id='45801'"_s), u"R1-2/1/2/7001"_s);
    EXPECT_EQ(editor->edtBm->text(), u"R1-2"_s);  // mode 1 keeps what was saved
}

TEST_F(XsFpTest, AGoneInvoiceOpensEmptyAfterNotFound)
{
    MessageRecorder boxes;
    // An unknown id shows the not-found box, and the form stays empty.
    open(1, u"nope"_s);
    EXPECT_EQ(boxes.single().text, u"没有找到数据"_s);
    EXPECT_TRUE(editor->edtBm->text().isEmpty());
}

TEST_F(XsFpTest, ANoteInvoicedByAnotherInvoiceIsRefusedWhileItsOwnInvoiceSavesAgain)
{
    // Demo note 45011 carries invoice 45021.
    {
        MessageRecorder boxes;
        open(0);
        // Presets a new invoice for note 45011, which already carries invoice 45021, so the save
        // is refused and nothing is stored.
        editor->PresetSalesNote(2, u"7001"_s, u"浙大附属第二医院"_s, u"45011"_s, u"N"_s, 1180);
        editor->edtBm->setText(u"F3"_s);
        editor->btnSaveClick();
        EXPECT_EQ(boxes.single().text, u"已经开票"_s);
        EXPECT_EQ(scalar(u"select count(*) from xsfp where bm='F3'"_s), u"0"_s);
    }
    MessageRecorder boxes;
    // Reopening the note's own invoice loads 45011 into the note field. Saving it again is allowed
    // and rewrites the note's number, invoice id and operator.
    open(1, u"45021"_s);
    EXPECT_EQ(editor->edtxsd->SID(), u"45011"_s);
    editor->edtBm->setText(u"FP-NEW"_s);
    editor->btnSaveClick();
    EXPECT_EQ(boxes.single().text, u"保存成功"_s);
    EXPECT_EQ(scalar(u"select fphm || '/' || fpid || '/' || kprid from xsd where id='45011'"_s),
              u"FP-NEW/45021/"_s + OperatorId);
}

TEST_F(XsFpTest, DeletingAnInvoiceClearsOnlyAMarkThatIsItsOwn)
{
    // 45802 names note 45011, but the note's mark belongs to 45021; 45803 names no note.
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz, xsdid) values ('45802', 'OLD', '2026-12-05 00:00:00', "
         u"'200', '7001', 5, 2, 0, '45011')"_s);
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz) values ('45803', 'FREE', '2026-12-05 00:00:00', "
         u"'200', '201', 5, 1, 0)"_s);
    TfrmXsFpList list;
    list.initialize();
    const QString marked = u"select count(*) from xsd where fphm is not null"_s;
    const QString before = scalar(marked);
    for (const char* id : {"45802", "45803"}) {
        ASSERT_TRUE(list.rsData->Locate({u"id"_s}, {QString::fromLatin1(id)})) << id;
        MessageRecorder boxes;
        // Answers yes to the delete confirmation.
        boxes.answer({true});
        list.btnDelClick();
        EXPECT_EQ(boxes.single().text, u"确认要删除该发票？"_s);
        EXPECT_EQ(scalar(u"select count(*) from xsfp where id='%1'"_s.arg(QString::fromLatin1(id))), u"0"_s);
    }
    // Neither delete touched any note's mark, and 45011 still points at 45021.
    EXPECT_EQ(scalar(marked), before);
    EXPECT_EQ(scalar(u"select fpid from xsd where id='45011'"_s), u"45021"_s);
}

TEST_F(XsFpTest, TheListShowsBothKindsWithTheCustomerName)
{
    // Adds a hospital invoice so the list must show a hospital name next to the dealer invoice.
    // The rows are sorted because the list's order is not checked.
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz) values ('45804', 'H1', '2026-12-06 00:00:00', "
         u"'200', '7002', 7, 2, 0)"_s);
    TfrmXsFpList list;
    list.initialize();
    QStringList rows;
    for (list.rsData->First(); !list.rsData->Eof(); list.rsData->Next())
        rows << list.rsData->FieldByName(u"bm").AsString() + u'/' + list.rsData->FieldByName(u"dealermc").AsString();
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"FP2001001/宁波医疗科技有限公司"_s, u"H1/杭州市第一人民医院"_s}));
}

// A purchase invoice saved without choosing a supplier goes in under key 0, preset by FormShow.
TEST_F(MoneyTest, APurchaseInvoiceSavedWithoutAPickHasTheHeadOfficeAsSupplier)
{
    MessageRecorder boxes;
    TfrmCgFpEdit e;
    e.Mode = 0;
    e.FormShow();
    EXPECT_EQ(e.edtKh->SID(), u"0"_s);
    EXPECT_FALSE(e.edtKh->text().isEmpty());
    e.edtBm->setText(u"CG9"_s);
    e.edtJe->SetValue(120);
    e.btnSaveClick();
    EXPECT_EQ(boxes.single().text, u"保存成功"_s);
    EXPECT_EQ(scalar(u"select did2 || '/' || je from cgfp where bm='CG9'"_s), u"0/120"_s);
    // After a mode-0 save the form resets for the next invoice: number cleared, supplier preset
    // again.
    EXPECT_EQ(e.edtKh->SID(), u"0"_s);  // preset again for the next invoice
    EXPECT_TRUE(e.edtBm->text().isEmpty());
    TfrmCgFpList list;
    list.initialize();
    EXPECT_TRUE(list.rsData->Locate({u"bm"_s}, {u"CG9"_s}));
}

}  // namespace

#include "documents/ufrmWkXsdList.h"

namespace {

TEST_F(MoneyTest, ANoteInvoicedFromTheOutsideWarehouseListIsMarkedInTheSameRequest)
{
    // The session is restarted as the head office, so the invoice is stored under company 0.
    ResetSession();
    loginHeadOffice();
    TfrmWkXsdList page;
    page.initialize();
    ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {u"45001"_s}));
    // The log size is taken here so that only the requests of this save are counted.
    const qsizetype from = central->logLines().size();
    MessageRecorder boxes;
    // The editor opens in mode 0 with the note's dealer 200, the note id, its amount 2560 and the
    // day 2026-12-14 already filled.
    ModalScript script(Expect<TfrmXsFpEdit>([&](TfrmXsFpEdit& e) {
        EXPECT_EQ(e.Mode, 0);
        EXPECT_TRUE(e.rbDealer->isChecked());
        EXPECT_EQ(e.edtKh->SID(), u"200"_s);
        EXPECT_EQ(e.edtKh->text(), u"杭州医疗器械有限公司"_s);
        EXPECT_EQ(e.edtxsd->SID(), u"45001"_s);
        EXPECT_EQ(e.edtJe->Value(), 2560);
        EXPECT_EQ(e.edtRq->Date(), QDate(2026, 12, 14));
        e.edtBm->setText(u"FP-45001"_s);
        e.btnSaveClick();
        return int(QDialog::Accepted);
    }));
    page.btnKpClick();
    EXPECT_EQ(boxes.single().text, u"保存成功"_s);
    QStringList execs;
    const QStringList log = central->logLines();
    // Exactly one ExecSql request carries both the invoice insert and the note's mark.
    for (qsizetype i = from; i < log.size(); ++i)
        if (log[i].contains(u" mirovell ExecSql "_s)) execs << log[i];
    EXPECT_EQ(execs.size(), 1) << execs.join(u'\n').toStdString();
    const QString invoice = scalar(u"select id from xsfp where bm='FP-45001'"_s);
    EXPECT_EQ(scalar(u"select xsdid || '/' || lx || '/' || did || '/' || je from xsfp where id='%1'"_s.arg(invoice)),
              u"45001/1/0/2560"_s);
    EXPECT_EQ(scalar(u"select fphm || '/' || fpid || '/' || substr(kprq, 1, 10) || '/' || kprid from xsd where id='45001'"_s),
              u"FP-45001/"_s + invoice + u"/2026-12-14/"_s + OperatorId);
    ASSERT_TRUE(page.rsData->Locate({u"id"_s}, {u"45001"_s}));
    boxes.clear();
    // Once the note is marked, a second invoice for it is refused.
    page.btnKpClick();
    EXPECT_EQ(boxes.single().text, u"已经开票"_s);
}

}  // namespace
