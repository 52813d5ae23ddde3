// The dealer column table against centrald and its value rules: every column a new dealer's insert writes
// reads back as written; rates round half to even; an empty date is NULL; an unselected combo writes the
// form's default.
#include "masterdata/KhSql.h"

#include "server/uWebDbTool.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(KhSql, ValuesEnterSqlByTheirKind)
{
    struct Case {
        const char* column;
        const char* value;
        const char* sql;
    };
    // The empty cases show that the default depends on the column: NULL for a date, 1 or 0 for
    // some combos, a quoted '0' for the id columns and '' for plain text.
    const Case cases[] = {
        {"mc", "O'Neil医疗", "'O''Neil医疗'"},
        {"fwfl", "0.1235", "0.124"},
        {"fwfl", "0.1245", "0.124"},
        {"fwfl", "0.12451", "0.125"},
        {"jckced", "-2.0005", "-2"},
        {"fwfl", "", "0"},
        {"djrq", "20260315", "to_date('20260315','yyyyMMdd')"},
        {"wkjksj", "", "NULL"},
        {"zdshbz", "", "1"},
        {"cprrfs", "", "1"},
        {"ddjzbz", "", "0"},
        {"jzdcjgid", "", "'0'"},
        {"did", "", "'0'"},
        {"wkxz", "", "''"},
        {"scbz", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + "=" + c.value);
        // The column is looked up by name first, so a column missing from the table fails here and
        // not in the comparison.
        const KhColumn* col = FindDealerColumn(QString::fromUtf8(c.column));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(DealerValueSql(*col, QString::fromUtf8(c.value)), QString::fromUtf8(c.sql));
    }
}

TEST(KhSql, EditBatchRenamesTheMainCompanyOfItsDependants)
{
    // The record holds only id and name, yet the first statement still begins by writing bm and
    // xbm as empty strings.
    DealerRecord r{{u"id"_s, u"1000"_s}, {u"mc"_s, u"新名'称"_s}};
    const QStringList sql = EditDealerSql(r);
    ASSERT_EQ(sql.size(), 2);
    EXPECT_TRUE(sql[0].startsWith(u"UPDATE DEALER SET bm='', xbm=''"_s)) << sql[0].toStdString();
    EXPECT_TRUE(sql[0].contains(u", tbbz=0, "_s));
    // The edit statement never writes the password column, so a stored password survives an edit.
    EXPECT_FALSE(sql[0].contains(u"dlmm"_s));
    EXPECT_TRUE(sql[0].endsWith(u" where id='1000'"_s));
    // The second statement renames the main company on every dealer whose gldid is this dealer's
    // id, with the new name quoted.
    EXPECT_EQ(sql[1], u"update dealer set gldmc='新名''称' where gldid='1000'"_s);
    // The code count leaves out the dealer's own id so it does not clash with itself; with an
    // empty id the id condition is dropped.
    EXPECT_EQ(DealerCodeCountSql(u"A'1"_s, u"1000"_s), u"select count(*) cnt  from DEALER  where bm='A''1' and id<>'1000'"_s);
    EXPECT_EQ(DealerCodeCountSql(u"A1"_s, {}), u"select count(*) cnt  from DEALER  where bm='A1'"_s);
}

class KhSqlServer : public MasterdataTest {};

// A value per column as the editor would hold it, and what the table reads back.
struct ColumnValue {
    QString typed;
    QString stored;
};

// Combo columns type and read back their last entry. A date typed as yyyyMMdd reads back as a
// timestamp, and 0.0125 reads back as 0.012 under half-even rounding. Text is prefixed with an
// apostrophe to exercise quoting.
std::map<QString, ColumnValue> fullRecord()
{
    std::map<QString, ColumnValue> v;
    for (const KhColumn& c : DealerColumns()) {
        const QString name = QString::fromUtf8(c.Column);
        if (c.Kind == KhControl::Combo && c.Sql == KhSqlKind::Number) {
            const QString last = QString::fromUtf8(c.Entries.back().Value);
            v[name] = {last, last};
        } else if (c.Kind == KhControl::Combo) {
            const QString last = QString::fromUtf8(c.Entries.back().Value);
            v[name] = {last, last};
        } else if (c.Sql == KhSqlKind::Date) {
            v[name] = {u"20260315"_s, u"2026-03-15 00:00:00"_s};
        } else if (c.Sql == KhSqlKind::Number) {
            v[name] = {u"0.0125"_s, u"0.012"_s};
        } else {
            v[name] = {u"v'"_s + name, u"v'"_s + name};
        }
    }
    // The id is fixed so readback can select the row. tbbz is typed as 5 but reads back 0, because
    // the insert writes 0. dlmm is typed empty but reads back the batch's Cipher.
    v[u"id"_s] = {u"1900"_s, u"1900"_s};
    v[u"flbz"_s] = {u"0"_s, u"0"_s};
    v[u"tbbz"_s] = {u"5"_s, u"0"_s};
    v[u"dlmm"_s] = {u""_s, u"ABCDEF0123456789"_s};
    return v;
}

TEST_F(KhSqlServer, NewDealerBatchWritesEveryColumnAndItsRows)
{
    const auto values = fullRecord();
    NewDealerBatch b;
    for (const auto& [name, v] : values)
        b.Record[name] = v.typed;
    b.Cipher = u"ABCDEF0123456789"_s;
    b.AdminCode = u"999"_s;
    data::Query q;
    // The one batch also writes a dealer_info row, a default warehouse row and an operator row for
    // AdminCode with Cipher as its password, which the checks below read back.
    q.SQL = NewDealerSql(b);
    WebDbTool->ExecSql(q);
    for (const auto& [name, v] : values) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(scalar(u"select "_s + name + u" from dealer where id='1900'"_s), v.stored);
    }
    EXPECT_EQ(scalar("select did || '/' || mc from dealer_info where id='1900'"), u"1900/v'mc"_s);
    EXPECT_EQ(scalar("select bm || '/' || mc || '/' || mrbz from ck where did='1900'"), u"00/默认仓库/1"_s);
    EXPECT_EQ(scalar("select bm || '/' || glybz || '/' || mm from czy where did='1900'"), u"999/1/ABCDEF0123456789"_s);

    // The edit batch writes the same columns back unchanged, an empty registration date as NULL.
    DealerRecord edit = b.Record;
    // Only djrq is cleared, so every other column must read back as the insert stored it,
    // including dlmm, which the edit leaves out.
    edit[u"djrq"_s].clear();
    q.SQL = EditDealerSql(edit);
    WebDbTool->ExecSql(q);
    for (const auto& [name, v] : values) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(scalar(u"select "_s + name + u" from dealer where id='1900'"_s), name == u"djrq" ? QString() : v.stored);
    }
}

}  // namespace
