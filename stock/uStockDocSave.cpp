/*
 * Turns a stock document editor into a save. StockHeaderOf and StockLinesOf read the header and
 * the detail lines. SaveStockDocument composes one SQL batch of header, log line, lines and stock
 * request, and sends it with the save button disabled. An edit (Mode other than 0) sends the batch
 * once for Header as it stands. A new document goes through SaveNewDocument, which draws id and
 * number and asks the batch builder for the SQL under that drawing; the drawn id and number reach
 * Header only when both the send and the save report success.
 */
#include "stock/uStockDocSave.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"

// Field indexes are looked up by name for each row, so the detail table's column order does not
// matter, and rows are read by index without moving a cursor.
std::vector<StockDocLine> StockLinesOf(const data::DataSet& t)
{
    std::vector<StockDocLine> out;
    auto text = [&t](int row, QStringView f) {
        const int i = t.FieldIndex(f);
        return i < 0 ? QString() : t.StringAt(row, i);
    };
    auto value = [&t](int row, QStringView f) {
        const int i = t.FieldIndex(f);
        return i < 0 ? data::Value{} : t.ValueAt(row, i);
    };
    for (int r = 0; r < t.RecordCount(); ++r) {
        StockDocLine l;
        l.ckid = text(r, u"ckid");
        l.ckid2 = text(r, u"ckid2");
        l.cpbm = text(r, u"cpbm");
        l.ph = text(r, u"ph");
        l.xlh = text(r, u"xlh");
        l.txm = text(r, u"txm");
        l.scrq = text(r, u"scrq");
        l.yxq = text(r, u"yxq");
        l.fhzbid = text(r, u"fhzbid");
        l.sl = int(data::valueToInt(value(r, u"sl")));
        l.sjsl = int(data::valueToInt(value(r, u"sjsl")));
        l.pysl = int(data::valueToInt(value(r, u"pysl")));
        l.pksl = int(data::valueToInt(value(r, u"pksl")));
        l.jg = data::valueToDouble(value(r, u"jg"));
        l.ssjg = data::valueToDouble(value(r, u"ssjg"));
        out.push_back(l);
    }
    return out;
}

StockDocHeader StockHeaderOf(const TfrmBaseVouch& Editor)
{
    return {Editor.VoucherId, Editor.edtBm->text(), Editor.edtRq->Date(), Editor.edtBZ->text(), DealerId, OperatorId};
}

bool SaveStockDocument(QWidget* SaveButton, const StockDocKind& Kind, int Mode, StockDocHeader& Header,
                       const std::vector<StockDocLine>& Lines, bool LogNumber)
{
    // Builds from the header it is given rather than from Header, so a new document's batch can
    // carry the drawn id and number while Header is still unchanged; the stock request always uses
    // Header's dealer.
    auto batch = [&](const StockDocHeader& head) {
        data::Query q;
        q.SQL = StockHeaderSaveSql(Kind, head, Mode);
        // The log text is 新增 or 修改 followed by the kind's name; the number goes into the log only
        // when LogNumber is set.
        AddSysLog(q, (Mode == 0 ? QStringLiteral("新增") : QStringLiteral("修改")) + Kind.Name, head.Id,
                  LogNumber ? head.Number : QString(), Kind.Table);
        q.SQL << StockLinesSaveSql(Kind, head, Lines);
        AddStockRequest(q, Header.DealerId);
        return q.SQL;
    };
    data::Query q;
    if (Mode != 0) {
        q.SQL = batch(Header);
        return SaveBatch(SaveButton, [&] { WebDbTool->ExecSql(q); });
    }
    // saved holds SaveNewDocument's own result and sent holds SaveBatch's; both must be true
    // before Header takes the drawn values, so a refused or failed new save leaves Header
    // untouched.
    bool saved = false;
    DrawnNumber drawn;
    const bool sent = SaveBatch(SaveButton, [&] {
        saved = SaveNewDocument(*WebDbTool, q, StockNumberRule(Kind, Header.DealerId, Header.Date),
                                [&](const DrawnNumber& d) {
                                    // A copy, so Header keeps its id and number until the save is
                                    // known to have succeeded.
                                    StockDocHeader head = Header;
                                    head.Id = d.Id;
                                    head.Number = d.Number;
                                    return batch(head);
                                },
                                drawn);
    });
    if (!sent || !saved) return false;
    Header.Id = drawn.Id;
    Header.Number = drawn.Number;
    return true;
}
