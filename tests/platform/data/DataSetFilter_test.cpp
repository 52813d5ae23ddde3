// Filter expressions, the filter callback, sort and Locate over a small loaded result.
#include "platform/data/DataSet.h"

#include "platform/text/Gbk.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace data;

namespace {

// Four rows mix GBK and UTF-16 loaded texts. The last row ("12") sets only `bm` and `mc`, so every
// other field tests Null handling. `file_path` is Null in A12, "x" in b120 and "" in C3.
class Result : public ::testing::Test {
protected:
    void SetUp() override {
        add("bm", FieldType::String);
        add("mc", FieldType::String);
        add("sl", FieldType::Integer);
        FieldDef je{"je", FieldType::Decimal};
        je.precision = 10;
        je.scale = 2;
        ds.AddField(je);
        add("rq", FieldType::DateTime);
        add("fl", FieldType::Float);
        add("ok", FieldType::Boolean);
        add("abc", FieldType::String);
        add("file_path", FieldType::String);
        auto l = ds.BeginLoad(4);
        // `gbk` passes encoded bytes. `utf16` passes the QString's UTF-16 units, so its byte
        // length is `size() * 2`.
        const auto gbk = [&](int f, const QString& s) {
            const QByteArray b = text::toGbk(s);
            l.appendText(f, b.constData(), static_cast<size_t>(b.size()), DataSet::TextEncoding::Gbk);
        };
        const auto utf16 = [&](int f, const QString& s) {
            l.appendText(f, reinterpret_cast<const char*>(s.utf16()), static_cast<size_t>(s.size()) * 2,
                         DataSet::TextEncoding::Utf16);
        };
        // bm, mc, sl, je, rq, fl, ok, abc, file_path
        gbk(0, "A12"), gbk(1, "Alpha"), l.appendInt(2, 5), l.appendDecimal(3, {150, 2});
        l.appendDateTime(4, 2024, 1, 1, 10, 0, 0), l.appendDouble(5, 0.5), l.appendBool(6, true);
        gbk(7, "A"), l.appendNull(8), l.endRow();
        utf16(0, "b120"), utf16(1, "O'Neil"), l.appendInt(2, 10), l.appendDecimal(3, {2, 0});
        l.appendDateTime(4, 2024, 1, 31, 12, 0, 0), l.appendDouble(5, 2.25), l.appendBool(6, false);
        l.appendNull(7), gbk(8, "x"), l.endRow();
        gbk(0, "C3"), gbk(1, QString::fromUtf16(u"\u4e2d\u6587\u540d")), l.appendInt(2, -1), l.appendDecimal(3, {15, 1});
        l.appendDate(4, 2024, 2, 1), l.appendDouble(5, -3), l.appendBool(6, true);
        gbk(7, "B"), gbk(8, ""), l.endRow();
        // The `mc` value "%50" holds a wildcard character as literal text.
        gbk(0, "12"), gbk(1, "%50"), l.appendNull(2), l.appendNull(3), l.appendNull(4), l.appendNull(5);
        l.appendNull(6), l.appendNull(7), l.appendNull(8), l.endRow();
        ds.EndLoad();
    }
    void add(const char* name, FieldType t) {
        FieldDef f{QString::fromLatin1(name), t};
        f.size = 20;
        ds.AddField(f);
    }
    QString codes() {
        QStringList out;
        for (int r = 0; r < ds.RecordCount(); ++r) out << ds.StringAt(r, 0);
        return out.join(u',');
    }
    DataSet ds;
};

}  // namespace

// `%` matches several characters like `*`: in " bm like '%2'" it matches "A1" in A12 and "1" in
// 12. The and/or case parses as `sl=5 or (sl=10 and ok=false)`: A12 passes by the first part, b120
// by the second. "file_path = ''" finds only C3, so an empty text is not Null.
TEST_F(Result, FilterExpressions) {
    struct Case {
        const char* expr;
        const char* rows;
    } cases[] = {
        {"", "A12,b120,C3,12"},
        {"bm='A12'", "A12"},
        {"BM = 'a12'", "A12"},  // texts compare without regard to case
        {"bm<>'A12'", "b120,C3,12"},
        {"mc = 'O''Neil'", "b120"},
        {"bm like '*12*'", "A12,b120,12"},
        {" bm like '%2'", "A12,12"},
        {"bm LIKE 'b*'", "b120"},
        {"bm like 'A%2'", "A12"},
        {"mc like '%\u4e2d%'", "C3"},
        {"mc like '\u6587*'", ""},
        {"mc like '*%50'", "12"},
        {"sl > 0", "A12,b120"},
        {"sl >= 5 and sl <= 5", "A12"},
        {"sl < 0 or sl > 9", "b120,C3"},
        {"sl = 5 or sl = 10 and ok = false", "A12,b120"},  // and binds tighter than or
        {"(sl = 5 or sl = 10) and ok = false", "b120"},
        {"sl = null", "12"},
        {"sl <> null", "A12,b120,C3"},
        {" abc=null", "b120,12"},
        {"file_path =null", "A12,12"},
        {"file_path = ''", "C3"},
        {"je = 1.5", "A12,C3"},
        {"je = '1.50'", "A12,C3"},
        {"je > 1.499", "A12,b120,C3"},
        {"sl > 4.5", "A12,b120"},  // no rounding of the constant to the field's type
        {"fl < 0", "C3"},
        {"fl = 2.25", "b120"},
        {"rq >= '2024-01-31'", "b120,C3"},
        {"rq < #2024-01-31 12:00:00#", "A12"},
        {"rq = '2024-02-01'", "C3"},
        {"ok = true", "A12,C3"},
        {"ok = 'False'", "b120"},
        {"ok = 0", "b120"},
        {"[bm] = 'C3' or bm = '12'", "C3,12"},
        {"bm > 'B'", "b120,C3"},
        {"bm = 12", "12"},
        {"((bm = 'C3'))", "C3"},
        {"sl like '1*'", "b120"},        // like on a number compares its text
        {"mc like '*o''n*'", "b120"},
        {"rq like '2024-01*'", "A12,b120"},
    };
    ds.SetFiltered(true);
    for (const auto& c : cases) {
        ds.SetFilter(QString::fromUtf8(c.expr));
        EXPECT_EQ(codes(), QString::fromLatin1(c.rows)) << c.expr;
        // Each filter change puts the cursor on the first visible row, or RecNo 0 when nothing
        // passes.
        EXPECT_EQ(ds.RecNo(), ds.IsEmpty() ? 0 : 1) << c.expr;
    }
}

TEST_F(Result, InvalidFiltersThrowAndKeepThePreviousFilter) {
    ds.SetFiltered(true);
    ds.SetFilter("sl > 0");
    const char* bad[] = {
        "bm =",         "bm 'x'",       "= 'x'",           "bm = 'x",     "(bm = 'x'",   "bm = 'x')",
        "bm = 'x' and", "bm = 'x' or or", "bm < null",     "bm like null", "nosuch = 1",  "sl = 'abc'",
        "rq = 'yesterday'", "bm = #2024-01-01", "bm ! 'x'", "sl = 1.2.3",  "bm = x",      "and = 1",
    };
    // Each bad expression throws, and both the visible rows and `Filter()` stay those of "sl > 0".
    // This covers syntax errors, ordering against null, unknown fields and constants that do not
    // convert (`sl = 'abc'`).
    for (const char* e : bad) {
        EXPECT_THROW(ds.SetFilter(QString::fromLatin1(e)), DataSetError) << e;
        EXPECT_EQ(codes(), "A12,b120") << e;
        EXPECT_EQ(ds.Filter(), "sl > 0") << e;
    }
}

// Setting the text alone filters nothing until `SetFiltered(true)`.
TEST_F(Result, FilterWaitsForFilteredAndCallbackSeesTheRow) {
    ds.SetFilter("sl > 0");
    EXPECT_EQ(codes(), "A12,b120,C3,12");
    ds.SetFiltered(true);
    EXPECT_EQ(codes(), "A12,b120");
    std::vector<QString> asked;
    // The callback runs with the tested row current, so `FieldByName` reads that row.
    ds.OnFilterRecord = [&](DataSet& d) {
        asked.push_back(d.FieldByName(u"mc").AsString());
        return d.FieldByName(u"ok").AsBoolean();
    };
    ds.Refilter();
    EXPECT_EQ(codes(), "A12");
    EXPECT_EQ(asked, (std::vector<QString>{"Alpha", "O'Neil"}));  // only rows the expression passed
    // With no expression, the callback alone decides: only rows whose `ok` reads true remain.
    ds.SetFilter("");
    EXPECT_EQ(codes(), "A12,C3");
    ds.SetFiltered(false);
    EXPECT_EQ(codes(), "A12,b120,C3,12");
    EXPECT_EQ(ds.RecNo(), 1);
}

// Asc puts Null first and DESC last. In "je, rq DESC", 12 (Null) comes first. C3 and A12 tie on
// 1.5, and rq DESC puts C3 (Feb 1) before A12 (Jan 1). b120 (2) comes last.
TEST_F(Result, SortIsStableAndHonoursDesc) {
    struct Case {
        const char* order;
        const char* rows;
    } cases[] = {
        {"sl", "12,C3,A12,b120"},            // Null first
        {"sl DESC", "b120,A12,C3,12"},
        {"ok, bm", "12,b120,A12,C3"},
        {"ok desc, bm desc", "C3,A12,b120,12"},
        {"ok", "12,b120,A12,C3"},            // equal keys keep the load order
        {"ok DESC", "A12,C3,b120,12"},
        {"bm", "12,A12,b120,C3"},            // ignoring case
        {"je, rq DESC", "12,C3,A12,b120"},
        {" [mc] asc ", "12,A12,b120,C3"},
        {"", "A12,b120,C3,12"},
    };
    for (const auto& c : cases) {
        ds.SetSort(QString::fromLatin1(c.order));
        EXPECT_EQ(codes(), QString::fromLatin1(c.rows)) << c.order;
        // `Sort()` returns the text exactly as given, spaces and brackets included.
        EXPECT_EQ(ds.Sort(), QString::fromLatin1(c.order));
    }
    // A failed sort keeps the previous sort, which is empty here.
    EXPECT_THROW(ds.SetSort("nosuch DESC"), DataSetError);
    EXPECT_EQ(ds.Sort(), "");
}

TEST_F(Result, SortKeepsTheCurrentRowAndWorksWithFilter) {
    // The current row stays b120 through the sort and moves to RecNo 1 because its `sl` of 10 is
    // highest. The filter then applies on top of the sort.
    ds.SetRecNo(2);  // b120
    ds.SetSort("sl DESC");
    EXPECT_EQ(ds.FieldByName(u"bm").AsString(), "b120");
    EXPECT_EQ(ds.RecNo(), 1);
    ds.SetFilter("bm like '*1*'");
    ds.SetFiltered(true);
    EXPECT_EQ(codes(), "b120,A12,12");
    ds.SetSort("");
    EXPECT_EQ(codes(), "A12,b120,12");
}

TEST_F(Result, ChineseTextsSortInGbkOrder) {
    DataSet t;
    t.AddField(FieldDef{"mc", FieldType::String, 10});
    t.CreateDataSet();
    // GBK orders the common characters by their reading: an (an) < bei (bei) < zhong (zhong).
    for (const char16_t* s : {u"\u4e2d", u"\u5317", u"\u5b89"}) {
        t.Append();
        t.Fields(0).SetString(QString::fromUtf16(s));
        t.Post();
    }
    t.SetSort("mc");
    EXPECT_EQ(t.StringAt(0, 0), QString::fromUtf16(u"\u5b89"));
    EXPECT_EQ(t.StringAt(1, 0), QString::fromUtf16(u"\u5317"));
    EXPECT_EQ(t.StringAt(2, 0), QString::fromUtf16(u"\u4e2d"));
}

TEST_F(Result, LocateOnSeveralFieldsWithOptions) {
    struct Case {
        QStringList fields;
        std::vector<Value> values;
        LocateOptions opt;
        const char* found;  // nullptr: not found
    } cases[] = {
        {{"bm"}, {QString("C3")}, {}, "C3"},
        {{"BM"}, {QString("c3")}, {}, nullptr},
        {{"bm"}, {QString("c3")}, {true, false}, "C3"},
        {{"bm"}, {QString("b1")}, {false, true}, "b120"},
        {{"bm"}, {QString("B1")}, {true, true}, "b120"},
        {{"ok", "sl"}, {true, int64_t{-1}}, {}, "C3"},
        {{"ok", "sl"}, {true, int64_t{10}}, {}, nullptr},
        {{"sl"}, {QString("10")}, {}, "b120"},
        {{"je"}, {Decimal{15, 1}}, {}, "A12"},
        {{"je"}, {1.5}, {}, "A12"},
        {{"sl"}, {Null{}}, {}, "12"},
        {{"abc", "bm"}, {Null{}, QString("12")}, {}, "12"},
        {{"rq"}, {QDateTime(QDate(2024, 1, 31), QTime(12, 0))}, {}, "b120"},
        {{"sl"}, {QString("abc")}, {}, nullptr},
    };
    // Each case starts on b120, and a miss leaves the cursor there. Option `{true, false}` lets
    // "c3" find C3; `{false, true}` lets the prefix "b1" find b120. Values convert to the field
    // type: "10" finds `sl` 10 and 1.5 finds `je` 1.50. A value that cannot convert ("abc" for
    // `sl`) is a miss, not an error.
    for (const auto& c : cases) {
        ds.SetRecNo(2);
        const bool found = ds.Locate(c.fields, c.values, c.opt);
        EXPECT_EQ(found, c.found != nullptr) << c.fields.join(',').toStdString();
        EXPECT_EQ(ds.FieldByName(u"bm").AsString(), c.found ? QString::fromLatin1(c.found) : QString("b120"))
            << c.fields.join(',').toStdString();
    }
    EXPECT_THROW(ds.Locate({"nosuch"}, {QString("x")}), DataSetError);
    // The count of fields and values must match.
    EXPECT_THROW(ds.Locate({"bm", "mc"}, {QString("x")}), DataSetError);
}

TEST_F(Result, FilterSurvivesReloadAndEditsAreFiltered) {
    // Row A12 is edited to "Z9" while it passes the filter. The new filter then matches it
    // case-insensitively by its edited value.
    ds.SetFilter("ok = true");
    ds.SetFiltered(true);
    EXPECT_EQ(codes(), "A12,C3");
    ds.First();
    ds.Edit();
    ds.FieldByName(u"bm").SetString("Z9");
    ds.Post();
    ds.SetFilter("bm like 'z*'");
    EXPECT_EQ(codes(), "Z9");
}

// The rows loaded as UTF-16 and as GBK, and the edited "b" that replaced the last row, all compare
// by one rule. ASCII sorts before the double-byte characters, so "b" comes last in DESC.
TEST(DataSetSort, Utf16AndEditedTextsSortLikeGbkOnes) {
    DataSet t;
    t.AddField(FieldDef{"mc", FieldType::String, 10});
    auto l = t.BeginLoad(3);
    const std::u16string zhong = u"\u4e2d", an = u"\u5b89";
    l.appendText(0, reinterpret_cast<const char*>(zhong.data()), 2, DataSet::TextEncoding::Utf16), l.endRow();
    const QByteArray bei = text::toGbk(u"\u5317");
    l.appendText(0, bei.constData(), 2, DataSet::TextEncoding::Gbk), l.endRow();
    l.appendText(0, reinterpret_cast<const char*>(an.data()), 2, DataSet::TextEncoding::Utf16), l.endRow();
    t.EndLoad();
    t.Last();
    t.Edit();
    t.Fields(0).SetString("b");
    t.Post();
    t.SetSort("mc DESC");
    QStringList got;
    for (int r = 0; r < t.RecordCount(); ++r) got << t.StringAt(r, 0);
    EXPECT_EQ(got.join(u','), QString::fromUtf16(u"\u4e2d,\u5317,b"));
}

TEST(DataSetSort, NotANumberSortsFirstAndKeepsOrderStrict) {
    DataSet t;
    t.AddField(FieldDef{"f", FieldType::Float});
    auto l = t.BeginLoad(200);
    // Values with `i % 3 == 0` (0, 3, …, 198) are NaN, which makes 67 of them; the other 133
    // values, 200 - i, are all distinct.
    for (int i = 0; i < 200; ++i) l.appendDouble(0, i % 3 == 0 ? std::nan("") : 200.0 - i), l.endRow();
    t.EndLoad();
    t.SetSort("f");
    // The NaNs fill rows 0 to 66. Row 67 is the first number, so the strict-increase check starts
    // at 68 against its predecessor.
    for (int r = 0; r < 67; ++r) EXPECT_EQ(t.StringAt(r, 0), "NAN") << r;
    for (int r = 68; r < 200; ++r) EXPECT_LT(valueToDouble(t.ValueAt(r - 1, 0)), valueToDouble(t.ValueAt(r, 0))) << r;
}
