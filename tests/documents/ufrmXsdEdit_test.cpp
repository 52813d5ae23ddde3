// The sales-note editor against centrald: a note from a shipment with the shipment's sold quantities,
// confirmation columns and fees; a second note refused; a re-save keeping the lines' surgery quantities;
// a save the server refuses, then retried; the month-end rule on an injected server time.
#include "documents/ufrmXsdEdit.h"
#include "tests/documents/ufrmFhdEditFixture.h"

namespace {

class XsdEdit : public FhdEditFixture {
protected:
    void TearDown() override {
        note.reset();
        FhdEditFixture::TearDown();
    }

    // The server's clock on the given day of its current month (0: the 15th), at ten.
    void serverDay(int day) {
        RefreshServerTime();
        const QDate now = ServerTime.date();
        const QDate d(now.year(), now.month(), day > 0 ? day : 15);
        setClock(QDateTime(d, QTime(10, 0)));
    }

    TfrmXsdEdit& confirm(const QString& fhdId) {
        note = std::make_unique<TfrmXsdEdit>();
        note->PrepareFromShipment(fhdId);
        note->FormShow();
        return *note;
    }

    std::unique_ptr<TfrmXsdEdit> note;
};

TEST_F(XsdEdit, NoteFromAShipmentConfirmsItAndKeepsLinesOnResave) {
    login("WK01");
    serverDay(0);
    MessageRecorder boxes;
    TfrmXsdEdit& f = confirm("20301");
    EXPECT_EQ(f.Lx, 1);
    EXPECT_EQ(f.edtKh->SID(), "200");
    EXPECT_EQ(f.edtYY->SID(), "7001");
    EXPECT_FALSE(f.edtTXM->isVisibleTo(&f));
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 4);
    EXPECT_EQ(f.tblfy->RecordCount(), 3);
    f.edtssts->setText("2");
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    const QString id = f.VoucherId;
    EXPECT_EQ(f.Mode, 1);
    EXPECT_TRUE(f.btnSave->isEnabled());
    const QString bm = scalar("select bm from xsd where id='" + id + "'");
    EXPECT_TRUE(bm.startsWith("WK01-XSD" + ServerTime.toString("yyyyMMdd"))) << bm.toStdString();
    EXPECT_EQ(scalar("select xssl from fhdmx where id='20311'"), "4");
    EXPECT_EQ(scalar("select xsqrbz || '/' || xsdid || '/' || xsdbm || '/' || xsslsum || '/' || xsny from fhd where id='20301'"),
              "1/" + id + "/" + bm + "/4/" + ServerTime.toString("yyyyMM"));
    EXPECT_EQ(scalar("select count(*) from fhfy where fhdid='20301' and xsdid='" + id + "'"), "3");
    EXPECT_EQ(scalar("select slsum || '/' || ssts || '/' || lx || '/' || yyid from xsd where id='" + id + "'"), "4/2/1/7001");
    EXPECT_EQ(ReadConfig(QStringLiteral("fhdlx")), "0");

    // A surgery registration uses 3 of the line; saving the note again keeps the line, its id and that use.
    const QString line = scalar("select id from xsdmx where xsdid='" + id + "'");
    exec("update xsdmx set btsl=3 where id='" + line + "'");
    boxes.clear();
    f.edtBZ->setText(QStringLiteral("再次保存"));
    f.edtssts->clear();
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select group_concat(id || '/' || btsl || '/' || sl) from xsdmx where xsdid='" + id + "'"),
              line + "/3/4");
    EXPECT_EQ(scalar("select count(*) || '/' || coalesce(max(ssts), '-') || '/' || max(bz) from xsd where fhdid='20301'"),
              QStringLiteral("1/-/再次保存"));
    EXPECT_EQ(scalar("select xssl from fhdmx where id='20311'"), "4");

    // A second note for the shipment (nothing of it left to sell) is refused.
    boxes.clear();
    TfrmXsdEdit& second = confirm("20301");
    EXPECT_TRUE(second.tbldtl->IsEmpty());
    second.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"产品不能为空该发货单已经确认销售"});
    EXPECT_EQ(scalar("select count(*) from xsd where fhdid='20301'"), "1");
}

TEST_F(XsdEdit, SaveRefusedByTheServerCanBeRetried) {
    login("WK01");
    serverDay(0);
    data::Query narrow;
    // Too narrow for the remark typed first; the demo notes' longer remarks are cut to fit first.
    narrow.SQL << QStringLiteral("update xsd set bz = substr(bz, 1, 4) where length(bz) > 4")
               << QStringLiteral("alter table xsd modify (bz VARCHAR2(8))");
    WebDbTool->ExecSql(narrow);
    MessageRecorder boxes;
    TfrmXsdEdit& f = confirm("20301");
    f.edtBZ->setText(QStringLiteral("随订单发货的备注"));
    f.btnSaveClick();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(f.btnSave->isEnabled());
    EXPECT_EQ(scalar("select count(*) from xsd where fhdid='20301'"), "0");
    EXPECT_EQ(f.tbldtl->RecordCount(), 1);

    boxes.clear();
    f.edtBZ->setText(QStringLiteral("备注"));
    f.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select count(*) || '/' || max(bz) from xsd where fhdid='20301'"), QStringLiteral("1/备注"));
}

TEST_F(XsdEdit, MonthEndRuleUsesTheServerDateAndTheExemptCustomer) {
    login("WK01");
    struct Row {
        int dayFromEnd;  // 0 the last day of the month
        const char* exempt;
        bool saved;
    };
    for (const Row& r : {Row{0, "5769936", false}, Row{1, "5769936", false}, Row{1, "200", true}}) {
        SetUp();
        login("WK01");
        RefreshServerTime();
        const QDate now = ServerTime.date();
        const QDate last(now.year(), now.month(), now.daysInMonth());
        setClock(QDateTime(last.addDays(-r.dayFromEnd), QTime(10, 0)));
        InstallSettings s = Settings();
        s.MonthEndExemptCustomer = QString::fromLatin1(r.exempt);
        SetSettings(s);
        MessageRecorder boxes;
        TfrmXsdEdit& f = confirm("20301");
        f.btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{r.saved ? "保存成功" : "每月最后两天不能销售确认"}) << r.dayFromEnd << r.exempt;
        EXPECT_EQ(scalar("select count(*) from xsd where fhdid='20301'"), r.saved ? "1" : "0");
        note.reset();
        TearDown();
    }
    SetUp();
}

TEST_F(XsdEdit, ViewModeShowsTheNoteOfAnotherSeller) {
    login("JXS01");
    const QString fhd = [&] {
        MessageRecorder boxes;
        boxes.answer({false});
        TfrmFhdEdit& f = open(2);
        f.SetRadioIndex(1);
        f.edtlxClick();
        customer("7001", "YY01", "医院");
        addLine({"12", "C3001", "C2406", 1, "2029-05-31", "/"});
        f.btnSaveClick();
        return f.VoucherId;
    }();
    MessageRecorder boxes;
    TfrmXsdEdit& f = confirm(fhd);
    EXPECT_EQ(f.lblkh->text(), "医院");
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    // JXS01 is no outside warehouse: the number has no company code.
    EXPECT_TRUE(f.edtBm->text().startsWith("XSD"));
    TfrmXsdEdit view;
    view.Lx = 2;
    view.Mode = 2;
    view.VoucherId = f.VoucherId;
    view.FormShow();
    EXPECT_EQ(view.edtKh->SID(), "7001");
    EXPECT_EQ(view.edtKh->text(), scalar("select mc from yy where id='7001'"));
    EXPECT_EQ(view.tbldtl->RecordCount(), 1);
    EXPECT_FALSE(view.btnSave->isEnabled());
}

}  // namespace
