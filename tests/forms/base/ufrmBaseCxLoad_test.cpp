// Filling a report page's table from its query: fields matched by name, a pass that reads some fields and
// changes others row by row, everything else carried over as the query gave it.
#include "forms/base/ufrmBaseCx.h"

#include "platform/text/Gbk.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

data::FieldDef field(const char* name, data::FieldType type, int size = 0)
{
    data::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// cpbm, sl (Decimal), rq (date-time), bz: three rows of two products.
void fillQuery(data::DataSet& q)
{
    q.AddField(field("cpbm", data::FieldType::String, 20));
    q.AddField(field("sl", data::FieldType::Decimal));
    q.AddField(field("rq", data::FieldType::DateTime));
    q.AddField(field("bz", data::FieldType::String, 20));
    auto l = q.BeginLoad(3);
    const struct {
        const char16_t* cpbm;
        int64_t sl;
        int day;
    } rows[] = {{u"\u4ea7A", 150, 1}, {u"\u4ea7A", -25, 2}, {u"B", 300, 3}};
    for (const auto& r : rows) {
        const QByteArray code = text::toGbk(QString::fromUtf16(r.cpbm));
        l.appendText(0, code.constData(), size_t(code.size()), data::DataSet::TextEncoding::Gbk);
        l.appendDecimal(1, data::Decimal{r.sl, 1});
        l.appendDateTime(2, 2025, 3, r.day, 23, 59, 59);
        l.appendNull(3);
        l.endRow();
    }
    q.EndLoad();
}

// The page's table: other case and order than the query, rq as a date, a running sum, a field the query lacks.
void defineTable(data::DataSet& t)
{
    t.AddField(field("RQ", data::FieldType::Date));
    t.AddField(field("Cpbm", data::FieldType::String, 20));
    t.AddField(field("sl", data::FieldType::Float));
    t.AddField(field("qm", data::FieldType::Float));
    t.AddField(field("lx", data::FieldType::String, 10));
    t.CreateDataSet();
}

TEST(LoadRowsByName, CopiesByNameAndStoresWhatThePassSets)
{
    data::DataSet q, t;
    fillQuery(q);
    defineTable(t);
    QString last;
    double sum = 0;
    std::vector<QString> seenLx;
    LoadRowsByName(q, t, [&](LoadedRow& row) {
        seenLx.push_back(row.Text(4));  // never set before on this row: the query has no lx
        const QString code = row.Text(1);
        if (code != last) sum = 0, last = code;
        sum += row.Number(2);
        row.Set(3, sum);
        if (row.Number(2) < 0) {
            row.Set(1, QString());
            row.Set(4, QStringLiteral("red"));
            EXPECT_EQ(row.Text(4), QStringLiteral("red"));  // a set value reads back
        }
        row.Set(-1, 1.0);  // ignored
        EXPECT_TRUE(data::isNull(row.Value(-1)));
        EXPECT_TRUE(data::isNull(row.Value(5)));
    });
    ASSERT_EQ(t.RecordCount(), 3);
    ASSERT_EQ(t.FieldCount(), 5);
    const struct {
        const char16_t *rq, *cpbm, *sl, *qm, *lx;
    } want[] = {{u"2025-03-01", u"\u4ea7A", u"15", u"15", u""},
                {u"2025-03-02", u"", u"-2.5", u"12.5", u"red"},
                {u"2025-03-03", u"B", u"30", u"30", u""}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const char16_t* const cells[] = {want[r].rq, want[r].cpbm, want[r].sl, want[r].qm, want[r].lx};
        for (int f = 0; f < 5; ++f) EXPECT_EQ(t.StringAt(r, f), QString::fromUtf16(cells[f])) << f;
        EXPECT_EQ(seenLx[size_t(r)], QString());
    }
    EXPECT_TRUE(t.IsNullAt(0, 4));  // nothing set, nothing in the query: Null
    EXPECT_FALSE(t.IsNullAt(1, 1));  // set to an empty text
}

TEST(LoadRowsByName, ReloadReplacesTheRowsAndResetsTheGridOnce)
{
    data::DataSet q, t;
    fillQuery(q);
    defineTable(t);
    LoadRowsByName(q, t);
    QSignalSpy resets(&t, &data::DataSet::reset);
    QSignalSpy changed(&t, &data::DataSet::rowInserted);
    q.SetFilter(QStringLiteral("cpbm = 'B'"));
    q.SetFiltered(true);
    LoadRowsByName(q, t);  // the visible rows only
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.StringAt(0, 1), QStringLiteral("B"));
    EXPECT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changed.count(), 0);

    data::DataSet closed;
    LoadRowsByName(closed, t);  // a query that never opened gives an empty table with its fields
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.FieldCount(), 5);
}

}  // namespace
