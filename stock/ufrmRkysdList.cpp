/*
 * Builds the inbound-acceptance record book's list: its editor factory and a print callback that
 * loads one record, binds it to the stored layout and fills the company name.
 */
#include "stock/ufrmRkysdList.h"

#include "app/session/Session.h"
#include "server/uWebDbTool.h"

TfrmRkysdList::TfrmRkysdList(QWidget* owner)
    : TfrmRecordBookList(owner, InboundAcceptanceBook(), [](QWidget* Parent) { return std::make_unique<TfrmRkysdEdit>(Parent); },
                         [](TfrmRecordBookList&, const QString& Id, data::Query& Data) {
                             // The caller's query receives this record's print rows, so the report
                             // reads exactly the record asked for.
                             Data.SQL = QStringList{InboundAcceptancePrintSql(Id)};
                             WebDbTool->OpenSql(Data);
                             report::Report r = InboundAcceptanceLayout();
                             // The layout looks its rows up by this dataset name, so the name must
                             // match the one stored in the layout.
                             r.SetDataSet(QStringLiteral("frDBDataSet1"), &Data);
                             // Only the field "gsmc" is supplied here, with the logged-in
                             // company's name; for every other name the nullopt leaves the value
                             // to the layout and its dataset.
                             r.OnGetValue = [](const QString& Name) -> std::optional<QString> {
                                 if (Name == QLatin1String("gsmc")) return DealerName;
                                 return std::nullopt;
                             };
                             return r;
                         })
{
}
