/*
 * Reads return requests again and paints red ones. ReadReturnRequest fills Header and State from
 * one server call whose results 2 and 3 give the red and return numbers. DrawRedRequests colours
 * grid rows by hzbz, and ReadClosedMonths returns the company, its closed month and the stock
 * month.
 */
#include "documents/uThsqdRead.h"

#include "app/session/Session.h"
#include "server/uWebDbTool.h"

void ReadReturnRequest(const QString& Id, data::Query& Header, ThsqdState& State) {
    Header.Close();
    Header.SQL = ThsqdCurrentSql(Id);
    WebDbTool->OpenSql(Header);
    data::Query more;
    WebDbTool->SelectResult(2, more);
    // State is cleared first, so a request that is gone keeps the default Zt, Hzbz and Ztmc, while
    // RedNumber and ReturnNumber still come from results 2 and 3.
    State = {};
    State.RedNumber = more.Active() && !more.IsEmpty() ? more.FieldByName(u"bm").AsString() : QString();
    WebDbTool->SelectResult(3, more);
    State.ReturnNumber = more.Active() && !more.IsEmpty() ? more.FieldByName(u"bm").AsString() : QString();
    if (Header.IsEmpty()) return;
    State.Zt = int(Header.FieldByName(u"zt").AsInteger());
    State.Hzbz = int(Header.FieldByName(u"hzbz").AsInteger());
    State.Ztmc = Header.FieldByName(u"ztmc").AsString();
}

void DrawRedRequests(ui::DBGrid& Grid, data::DataSet& Rows) {
    Grid.SetRowColours([&Rows](int row) {
        ui::RowColours c;
        // hzbz is looked up on every paint, so a dataset without that column, or a row past its
        // end, gets default colours.
        const int f = Rows.FieldIndex(u"hzbz");
        if (f >= 0 && row < Rows.RecordCount() && data::valueToInt(Rows.ValueAt(row, f)) == 1) c.Text = Qt::red;
        return c;
    });
}

ClosedMonths ReadClosedMonths(const QString& Id) {
    data::Query q;
    q.SQL = ThsqdClosedMonthsSql(Id);
    WebDbTool->OpenSql(q);
    ClosedMonths m;
    if (!q.IsEmpty()) {
        m.CompanyId = q.FieldByName(u"id").AsString();
        m.Closed = int(q.FieldByName(u"jzny").AsInteger());
    }
    WebDbTool->SelectResult(2, q);
    if (q.Active() && !q.IsEmpty()) m.Stock = int(q.FieldByName(u"ny").AsInteger());
    return m;
}
