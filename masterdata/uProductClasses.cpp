/*
 * Reads the product classes in one three-statement request and fills the large-class and
 * small-class combo boxes from the result, with the small classes depending on the chosen large
 * class.
 */
#include "masterdata/uProductClasses.h"

#include "app/session/Session.h"
#include "platform/data/Query.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

ProductClasses OpenProductClasses(data::Query& Query, const QString& ThirdSql)
{
    Query.Close();
    Query.SQL = QStringList{u"select distinct dl from cp where scbz=0 "_s,
                            u"select distinct dl, xl from cp where  scbz=0 order by xl"_s, ThirdSql};
    // The first result is current after OpenSql; SelectResult then moves Query to the second and
    // third results of the same request.
    WebDbTool->OpenSql(Query);
    ProductClasses classes;
    const int iDl = Query.FieldIndex(u"dl");
    for (int r = 0; r < Query.RecordCount(); ++r)
        classes.Large << Query.StringAt(r, iDl);
    WebDbTool->SelectResult(2, Query);
    const int iPairDl = Query.FieldIndex(u"dl");
    const int iPairXl = Query.FieldIndex(u"xl");
    // The pairs keep the server's order by xl.
    for (int r = 0; r < Query.RecordCount(); ++r)
        classes.Pairs.append({Query.StringAt(r, iPairDl), Query.StringAt(r, iPairXl)});
    WebDbTool->SelectResult(3, Query);
    return classes;
}

void FillLargeClasses(QComboBox& Box, const ProductClasses& Classes)
{
    const QSignalBlocker block(&Box);
    Box.clear();
    Box.addItem(u"全部"_s);
    Box.addItems(Classes.Large);
}

void FillSmallClasses(QComboBox& Box, const ProductClasses& Classes, const QString& Large)
{
    const QSignalBlocker block(&Box);
    Box.clear();
    Box.addItem(u"全部"_s);
    const bool all = Large.isEmpty() || Large == u"全部";
    for (const auto& [dl, xl] : Classes.Pairs)
        if ((all || dl == Large) && Box.findText(xl) < 0)
            Box.addItem(xl);
}
