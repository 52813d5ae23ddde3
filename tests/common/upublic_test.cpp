/*
 * Tests cover the shared helpers: a date window reaching back to the first of the previous month,
 * a product line picked from a code's first letter, substring counting, money amounts in Chinese
 * words, reading and writing config.ini under the program folder, clearing editors and freeing
 * pickers through registered callbacks, and reading and marking the lines of an import table. The
 * config fixture gives each test a fresh temporary program folder and records message boxes
 * instead of showing them. Widget tests call EnsureQtApp first, since widgets need a QApplication.
 * Registrations are not scoped to a test, so the picker test replaces its callbacks before it
 * ends.
 */
#include "common/upublic.h"

#include "common/ProgramFolder.h"
#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One QApplication for the widget tests, destroyed before the leak check runs.
void ensureApp() { EnsureQtApp(); }

// A text not in the form yyyy-MM-dd HH:mm yields an invalid QDateTime.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm");
}

}  // namespace

TEST(InPrevMonthWindow, StartsOnTheFirstOfThePreviousMonth)
{
    // The window opens on the first day of the month before the reference and has no upper end:
    // from a mid-March reference, the first of February counts and the last minute of January does
    // not, and a January reference reaches back into December of the year before.
    struct Case {
        const char* ref;
        const char* date;
        bool in;
    } cases[] = {
        {"2024-03-15 10:00", "2024-02-01 00:00", true},
        {"2024-03-15 10:00", "2024-01-31 23:59", false},
        {"2024-03-15 10:00", "2025-06-01 00:00", true},  // no upper bound
        {"2024-03-15 10:00", "2024-03-15 10:00", true},
        {"2024-01-10 08:00", "2023-12-01 00:00", true},
        {"2024-01-10 08:00", "2023-11-30 23:59", false},
        {"2024-03-01 00:00", "2024-02-01 23:59", true},  // any time on the start day
        {"2024-03-31 23:59", "2024-01-31 12:00", false},
        {"2024-12-31 23:59", "2024-11-01 00:00", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InPrevMonthWindow(at(c.ref), at(c.date)), c.in) << c.ref << " / " << c.date;
    // A null date is never inside the window.
    EXPECT_FALSE(InPrevMonthWindow(at("2024-03-15 10:00"), QDateTime()));
}

TEST(ProductLineOfCode, FirstLetterDecides)
{
    // Only the first character decides, case-sensitively: upper-case S gives 2, upper-case B or C
    // gives 3, and anything else, lower case, a digit or the empty code, gives 1.
    struct Case {
        const char* code;
        const char* line;
    } cases[] = {
        {"S100", "2"}, {"B7", "3"}, {"C7", "3"}, {"s100", "1"}, {"A1", "1"},
        {"", "1"},     {"b7", "1"}, {"SB", "2"}, {"1S", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProductLineOfCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.line)) << c.code;
}

TEST(CountSubstr, CountsNonOverlappingIgnoringCase)
{
    // Matching ignores case and skips over each match whole, so aaa holds one aa; an empty needle,
    // or one longer than the text, counts zero.
    struct Case {
        QString sub;
        QString text;
        int count;
    } cases[] = {
        {"\r", "line1\rline2\rline3", 2},
        {"ab", "AbxaBxab", 3},
        {"aa", "aaa", 1},
        {"x", "", 0},
        {"", "abc", 0},
        {"long", "lo", 0},
        {QStringLiteral("行"), QStringLiteral("第1行，第2行"), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountSubstr(c.sub, c.text), c.count) << c.sub.toStdString() << " in " << c.text.toStdString();
}

TEST(IfThenStr, PicksByCondition)
{
    EXPECT_EQ(IfThenStr(true, "a", "b"), "a");
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
}

TEST(MoneyToChinese, Amounts)
{
    // The amount is rounded to hundredths first: 1.005 is stored a little below, so it stays 1.00
    // and reads 壹圆整, while 99.999 rounds up to 100. 整 closes any amount with no hundredths digit;
    // a zero tenths digit between yuan and hundredths reads as 零, as in 10.05; a run of zeros
    // inside the number gives one 零 (1001), but zeros closing the 万 group give none (105000).
    // Amounts that round to zero read 零 with no sign, and a negative amount gets a leading minus.
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {1234.56, "壹仟贰佰叁拾肆圆伍角陆分"},
        {100, "壹佰圆整"},
        {0.5, "伍角整"},
        {1000000, "壹佰万圆整"},
        {10.05, "壹拾圆零伍分"},
        {-3.2, "-叁圆贰角整"},
        {-10.05, "-壹拾圆零伍分"},
        {0, "零"},
        {0.001, "零"},
        {-0.004, "零"},
        {0.05, "伍分"},
        {0.55, "伍角伍分"},
        {1, "壹圆整"},
        {10, "壹拾圆整"},
        {1001, "壹仟零壹圆整"},
        {10010, "壹万零壹拾圆整"},
        {100010, "壹拾万零壹拾圆整"},
        {105000, "壹拾万伍仟圆整"},
        {20000.4, "贰万圆肆角整"},
        {100000000, "壹亿圆整"},
        {100000001, "壹亿零壹圆整"},
        {120003000.99, "壹亿贰仟万叁仟圆玖角玖分"},
        {123456789012.34, "壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰圆叁角肆分"},
        {1.005, "壹圆整"},  // the double just below 1.005 rounds down
        {99.999, "壹佰圆整"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyToChinese(c.amount), QString::fromUtf8(c.text)) << c.amount;
    // NaN gives an empty string rather than 零.
    EXPECT_EQ(MoneyToChinese(std::numeric_limits<double>::quiet_NaN()), "");
}

// Each test gets its own temporary folder as the program folder, with config.ini inside it, and
// TearDown clears the program folder so later tests do not use the deleted directory.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetProgramFolder(dir.path());
    }
    void TearDown() override { SetProgramFolder({}); }
    QString path() const { return dir.filePath("config.ini"); }
    // Raw bytes are written, so each test controls the encoding and line endings; the ASSERT here
    // only ends this helper, not the test.
    void writeFile(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile() const
    {
        QFile f(path());
        // An absent file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    MessageRecorder boxes;
};

TEST_F(ConfigTest, MissingFileOrKeyReadsEmptyWithoutAMessage)
{
    // Neither a missing file nor a missing key shows a box, and key lookup ignores case, so CZYBM
    // finds czybm.
    EXPECT_EQ(ReadConfig("dlm"), "");
    writeFile("[common]\r\nczybm=999\r\n");
    EXPECT_EQ(ReadConfig("dlm"), "");
    EXPECT_EQ(ReadConfig("CZYBM"), "999");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ConfigTest, WriteKeepsOtherKeysSectionsAndComments)
{
    // The file is GBK-encoded, with a comment line, a second section repeating the dlm key, and
    // CRLF line ends.
    const QByteArray before = text::toGbk(QStringLiteral(
        "; 配置\r\n[common]\r\nnetwork_line=yd\r\ndlm=A01\r\n\r\n[other]\r\ndlm=keep\r\n"));
    writeFile(before);
    WriteConfig("dlm", QStringLiteral("公司2"));
    WriteConfig("fhdlx", "1");
    EXPECT_TRUE(boxes.boxes().empty());
    // An existing key is replaced in place, a new key is added as the last line of [common] ahead
    // of its blank line, and the comment and the [other] section come back unchanged.
    EXPECT_EQ(text::fromGbk(readFile()),
              QStringLiteral("; 配置\r\n[common]\r\nnetwork_line=yd\r\ndlm=公司2\r\nfhdlx=1\r\n\r\n[other]\r\n"
                             "dlm=keep\r\n"));
    EXPECT_EQ(ReadConfig("dlm"), QStringLiteral("公司2"));
    EXPECT_EQ(ReadConfig("network_line"), "yd");
}

TEST_F(ConfigTest, WriteCreatesTheFile)
{
    WriteConfig("czybm", "007");
    // A fresh file gets a [common] header and CRLF line ends.
    EXPECT_EQ(readFile(), "[common]\r\nczybm=007\r\n");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ConfigTest, UnreadableFileShowsTheReadErrorAndIsNotOverwritten)
{
    const QByteArray broken("[common]\r\ndlm=\x81\x20\r\n");  // not GBK
    writeFile(broken);
    // The read gives empty text and exactly one Error box, whose text starts with the read error
    // prefix.
    EXPECT_EQ(ReadConfig("dlm"), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("读配置文件错误："))) << boxes.boxes()[0].text.toStdString();
    boxes.clear();

    // A file that cannot be read is not rewritten: the write reports its own error and the bytes
    // stay as they were, so nothing in the file is lost.
    WriteConfig("dlm", "x");
    EXPECT_TRUE(boxes.single().text.startsWith(QStringLiteral("写配置文件错误："))) << boxes.single().text.toStdString();
    EXPECT_EQ(readFile(), broken);
}

TEST_F(ConfigTest, MissingFolderAndUnwritableValue)
{
    // With the program folder pointing at a directory that does not exist, the write reports that
    // the config file was not found and creates nothing.
    SetProgramFolder(dir.filePath("gone"));
    WriteConfig("dlm", "x");
    EXPECT_EQ(boxes.single().text, QStringLiteral("没有找到配置文件"));
    boxes.clear();

    SetProgramFolder(dir.path());
    WriteConfig("dlm", "a\r\nb=c");  // would add a key
    // A value holding CR LF is refused with a write error, and no file is created.
    EXPECT_TRUE(boxes.single().text.startsWith(QStringLiteral("写配置文件错误：")));
    EXPECT_FALSE(QFile::exists(path()));
}

// Only the panel's direct children are reset: check boxes are unchecked and spin boxes set to 0,
// while line edit text and widgets one level further down keep their values.
TEST(ClearEditors, DirectChildrenOnly)
{
    ensureApp();
    QWidget panel;
    auto* check = new QCheckBox(&panel);
    auto* spin = new QSpinBox(&panel);
    auto* money = new QDoubleSpinBox(&panel);
    auto* edit = new QLineEdit(&panel);
    auto* inner = new QWidget(&panel);
    auto* innerCheck = new QCheckBox(inner);
    check->setChecked(true);
    spin->setValue(5);
    money->setValue(2.5);
    edit->setText("kept");
    innerCheck->setChecked(true);

    ClearEditors(&panel);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(money->value(), 0.0);
    EXPECT_EQ(edit->text(), "kept");
    EXPECT_TRUE(innerCheck->isChecked());
}

TEST(ClearEditors, RegisteredClearerComesFirst)
{
    ensureApp();
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* check = new QCheckBox(&panel);
    edit->setProperty("ID", 7);
    check->setChecked(true);
    // The registered clearer is offered each child first; returning true takes the widget over,
    // and false leaves it to the built-in clearing, which still unchecks the box.
    RegisterEditorClearer([](QWidget* w) {
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!e)
            return false;
        e->setProperty("ID", 0);
        return true;
    });
    ClearEditors(&panel);
    EXPECT_EQ(edit->property("ID").toInt(), 0);
    EXPECT_FALSE(check->isChecked());
}

TEST(FreePickers, CallsEveryRegisteredPickerEachTime)
{
    int dealer = 0, product = 0, replaced = 0;
    // A second registration under the same name replaces the first, so the first lambda never
    // runs, and each FreePickers call runs every current picker once.
    RegisterPicker("DealerPicker", [&] { ++replaced; });
    RegisterPicker("DealerPicker", [&] { ++dealer; });
    RegisterPicker("ProductPicker", [&] { ++product; });
    FreePickers();
    FreePickers();
    EXPECT_EQ(dealer, 2);
    EXPECT_EQ(product, 2);
    EXPECT_EQ(replaced, 0);
    // The lambdas capture this test's locals by reference, so they are replaced with nullptr
    // before those locals go out of scope.
    RegisterPicker("DealerPicker", nullptr);
    RegisterPicker("ProductPicker", nullptr);
}

namespace {

// Appends and posts one record; ph is always P.
void addLine(data::DataSet& t, const QString& cpbm, const QString& cplb, const QString& xlh, const QString& sl)
{
    t.Append();
    t.FieldByName(u"cpbm").SetString(cpbm);
    t.FieldByName(u"cplb").SetString(cplb);
    t.FieldByName(u"ph").SetString("P");
    t.FieldByName(u"xlh").SetString(xlh);
    t.FieldByName(u"sl").SetString(sl);
    t.Post();
}

void makeImportTable(data::DataSet& t, bool withTsxx)
{
    for (const char* name : {"cpbm", "cplb", "ph", "xlh", "sl"})
        t.AddField({QString::fromLatin1(name), data::FieldType::String, 40});
    // tsxx is optional so that marking can also be checked on a table that lacks the column.
    if (withTsxx)
        t.AddField({"tsxx", data::FieldType::String, 100});
    t.CreateDataSet();
    // Three lines: one with a category, one with a serial number, and one with a negative
    // quantity.
    addLine(t, "A1", QStringLiteral("器械产品"), "", "2");
    addLine(t, "B2", "", "SN1", "1");
    addLine(t, "C3", "", "", "-3");
}

}  // namespace

TEST(ImportLines, ReadsEveryLineWithTheFilterOff)
{
    data::DataSet t;
    makeImportTable(t, true);
    // The filter leaves one of the three records visible.
    t.SetFilter("cpbm = 'B2'");
    t.SetFiltered(true);
    ASSERT_EQ(t.RecordCount(), 1);
    // ReadImportLines switches the filter off and reads all three records, parsing sl as an
    // integer so -3 stays negative, and leaves controls enabled.
    const std::vector<ImportLine> lines = ReadImportLines(t);
    EXPECT_FALSE(t.Filtered());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].cplb, QStringLiteral("器械产品"));
    EXPECT_EQ(lines[1].xlh, "SN1");
    EXPECT_EQ(lines[2].cpbm, "C3");
    EXPECT_EQ(lines[2].sl, -3);
    EXPECT_FALSE(t.ControlsDisabled());
}

TEST(ImportLines, MarksOnlyOffendingLinesWhereTheTableHasTsxx)
{
    data::DataSet t;
    makeImportTable(t, true);
    // Messages match records by position; an empty message leaves tsxx empty, so only the second
    // record gets text.
    MarkImportLines(t, {"", QStringLiteral("产品编码不正确"), ""});
    t.First();
    EXPECT_EQ(t.FieldByName(u"tsxx").AsString(), "");
    t.Next();
    EXPECT_EQ(t.FieldByName(u"tsxx").AsString(), QStringLiteral("产品编码不正确"));

    data::DataSet plain;
    makeImportTable(plain, false);
    // Without a tsxx field the call returns without throwing.
    EXPECT_NO_THROW(MarkImportLines(plain, {QStringLiteral("产品编码不正确")}));
}
