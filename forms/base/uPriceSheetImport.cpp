/*
 * Imports a two-column price sheet. ReadPriceSheet turns the first sheet into code and price rows,
 * and PriceRowErrors refuses unknown or repeated codes. PriceImportSql builds every statement.
 * RunPriceSheetImport runs these steps in order, between the user's question, the file dialog and
 * one database request. Messages count sheet rows from 1, so zero-based data row i is reported as
 * row i + 2.
 */
#include "forms/base/uPriceSheetImport.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString RowText(int SheetRow, const QString& Reason)
{
    // For example, sheet row 5 with reason X gives 第5行X.
    return u"第"_s + QString::number(SheetRow) + u"行"_s + Reason;
}

}  // namespace

PriceSheetRead ReadPriceSheet(const workbook::Sheet& Sheet)
{
    PriceSheetRead read;
    // Row 0 is the header, so the data rows are 1..last.
    const int last = Sheet.LastRow();
    // ImportLimitError gives an empty text when last is within the limit. Any other text becomes
    // the error, and no row is read.
    const QString tooLarge = ImportLimitError(last, kPriceSheetRowLimit);
    if (!tooLarge.isEmpty()) {
        read.Error = tooLarge;
        return read;
    }
    // The max with 0 keeps a negative last from turning into a huge size_t.
    read.Rows.reserve(size_t(std::max(last, 0)));
    for (int r = 1; r <= last; ++r) {
        try {
            const workbook::Cell price = Sheet.Cells(r, 1);
            // Codes typed with blanks around them name the same product.
            read.Rows.push_back({Sheet.Cells(r, 0).AsString().trimmed(), price.IsEmpty() ? 0.0 : price.AsFloat()});
        } catch (const workbook::WorkbookError& e) {
            // Rows are dropped at the first bad cell, so a caller never receives part of a sheet.
            // r + 1 turns the zero-based row into the number the user sees.
            read.Rows.clear();
            read.Error = RowText(r + 1, e.message());
            return read;
        }
    }
    return read;
}

QStringList PriceRowErrors(const std::vector<PriceSheetRow>& Rows, const QSet<QString>* KnownCodes)
{
    QStringList errors;
    QHash<QString, int> firstRow;
    for (size_t i = 0; i < Rows.size(); ++i) {
        const QString& code = Rows[i].Code;
        const int sheetRow = int(i) + 2;
        // An unknown code is never recorded in firstRow, so its later repeats are reported as
        // missing again, not as repeats. For a known code, the first occurrence is kept and later
        // ones are refused. For example, codes A, B, A give one error, for sheet row 4.
        if (KnownCodes && !KnownCodes->contains(code))
            errors << RowText(sheetRow, u"产品编码不存在:"_s + code);
        else if (firstRow.contains(code))
            errors << RowText(sheetRow, u"产品编码重复:"_s + code);
        else
            firstRow.insert(code, sheetRow);
    }
    return errors;
}

QStringList PriceImportSql(const PriceSheetTarget& Target, const std::vector<PriceSheetRow>& Rows, bool Overwrite)
{
    const QString owner = QuotedStr(Target.OwnerId);
    const QString staging = QuotedStr(Target.StagingOwner);
    const QString& t = Target.Table;
    // The staging rows of StagingOwner are cleared first in both modes, so rows left from an
    // earlier import do not mix in.
    QStringList sql{u"delete from cpjg_imp where did="_s + staging};
    sql.reserve(int(Rows.size()) + 4);
    if (Overwrite) {
        // Overwrite empties the owner's whole list and inserts every sheet row as given.
        sql << u"delete from "_s + t + u" where "_s + Target.OwnerColumn + u"="_s + owner;
        const QString head = u"insert into "_s + t + u"("_s + Target.OwnerColumn + u", cpbm, "_s + Target.PriceColumn +
                             u")values("_s + owner + u","_s;
        for (const PriceSheetRow& r : Rows)
            sql << head + QuotedStr(r.Code) + u","_s + SqlNum(r.Price) + u")"_s;
        return sql;
    }
    const QString head = u"insert into cpjg_imp(did, cpbm, jg)values("_s + staging + u","_s;
    for (const PriceSheetRow& r : Rows)
        sql << head + QuotedStr(r.Code) + u","_s + SqlNum(r.Price) + u")"_s;
    // staged is the correlated subquery for the staged price of the row's product. It serves both
    // as the new value and inside exists, so listed products missing from the file keep their
    // price.
    const QString staged = u"(select jg from cpjg_imp t where t.cpbm="_s + t + u".cpbm  and t.did="_s + staging + u")"_s;
    sql << u"update "_s + t + u" set "_s + Target.PriceColumn + u" = "_s + staged + u"  where "_s +
               Target.OwnerColumn + u"="_s + owner + u" and exists "_s + staged;
    // After the update, staged codes that the owner's list does not yet hold are inserted at their
    // staged price.
    sql << u"insert into "_s + t + u"("_s + Target.OwnerColumn + u", cpbm, "_s + Target.PriceColumn + u")  select "_s +
               owner + u", cpbm, jg from cpjg_imp t where t.did="_s + staging + u" and not exists(select * from "_s + t +
               u" a where a."_s + Target.OwnerColumn + u"="_s + owner + u" and a.cpbm=t.cpbm)"_s;
    return sql;
}

bool RunPriceSheetImport(data::Query& Query, const PriceSheetTarget& Target, bool Overwrite, bool ListHasRows,
                         bool CheckProducts)
{
    // The question is asked only when overwriting a list that has rows; merging, or an empty list,
    // goes straight to the file dialog.
    if (Overwrite && ListHasRows && !AskYesNo(u"导入数据将清除当前表单数据，是否继续"_s))
        return false;
    // Without an OpenFile handler the path stays empty, and the import ends as if cancelled.
    const QString path = FileDialogs().OpenFile ? FileDialogs().OpenFile(u"Excel文件|*.XLSX;*.XLS"_s) : QString();
    if (path.isEmpty())
        return false;
    PriceSheetRead read;
    try {
        const workbook::Workbook book = workbook::Workbook::Load(path);
        if (book.SheetCount() == 0)
            read.Error = RowText(1, u"没有工作表"_s);
        else
            read = ReadPriceSheet(book.Sheets(0));
    } catch (const workbook::WorkbookError& e) {
        // A workbook that fails to load is reported as sheet row 1.
        read.Error = RowText(1, e.message());
    }
    if (!read.Error.isEmpty()) {
        ShowError(read.Error);
        return false;
    }
    // afterLast is the sheet row just after the last data row, and it places a database failure.
    // Three data rows (sheet rows 2 to 4) give 5.
    const int afterLast = int(read.Rows.size()) + 2;
    try {
        QSet<QString> known;
        // The product codes are read only when checking is asked for and there are rows, so an
        // empty sheet sends no query.
        if (CheckProducts && !read.Rows.empty()) {
            Query.Close();
            Query.SQL = QStringList{u"select bm from cp where length(bm)>0"_s};
            WebDbTool->OpenSql(Query);
            const int iBm = Query.FieldIndex(u"bm");
            for (int r = 0; r < Query.RecordCount(); ++r)
                known.insert(Query.StringAt(r, iBm));
            Query.Close();
        }
        // Passing nullptr turns the known-code check off, which leaves only the repeat check.
        const QStringList errors = PriceRowErrors(read.Rows, CheckProducts ? &known : nullptr);
        if (!errors.isEmpty()) {
            ShowError(errors.join(u"\r\n"_s));
            return false;
        }
        // The query is closed before its SQL is replaced; ExecSql receives all statements
        // together.
        Query.Close();
        Query.SQL = PriceImportSql(Target, read.Rows, Overwrite);
        WebDbTool->ExecSql(Query);
    } catch (const DbError& e) {
        ShowError(RowText(afterLast, e.Message()));
        return false;
    }
    ShowInfo(u"导入成功"_s);
    return true;
}
