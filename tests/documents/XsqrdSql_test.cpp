// The sales-confirmation lists' SQL: the filters each add their condition, quoted, and nothing when empty.
#include "documents/XsqrdSql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The customer id is quoted, and To is widened to the end of its day; nothing separates that
// condition from 'order by'. The invoice filter adds nothing for All, fphm is null for NotInvoiced
// and fphm is not null for Invoiced. Reviewed means shrid is above '0'. Cancelling an invoice
// deletes it and clears the invoice fields only on the note whose fpid still matches.
TEST(XsqrdSql, FiltersAddTheirConditionsAndEmptyOnesNothing)
{
    XsdListFilter f{QDate(2026, 12, 1), QDate(2026, 12, 31), u"2'0"_s};
    const QString own = XsqrdListSql(u"100"_s, f);
    EXPECT_TRUE(own.endsWith(u"where t.id = mx.xsdid  and t.rq>=to_date('20261201', 'yyyyMMdd') and t.rq<=to_date("
                             u"'20261231235959', 'yyyyMMddhh24miss') and t.did2='2''0'order by t.bm "_s));
    EXPECT_TRUE(own.contains(u"from xsdmx where did='100' group by xsdid"_s));
    const struct {
        InvoiceFilter filter;
        QString tail;
    } cases[] = {
        {InvoiceFilter::All, u"t.id = afp.xsdid(+)  order by t.bm "_s},
        {InvoiceFilter::NotInvoiced, u"t.id = afp.xsdid(+)  and t.fphm is null  order by t.bm "_s},
        {InvoiceFilter::Invoiced, u"t.id = afp.xsdid(+)  and t.fphm is not null order by t.bm "_s},
    };
    for (const auto& c : cases) EXPECT_TRUE(WkXsdListSql({}, c.filter).endsWith(c.tail)) << c.tail.toStdString();
    FhdKpFilter k;
    k.ConfirmFrom = QDate(2026, 12, 5);
    k.Review = ReviewFilter::Reviewed;
    EXPECT_TRUE(FhdKpListSql(k).endsWith(
        u"fhdzb.did<>'0' and nvl(fhdzb.shrid, '0') > '0' and fhdzb.xsqrsj>=to_date('20261205', 'yyyyMMdd')order by fhdzb.bm "_s));
    EXPECT_EQ(CancelInvoiceSql(u"1"_s, u"9"_s),
              (QStringList{u"delete from xsfp where id='9'"_s,
                           u"update xsd set fpid=null, fphm=null, kprq=null, kprid=null where id='1' and fpid='9'"_s}));
}

}  // namespace
