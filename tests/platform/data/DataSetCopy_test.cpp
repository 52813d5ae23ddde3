// Filling an in-memory table from a recordset cell by cell (Field::Assign) and reading its loaded GBK texts
// without decoding them (Field::GbkBytes, GbkContains).
#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

std::string gbk(const QString& s) { return text::toGbk(s).toStdString(); }

// A recordset as a codec loads it: mc holds GBK, UTF-16, an empty text and a Null; je a decimal.
class Copy : public ::testing::Test {
protected:
    void SetUp() override {
        src.AddField({QStringLiteral("mc"), FieldType::String});
        FieldDef je{QStringLiteral("je"), FieldType::Decimal};
        je.precision = 10;
        je.scale = 2;
        src.AddField(je);
        auto l = src.BeginLoad(4);
        const QByteArray g = text::toGbk(QStringLiteral("锁定板"));
        l.appendText(0, g.constData(), static_cast<size_t>(g.size()), DataSet::TextEncoding::Gbk);
        l.appendDecimal(1, Decimal{1250, 2});
        l.endRow();
        const char16_t w[] = u"接骨";
        l.appendText(0, reinterpret_cast<const char*>(w), 4, DataSet::TextEncoding::Utf16);
        l.appendNull(1);
        l.endRow();
        l.appendText(0, "", 0, DataSet::TextEncoding::Gbk);
        l.appendDecimal(1, Decimal{-5, 1});
        l.endRow();
        l.appendNull(0);
        l.appendDecimal(1, Decimal{0, 0});
        l.endRow();
        src.EndLoad();

        dst.AddField({QStringLiteral("mc"), FieldType::String, 20});
        dst.AddField({QStringLiteral("je"), FieldType::Float});
        dst.AddField({QStringLiteral("bz"), FieldType::Memo});
        dst.CreateDataSet();
    }
    void appendAll() {
        for (int r = 0; r < src.RecordCount(); ++r) {
            dst.Append();
            for (int f = 0; f < 2; ++f) dst.Fields(f).Assign(src, r, f);
            dst.Post();
        }
    }
    DataSet src, dst;
};

}  // namespace

TEST_F(Copy, AssignGivesWhatSetValueGives) {
    appendAll();
    DataSet ref;
    ref.AddField({QStringLiteral("mc"), FieldType::String, 20});
    ref.AddField({QStringLiteral("je"), FieldType::Float});
    ref.CreateDataSet();
    for (int r = 0; r < src.RecordCount(); ++r) {
        ref.Append();
        for (int f = 0; f < 2; ++f) ref.Fields(f).SetValue(src.ValueAt(r, f));
        ref.Post();
    }
    ASSERT_EQ(dst.RecordCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(dst.ValueAt(r, f), ref.ValueAt(r, f)) << r << "," << f;
            EXPECT_EQ(dst.IsNullAt(r, f), ref.IsNullAt(r, f)) << r << "," << f;
        }
    EXPECT_EQ(dst.StringAt(0, 0), QStringLiteral("锁定板"));
    EXPECT_EQ(dst.StringAt(1, 0), QStringLiteral("接骨"));
    EXPECT_EQ(dst.StringAt(2, 0), QString(""));
    EXPECT_FALSE(dst.IsNullAt(2, 0));
}

TEST_F(Copy, AssignedTextsKeepTheirRowsWhenEditedCancelledOrDropped) {
    appendAll();
    // An earlier row edited takes the new text; a cancel brings back the copied one.
    dst.SetRecNo(1);
    dst.Edit();
    dst.Fields(0).Assign(src, 1, 0);
    EXPECT_EQ(dst.Fields(0).AsString(), QStringLiteral("接骨"));
    dst.Cancel();
    EXPECT_EQ(dst.StringAt(0, 0), QStringLiteral("锁定板"));
    // The last row, Null in mc: a copy cancelled leaves it Null, and a later copy still lands.
    dst.Last();
    dst.Edit();
    dst.Fields(0).Assign(src, 0, 0);
    dst.Cancel();
    EXPECT_TRUE(dst.IsNullAt(3, 0));
    dst.Edit();
    dst.Fields(0).Assign(src, 1, 0);
    dst.Post();
    EXPECT_EQ(dst.StringAt(3, 0), QStringLiteral("接骨"));
    // A row appended and cancelled gives its text back; the rows before keep theirs.
    dst.Append();
    dst.Fields(0).Assign(src, 0, 0);
    dst.Cancel();
    dst.Append();
    dst.Fields(0).Assign(src, 2, 0);
    dst.Fields(2).Assign(src, 0, 0);  // a text into a memo
    dst.Post();
    ASSERT_EQ(dst.RecordCount(), 5);
    EXPECT_EQ(dst.StringAt(4, 0), QString(""));
    EXPECT_EQ(dst.StringAt(4, 2), QStringLiteral("锁定板"));
    EXPECT_EQ(dst.StringAt(3, 0), QStringLiteral("接骨"));
    EXPECT_THROW(dst.Fields(0).Assign(src, 0, 0), DataSetError);  // not editing
}

TEST_F(Copy, AssignedTextsFilterAndSortAsSetOnes) {
    appendAll();
    dst.SetFilter(QStringLiteral("mc like '*定*'"));
    dst.SetFiltered(true);
    ASSERT_EQ(dst.RecordCount(), 1);
    EXPECT_EQ(dst.StringAt(0, 0), QStringLiteral("锁定板"));
    dst.SetFiltered(false);
    dst.SetSort(QStringLiteral("mc"));
    EXPECT_EQ(dst.StringAt(0, 0), QString());  // Null first
    EXPECT_EQ(dst.StringAt(1, 0), QString(""));
}

TEST_F(Copy, GbkBytesOnlyForTextsHeldAsLoaded) {
    appendAll();
    struct Case {
        int row;
        std::optional<std::string> bytes;
    } cases[] = {{0, gbk(QStringLiteral("锁定板"))}, {1, std::nullopt}, {2, std::string()}, {3, std::nullopt}};
    for (const Case& c : cases) {
        dst.SetRecNo(c.row + 1);
        const auto b = dst.Fields(0).GbkBytes();
        ASSERT_EQ(b.has_value(), c.bytes.has_value()) << c.row;
        if (b) {
            EXPECT_EQ(std::string(*b), *c.bytes) << c.row;
        }
    }
    dst.First();
    dst.Edit();
    dst.Fields(0).SetString(QStringLiteral("改"));
    EXPECT_FALSE(dst.Fields(0).GbkBytes().has_value());  // edited: held as text
    dst.Post();
    EXPECT_FALSE(dst.Fields(1).GbkBytes().has_value());  // a number has no text bytes
}

TEST(GbkContains, MatchesAtCharacterStartsWithCase) {
    struct Case {
        QString text, needle;
        bool found;
    } cases[] = {
        {"BP01234", "BP1", false},
        {"BP12345", "BP1", true},
        {"BP12345", "345", true},
        {"BP12345", "bp1", false},           // case counts, as QString::contains
        {QStringLiteral("中文"), QStringLiteral("形"), false},  // 形 is the bytes across 中 and 文
        {QStringLiteral("中文"), QStringLiteral("文"), true},
        {QStringLiteral("a中"), QStringLiteral("中"), true},
        {"abc", "", true},
        {"", "a", false},
        {"ab", "abc", false},
    };
    for (const Case& c : cases) {
        const std::string label = (c.text + QStringLiteral(" / ") + c.needle).toStdString();
        EXPECT_EQ(GbkContains(gbk(c.text), gbk(c.needle)), c.found) << label;
        EXPECT_EQ(c.text.contains(c.needle), c.found) << label;
    }
}
