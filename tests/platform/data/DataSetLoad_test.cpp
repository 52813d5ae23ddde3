// Loading a dataset through the codecs' loader, the cursor and the typed reads of the current row.
#include "platform/data/DataSet.h"

#include "platform/text/Gbk.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

FieldDef def(const char* name, FieldType t, int size = 0) {
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = t;
    f.size = size;
    return f;
}

// id Integer, mc String(20), je Decimal(12,2), rq DateTime, ok Boolean, fl Float
void loadSample(DataSet& ds) {
    ds.AddField(def("ID", FieldType::Integer));
    ds.AddField(def("mc", FieldType::String, 20));
    FieldDef je = def("je", FieldType::Decimal);
    je.precision = 12;
    je.scale = 2;
    ds.AddField(je);
    ds.AddField(def("rq", FieldType::DateTime));
    ds.AddField(def("ok", FieldType::Boolean));
    ds.AddField(def("fl", FieldType::Float));
    auto l = ds.BeginLoad(3);
    const QByteArray gbk = text::toGbk(u"\u4e2d\u6587");
    l.appendInt(0, 1);
    l.appendText(1, gbk.constData(), static_cast<size_t>(gbk.size()), DataSet::TextEncoding::Gbk);
    l.appendDecimal(2, Decimal{12340, 3});
    l.appendDateTime(3, 2024, 2, 29, 13, 5, 9);
    l.appendBool(4, true);
    l.appendDouble(5, 0.1 + 0.2);
    l.endRow();
    const char16_t w[] = u"abc";
    l.appendInt(0, 2);
    l.appendText(1, reinterpret_cast<const char*>(w), 6, DataSet::TextEncoding::Utf16);
    l.appendDecimal(2, Decimal{-5, 2});
    l.appendDate(3, 2023, 12, 31);
    l.appendBool(4, false);
    l.appendDouble(5, 1e20);
    l.endRow();
    for (int f = 0; f < 6; ++f) l.appendNull(f);
    l.endRow();
    ds.EndLoad();
}

}  // namespace

TEST(DataSetLoad, CursorWalksAllRows) {
    DataSet ds;
    loadSample(ds);
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    std::vector<QString> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) ids.push_back(ds.FieldByName(u"id").AsString());
    EXPECT_EQ(ids, (std::vector<QString>{"1", "2", ""}));
    EXPECT_EQ(ds.RecNo(), 3);
    ds.Prior();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_FALSE(ds.Eof());
    ds.Prior();
    ds.Prior();
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 3);
    ds.SetRecNo(2);
    EXPECT_EQ(ds.FieldByName(u"ID").AsInteger(), 2);
    EXPECT_THROW(ds.SetRecNo(4), DataSetError);
}

TEST(DataSetLoad, AsStringFormatsEveryType) {
    DataSet ds;
    loadSample(ds);
    struct Case {
        int row;
        const char* field;
        QString expected;
    } cases[] = {
        {0, "mc", QString::fromUtf16(u"\u4e2d\u6587")},
        {0, "je", "12.340"},
        {0, "rq", "2024-02-29 13:05:09"},
        {0, "ok", "True"},
        {0, "fl", "0.3"},
        {1, "mc", "abc"},
        {1, "je", "-0.05"},
        {1, "rq", "2023-12-31 00:00:00"},
        {1, "ok", "False"},
        {1, "fl", "1e+20"},
        {2, "mc", ""},
        {2, "je", ""},
        {2, "rq", ""},
    };
    for (const auto& c : cases) {
        const int f = ds.FieldIndex(QString::fromLatin1(c.field));
        EXPECT_EQ(ds.StringAt(c.row, f), c.expected) << c.row << " " << c.field;
        ds.SetRecNo(c.row + 1);
        EXPECT_EQ(ds.FieldByName(QString::fromLatin1(c.field)).AsString(), c.expected) << c.row << " " << c.field;
    }
}

TEST(DataSetLoad, TypedGettersAndNull) {
    DataSet ds;
    loadSample(ds);
    EXPECT_EQ(ds.FieldByName(u"je").AsDecimal(), (Decimal{1234, 2}));
    EXPECT_DOUBLE_EQ(ds.FieldByName(u"je").AsFloat(), 12.34);
    EXPECT_EQ(ds.FieldByName(u"rq").AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    EXPECT_EQ(ds.FieldByName(u"rq").AsDate(), QDate(2024, 2, 29));
    EXPECT_TRUE(ds.FieldByName(u"ok").AsBoolean());
    EXPECT_FALSE(ds.FieldByName(u"id").IsNull());
    EXPECT_EQ(ds.ValueAt(1, 0), Value(int64_t{2}));
    ds.Last();
    for (int f = 0; f < ds.FieldCount(); ++f) {
        EXPECT_TRUE(ds.Fields(f).IsNull());
        EXPECT_TRUE(ds.IsNullAt(2, f));
    }
    EXPECT_EQ(ds.FieldByName(u"id").AsInteger(), 0);
    EXPECT_FALSE(ds.FieldByName(u"ok").AsBoolean());
    EXPECT_FALSE(ds.FieldByName(u"rq").AsDateTime().isValid());
    // Views asking outside the rows get Null, not a crash.
    EXPECT_TRUE(ds.IsNullAt(3, 0));
    EXPECT_TRUE(isNull(ds.ValueAt(-1, 0)));
}

TEST(DataSetLoad, FieldByNameIgnoresCaseAndNamesTheMissingField) {
    DataSet ds;
    loadSample(ds);
    EXPECT_EQ(ds.FieldByName(u"MC").Index(), 1);
    EXPECT_EQ(ds.FieldIndex(u"Je"), 2);
    EXPECT_FALSE(ds.FindField(u"nope").has_value());
    try {
        ds.FieldByName(u"cpbm");
        FAIL() << "no error";
    } catch (const DataSetError& e) {
        EXPECT_NE(std::string(e.what()).find("cpbm"), std::string::npos) << e.what();
    }
}

TEST(DataSetLoad, BadTextReadsAsErrorNotCrash) {
    DataSet ds;
    ds.AddField(def("s", FieldType::String, 10));
    auto l = ds.BeginLoad(1);
    const char bad[] = "\x81\x20";  // a lead byte without a valid trail byte
    l.appendText(0, bad, 2, DataSet::TextEncoding::Gbk);
    l.endRow();
    ds.EndLoad();
    EXPECT_THROW(ds.FieldByName(u"s").AsString(), text::EncodingError);
    EXPECT_FALSE(ds.FieldByName(u"s").IsNull());
}

TEST(DataSetLoad, LoaderRefusesRowsWithMissingOrExtraValues) {
    DataSet ds;
    ds.AddField(def("a", FieldType::Integer));
    ds.AddField(def("b", FieldType::Integer));
    auto l = ds.BeginLoad(1);
    l.appendInt(0, 1);
    EXPECT_THROW(l.endRow(), DataSetError);
    EXPECT_THROW(l.appendInt(2, 1), DataSetError);
    ds.Close();
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0);  // a loaded recordset's fields go with it
}

TEST(DataSetLoad, CloseKeepsFieldsOfMemoryTable) {
    DataSet ds;
    ds.AddField(def("a", FieldType::Integer));
    ds.CreateDataSet();
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 0);
    EXPECT_THROW(ds.AddField(def("b", FieldType::Integer)), DataSetError);
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 1);
    EXPECT_FALSE(ds.Active());
}

TEST(DataSetLoad, LoaderConvertsMismatchedTypes) {
    DataSet ds;
    ds.AddField(def("cur", FieldType::Currency));
    ds.AddField(def("n", FieldType::Decimal));
    ds.AddField(def("d", FieldType::Date));
    ds.AddField(def("s", FieldType::String, 10));
    auto l = ds.BeginLoad(1);
    l.appendDecimal(0, Decimal{123456, 4});
    l.appendDouble(1, 2.5);
    l.appendDateTime(2, 2020, 1, 2, 3, 4, 5);
    l.appendInt(3, 42);
    l.endRow();
    ds.EndLoad();
    EXPECT_EQ(ds.FieldByName(u"cur").AsString(), "12.3456");
    EXPECT_EQ(ds.FieldByName(u"n").AsString(), "2.5");
    EXPECT_EQ(ds.FieldByName(u"d").AsString(), "2020-01-02");
    EXPECT_EQ(ds.FieldByName(u"s").AsString(), "42");
}

TEST(DataSetLoad, KeptSortAndFilterFollowTheNewFields) {
    DataSet ds;
    ds.SetSort("b DESC");
    ds.SetFilter("b > 1");
    ds.SetFiltered(true);
    const auto loadInts = [&ds](const char* name, std::vector<int> values) {
        ds.Close();
        ds.AddField(def(name, FieldType::Integer));
        auto l = ds.BeginLoad(values.size());
        for (int v : values) l.appendInt(0, v), l.endRow();
        ds.EndLoad();
    };
    loadInts("b", {1, 3, 2});
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.StringAt(0, 0), "3");
    // A reload without the field drops sort and filter, opens, and reports the unknown field.
    EXPECT_THROW(loadInts("c", {5, 4}), DataSetError);
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.StringAt(0, 0), "5");
    EXPECT_EQ(ds.Sort(), "");
    EXPECT_EQ(ds.Filter(), "");
    ds.SetSort("c");
    EXPECT_EQ(ds.StringAt(0, 0), "4");
}

TEST(DataSetLoad, TimeAndDateReads) {
    DataSet ds;
    ds.AddField(def("t", FieldType::Time));
    ds.AddField(def("d", FieldType::Date));
    auto l = ds.BeginLoad(2);
    l.appendTime(0, 7, 8, 9, 250);
    l.appendDate(1, 1, 2, 3);
    l.endRow();
    l.appendTime(0, 24, 0, 0);  // invalid: Null
    l.appendDate(1, 2023, 2, 29);
    l.endRow();
    ds.EndLoad();
    EXPECT_EQ(ds.StringAt(0, 0), "07:08:09");
    EXPECT_EQ(ds.ValueAt(0, 0), Value(QTime(7, 8, 9, 250)));
    EXPECT_EQ(ds.StringAt(0, 1), "0001-02-03");
    EXPECT_TRUE(ds.IsNullAt(1, 0));
    EXPECT_TRUE(ds.IsNullAt(1, 1));
}

TEST(DataSetLoad, DecimalScalesOutsideTheStoredRangeAreBroughtIn) {
    DataSet ds;
    ds.AddField(def("n", FieldType::Decimal));
    auto l = ds.BeginLoad(3);
    l.appendDecimal(0, Decimal{5, -3}), l.endRow();    // 5000
    l.appendDecimal(0, Decimal{155, 40}), l.endRow();  // rounded to 38 places
    l.appendDecimal(0, Decimal{1, 255}), l.endRow();   // a scale byte of 255: rounds to 0
    EXPECT_THROW(l.appendDecimal(0, Decimal{__int128(1) << 100, -20}), DataSetError);  // too large to hold
    l.appendNull(0), l.endRow();
    ds.EndLoad();
    EXPECT_EQ(ds.StringAt(0, 0), "5000");
    EXPECT_EQ(ds.StringAt(1, 0), "0.00000000000000000000000000000000000002");
    EXPECT_EQ(ds.StringAt(2, 0), "0.00000000000000000000000000000000000000");
    EXPECT_EQ(Decimal({1, 60}).toString().size(), 62);  // formatting has no fixed-size buffer
}

TEST(DataSetLoad, EmptyTextIsNotNull) {
    DataSet ds;
    ds.AddField(def("g", FieldType::String, 10));
    ds.AddField(def("w", FieldType::String, 10));
    ds.AddField(def("b", FieldType::Blob));
    auto l = ds.BeginLoad(1);
    l.appendText(0, nullptr, 0, DataSet::TextEncoding::Gbk);
    l.appendText(1, nullptr, 0, DataSet::TextEncoding::Utf16);
    l.appendBytes(2, nullptr, 0);
    l.endRow();
    ds.EndLoad();
    for (int f = 0; f < 3; ++f) {
        EXPECT_FALSE(ds.IsNullAt(0, f)) << f;
        EXPECT_EQ(ds.StringAt(0, f), "") << f;
    }
    EXPECT_EQ(ds.ValueAt(0, 1), Value(QString("")));
}

TEST(DataSetLoad, LoaderOutsideALoadIsRefused) {
    DataSet ds;
    ds.AddField(def("a", FieldType::Integer));
    auto l = ds.BeginLoad(1);
    l.appendInt(0, 1), l.endRow();
    ds.EndLoad();
    EXPECT_THROW(l.appendInt(0, 2), DataSetError);
    EXPECT_THROW(l.endRow(), DataSetError);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_THROW(ds.EndLoad(), DataSetError);
}

// A reload (Close, new fields, load) writes into the room of the columns before it: whether the new fields
// have the kinds of the last ones, others, fewer or more, the dataset shows exactly what a new one shows.
// A codec takes kept fields back only when every definition is the same, those of the last load or of one
// of the few small loads before it; an edit of a load is never carried into a later one.
TEST(DataSetLoad, ReloadIntoTheRoomOfTheLastLoadShowsOnlyItsOwnRows) {
    using T = FieldType;
    struct Load {
        std::vector<FieldType> types;
        int rows;
        int seed;
        bool reused;        // the kept fields are taken back
        int size = 20;      // of every field
        const char* name = "F";
    };
    auto defsOf = [](const Load& l) {
        std::vector<FieldDef> defs;
        for (size_t f = 0; f < l.types.size(); ++f) {
            FieldDef d = def(l.name, l.types[f], l.size);
            d.name += QString::number(f);
            if (d.type == T::Decimal) d.precision = 12, d.scale = 2;
            defs.push_back(d);
        }
        return defs;
    };
    auto load = [&](DataSet& ds, const Load& l) {
        ds.Close();
        const std::vector<FieldDef> defs = defsOf(l);
        const bool reused = ds.ReuseFields(defs);
        if (!reused) {
            ds.ClearFields();
            for (const FieldDef& d : defs) ds.AddField(d);
        }
        auto loader = ds.BeginLoad(size_t(l.rows));
        for (int r = 0; r < l.rows; ++r) {
            for (int f = 0; f < int(l.types.size()); ++f) {
                const int v = l.seed + r * 3 + f;
                if (v % 7 == 0) {
                    loader.appendNull(f);
                    continue;
                }
                const QByteArray text = "t" + QByteArray::number(v);
                switch (l.types[size_t(f)]) {
                case T::Integer: loader.appendInt(f, v); break;
                case T::Decimal: loader.appendDecimal(f, Decimal{v, 2}); break;
                default: loader.appendText(f, text.constData(), size_t(text.size()), DataSet::TextEncoding::Gbk);
                }
            }
            loader.endRow();
        }
        ds.EndLoad();
        return reused;
    };
    const Load loads[] = {
        {{T::Integer, T::String, T::Decimal}, 2000, 0, false},
        {{T::Integer, T::String, T::Decimal}, 10, 5000, true},            // same shape, fewer rows
        {{T::Integer, T::String, T::Decimal}, 10, 5001, false, 21},       // one size differs
        {{T::Integer, T::String, T::Decimal}, 10, 5002, false, 21, "f"},  // names differ in case
        {{T::String, T::Decimal, T::Integer, T::String}, 300, 70, false},  // other kinds, one more field
        {{T::String, T::Decimal, T::Integer}, 300, 71, false},  // the same, one field fewer
        {{T::Decimal}, 0, 1, false},
        {{T::Decimal}, 4, 2, true},  // after a load of no rows
        {{T::Integer, T::String, T::Decimal}, 2500, 9, true},    // the fields of the second load
        {{T::Integer, T::String, T::Decimal}, 60000, 11, true},  // columns on kept big blocks
        {{T::Integer, T::String, T::Decimal}, 59000, 13, true},  // into their room
        {{T::Integer, T::String, T::Decimal}, 3, 17, true},      // far less: the room is let go
        // Small results of several shapes in turn, as the results of one reply: each shape is taken back,
        // with rows and edits of its own last load gone.
        {{T::String, T::Integer}, 5, 19, false},
        {{T::Decimal, T::String}, 1, 20, false, 20, "g"},
        {{T::String, T::Integer}, 2, 21, true},
        {{T::Decimal, T::String}, 3, 22, true, 20, "g"},
        {{T::Integer, T::String, T::Decimal}, 1, 23, true},
        {{T::Integer}, 1, 24, false, 20, "h0"},
        {{T::Integer}, 1, 25, false, 20, "h1"},
        {{T::Integer}, 1, 26, false, 20, "h2"},
        {{T::Integer}, 1, 27, false, 20, "h3"},
        {{T::Integer}, 1, 28, false, 20, "h4"},
        {{T::String, T::Integer}, 2, 29, false},  // four other shapes came after it: let go
        {{T::Integer}, 1, 30, true, 20, "h2"},
        {{T::String, T::Integer}, 300, 31, true},
        {{T::Integer}, 2, 32, false, 20, "h5"},
        {{T::String, T::Integer}, 2, 33, false},  // 300 rows are too many to keep aside
    };
    DataSet reused;
    for (const Load& l : loads) {
        SCOPED_TRACE(l.seed);
        EXPECT_EQ(load(reused, l), l.reused);
        DataSet fresh;
        load(fresh, l);
        ASSERT_EQ(reused.FieldCount(), fresh.FieldCount());
        ASSERT_EQ(reused.RecordCount(), fresh.RecordCount());
        for (int f = 0; f < fresh.FieldCount(); ++f) EXPECT_EQ(reused.FieldDefAt(f).name, fresh.FieldDefAt(f).name);
        // Room kept from a bigger load is bounded: a few thousand rows' worth, not the big load's.
        EXPECT_LE(reused.MemoryUsage(), 2 * fresh.MemoryUsage() + 256 * 1024);
        for (int r = 0; r < fresh.RecordCount(); ++r)
            for (int f = 0; f < fresh.FieldCount(); ++f) {
                ASSERT_EQ(reused.IsNullAt(r, f), fresh.IsNullAt(r, f)) << r << "/" << f;
                ASSERT_EQ(reused.StringAt(r, f), fresh.StringAt(r, f)) << r << "/" << f;
            }
        if (reused.RecordCount() > 0) {  // an edit the next load must not show
            reused.First();
            reused.Edit();
            if (reused.FieldDefAt(0).type == T::String)
                reused.Fields(0).SetString(QStringLiteral("x"));
            else
                reused.Fields(0).SetInteger(7);
            reused.Post();
        }
    }
    // Closed, the dataset still names the fields it keeps; a dataset whose fields were made by hand keeps
    // them and takes nothing back.
    reused.Close();
    ASSERT_NE(reused.KeptFieldDef(1), nullptr);
    EXPECT_EQ(reused.KeptFieldDef(1)->name, "F1");
    EXPECT_EQ(reused.KeptFieldDef(2), nullptr);
    ASSERT_EQ(reused.KeptShapes(), 5);
    ASSERT_NE(reused.KeptFieldDef(0, 1), nullptr);
    EXPECT_EQ(reused.KeptFieldDef(0, 1)->name, "h50");
    EXPECT_EQ(reused.KeptFieldDef(1, 1), nullptr);
    EXPECT_EQ(reused.KeptFieldDef(0, 5), nullptr);
    EXPECT_EQ(reused.FieldCount(), 0);
    DataSet table;
    table.AddField(def("F0", T::Integer, 20));
    table.CreateDataSet();
    table.Close();
    EXPECT_FALSE(table.ReuseFields({def("F0", T::Integer, 20)}));
    EXPECT_EQ(table.FieldCount(), 1);
}

// A cell copied in its stored form reads as the same value taken through ValueAt and appendValue, for
// every pair of types a report's table meets, whatever the source's view order and edits.
TEST(DataSetLoad, CopiedCellsReadAsTheirValues) {
    using T = FieldType;
    struct Pair {
        T from, to;
    };
    const Pair pairs[] = {
        {T::Integer, T::Integer}, {T::Integer, T::Float},   {T::Integer, T::String},  {T::Float, T::Float},
        {T::Float, T::Decimal},   {T::Decimal, T::Decimal}, {T::Decimal, T::Float},   {T::Decimal, T::Currency},
        {T::Currency, T::Float},  {T::Currency, T::Currency}, {T::String, T::String}, {T::String, T::Integer},
        {T::String, T::Memo},     {T::DateTime, T::DateTime}, {T::DateTime, T::Date}, {T::Date, T::DateTime},
        {T::Date, T::Date},       {T::DateTime, T::String}, {T::Boolean, T::Boolean}, {T::Blob, T::Blob},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(static_cast<int>(p.from) * 100 + static_cast<int>(p.to));
        DataSet src;
        FieldDef f = def("v", p.from, 30);
        if (p.from == T::Decimal) f.precision = 12, f.scale = 3;
        src.AddField(f);
        auto l = src.BeginLoad(6);
        const bool textTarget = p.to == T::String || p.to == T::Memo || p.to == T::Blob;
        const QByteArray gbk = textTarget ? text::toGbk(u"\u4e2d7") : QByteArray("17");
        const QString utf16 = textTarget ? QString::fromUtf16(u"\u00e9 9") : QStringLiteral("-19");
        for (int r = 0; r < 6; ++r) {
            if (r == 5) {
                l.appendNull(0);
            } else if (p.from == T::String && r % 2) {
                l.appendText(0, reinterpret_cast<const char*>(utf16.utf16()), size_t(utf16.size()) * 2,
                             DataSet::TextEncoding::Utf16);
            } else if (p.from == T::String || p.from == T::Blob) {
                const QByteArray t = r == 0 ? gbk : QByteArray::number(r * 7);
                l.appendText(0, t.constData(), size_t(t.size()), DataSet::TextEncoding::Gbk);
            } else if (p.from == T::DateTime) {
                l.appendDateTime(0, 1899 + r * 40, 12, 30, r == 1 ? 23 : 0, r == 1 ? 59 : 0, r == 1 ? 59 : 0, r == 1 ? 999 : 0);
            } else if (p.from == T::Date) {
                l.appendDate(0, 2024, 2, 28 + r % 2);
            } else if (p.from == T::Decimal || p.from == T::Currency) {
                l.appendDecimal(0, Decimal{r * 12345 - 20000, p.from == T::Currency ? 4 : 3});
            } else if (p.from == T::Float) {
                l.appendDouble(0, 0.1 * r - 0.25);
            } else {
                l.appendInt(0, r * 3 - 5);
            }
            l.endRow();
        }
        src.EndLoad();
        src.SetRecNo(3);
        src.Edit();
        src.Fields(0).SetValue(src.ValueAt(0, 0));  // an edited cell
        src.Post();
        src.SetSort(QStringLiteral("v DESC"));

        DataSet viaValue, viaCell;
        for (DataSet* ds : {&viaValue, &viaCell}) {
            FieldDef t = def("v", p.to, 30);
            if (p.to == T::Decimal) t.precision = 12, t.scale = 3;
            ds->AddField(t);
        }
        auto a = viaValue.BeginLoad(7);
        auto b = viaCell.BeginLoad(7);
        for (int r = 0; r < 7; ++r) {  // the last row is past the source's end
            a.appendValue(0, src.ValueAt(r, 0));
            b.appendCell(0, src, r, 0);
            a.endRow();
            b.endRow();
        }
        viaValue.EndLoad();
        viaCell.EndLoad();
        for (int r = 0; r < 7; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(viaCell.IsNullAt(r, 0), viaValue.IsNullAt(r, 0));
            EXPECT_EQ(viaCell.StringAt(r, 0), viaValue.StringAt(r, 0));
            EXPECT_EQ(viaCell.ValueAt(r, 0), viaValue.ValueAt(r, 0));
        }
    }
}
