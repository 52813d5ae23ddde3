/*
 * The scrap-note record book list. It hands the generic record book list the ScrapNoteBook
 * description, a factory for TfrmBfdEdit and a print callback. The callback opens the note's data
 * and binds it to the stored layout. It also answers the layout's named values from the session
 * and the selected row.
 */
#include "stock/ufrmBfdList.h"

#include "app/session/Session.h"
#include "server/uWebDbTool.h"

TfrmBfdList::TfrmBfdList(QWidget* owner)
    : TfrmRecordBookList(owner, ScrapNoteBook(), [](QWidget* Parent) { return std::make_unique<TfrmBfdEdit>(Parent); },
                         [](TfrmRecordBookList& Page, const QString& Id, data::Query& Data) {
                             // Only the last statement BookLoadSql returns is opened, and that
                             // data set is bound to the layout as frDBDataSet1.
                             Data.SQL = QStringList{BookLoadSql(ScrapNoteBook(), Id).last()};
                             WebDbTool->OpenSql(Data);
                             report::Report r = ScrapNoteLayout();
                             r.SetDataSet(QStringLiteral("frDBDataSet1"), &Data);
                             // Number, product and batch come from the selected list row.
                             const QString bh = Page.rsData->FieldByName(u"bh").AsString(),
                                           cpmc = Page.rsData->FieldByName(u"cpmc").AsString(),
                                           ph = Page.rsData->FieldByName(u"ph").AsString();
                             // The row's values are captured by copy when the print is built; gsmc
                             // answers with the session's company name, and any other name yields
                             // nullopt.
                             r.OnGetValue = [bh, cpmc, ph](const QString& Name) -> std::optional<QString> {
                                 if (Name == QLatin1String("gsmc")) return DealerName;
                                 if (Name == QLatin1String("bh")) return bh;
                                 if (Name == QLatin1String("cpmc")) return cpmc;
                                 if (Name == QLatin1String("ph")) return ph;
                                 return std::nullopt;
                             };
                             return r;
                         })
{
}
