// The document picker's columns per kind, number filter, loading rule and refusal; the date picker's
// buttons and double click.
#include "forms/base/ufrmSelectDate.h"
#include "forms/base/ufrmSelectDj.h"

#include "controls/RzEdit.h"
#include "tests/forms/base/ufrmSelectFixture.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

namespace {

using pickertest::Login;

// Shares the suite-wide centrald and the cached login of PickerTest; it adds no state of its own.
class DocumentPickerTest : public pickertest::PickerTest {};

// A field counts as shown only when the grid has a column bound to it and that column's Visible
// flag is set; a field with no column gives false instead of indexing with -1.
bool columnVisible(TfrmSelectDJ& p, const char* field)
{
    const int c = p.grd->ColumnOfField(QString::fromLatin1(field));
    return c >= 0 && p.grd->Columns()[size_t(c)].Visible;
}

// One picker is reused across the three kinds, so each LoadData must both show and hide the extra
// columns; a false case after the true one catches columns left visible by the previous load.
TEST_F(DocumentPickerTest, ExtraColumnsOnlyForShipments) {
    LoginAs(Login::Dealer);
    TfrmSelectDJ p;
    p.SqlText = QStringLiteral("select bm, mc from dealer where flbz=0 order by bm");
    struct Case {
        const char* kind;
        bool extra;
    } cases[] = {{"发货单", true}, {"采购退货单", false}, {"收货单", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        p.KindCaption = QString::fromUtf8(c.kind);
        p.LoadData();
        // The title is rebuilt from KindCaption on every LoadData, so it follows the kind set just
        // before.
        EXPECT_EQ(p.windowTitle(), QStringLiteral("选择") + p.KindCaption);
        // The four extra fields are checked both ways: visible for the first kind, hidden for the
        // other two, while BM and RQ stay visible for every kind.
        for (const char* field : {"ZXDH", "XSDBM", "DDBM", "QZCKDH"})
            EXPECT_EQ(columnVisible(p, field), c.extra) << field;
        EXPECT_TRUE(columnVisible(p, "BM"));
        EXPECT_TRUE(columnVisible(p, "RQ"));
    }
}

// One sequence on one picker: the first show loads, a second show queries nothing, NeedLoad forces
// the new SqlText, the number edit narrows the rows, OK refuses an empty set, and clearing the
// filter and reloading lets OK accept.
TEST_F(DocumentPickerTest, LoadsOnceUntilAskedFiltersByNumberAndRefusesNothing) {
    LoginAs(Login::Dealer);
    TfrmSelectDJ p;
    p.TableName = QStringLiteral("dealer");
    p.KindCaption = QStringLiteral("采购退货单");
    p.SqlText = QStringLiteral("select bm, mc from dealer where bm in ('0', '1') order by bm");
    p.FormShow();
    // Column reads rows in dataset order, so the query's order by bm fixes the expected order.
    EXPECT_EQ(Column(p.rsData, "bm"), (QStringList{"0", "1"}));

    p.SqlText = QStringLiteral("select bm, mc from dealer where bm like 'JXS0%' order by bm");
    // Requests counts the server's log lines; an unchanged count proves the second FormShow sent
    // nothing, not merely that the rows looked alike.
    const qsizetype before = Requests();
    p.FormShow();  // NeedLoad was cleared: the rows stay
    EXPECT_EQ(Requests(), before);
    p.NeedLoad = true;
    p.FormShow();
    EXPECT_EQ(Column(p.rsData, "bm"), (QStringList{"JXS01", "JXS02"}));

    // "s02" keeps only JXS02 because the match ignores case and may fall inside the code; one more
    // "9" makes "s029", which no row contains.
    QTest::keyClicks(p.edtBM, QStringLiteral("s02"));  // by key release, ignoring case like the grid filter
    EXPECT_EQ(Column(p.rsData, "bm"), QStringList{"JXS02"});
    QTest::keyClicks(p.edtBM, QStringLiteral("9"));
    EXPECT_TRUE(Column(p.rsData, "bm").isEmpty());

    // The recorder sees only boxes raised from here on; single() expects exactly one.
    MessageRecorder boxes;
    p.btnOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请选择采购退货单"));
    EXPECT_EQ(boxes.single().kind, ui::MessageKind::Error);
    EXPECT_NE(p.result(), QDialog::Accepted);

    p.edtBM->clear();
    // Clearing the edit alone does not refilter; a key release, here End, applies the empty text,
    // which lifts the filter and brings back both rows.
    QTest::keyClick(p.edtBM, Qt::Key_End);  // an empty number removes the filter
    EXPECT_EQ(Column(p.rsData, "bm").size(), 2);
    p.btnReload->click();
    // After the reload the current row is the first, so the accepted pick is JXS01.
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.rsData.FieldByName(u"bm").AsString(), QStringLiteral("JXS01"));
}

// The date picker needs no server, only a Qt application.
TEST(DatePicker, OkCancelAndDoubleClick) {
    EnsureQtApp();
    TfrmSelectDate p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择日期"));
    p.btnCancel->click();
    EXPECT_EQ(p.result(), QDialog::Rejected);
    p.btnOk->click();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    // The result is reset to Rejected first, so Accepted afterwards can only come from the
    // activated signal.
    p.setResult(QDialog::Rejected);
    p.cd->setSelectedDate(QDate(2026, 3, 9));
    // Emitting activated stands in for a double click; it must accept and keep the selected date.
    emit p.cd->activated(p.cd->selectedDate());
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.cd->selectedDate(), QDate(2026, 3, 9));
}

}  // namespace
