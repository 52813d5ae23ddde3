// Workbook reading of files made by a spreadsheet program, hand-made parts, damaged files, and the writer.
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxWriter.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <QTemporaryDir>

using namespace workbook;

namespace {

// Fixture paths are fixed at build time from TEST_FIXTURES_DIR, so the files are looked up there
// whatever the working directory.
const QString kFixtures = QStringLiteral(TEST_FIXTURES_DIR "/workbook/");

// One expected cell, with a zero-based row and column, as both fixtures must read.
struct Expect {
    int row, col;
    CellKind kind;
    QString text;  // AsString()
};

// Both fixtures hold the same sheet, saved by LibreOffice Calc as .xlsx and as .xls.
const std::vector<Expect> kImportSheet = {
    {0, 0, CellKind::Text, QStringLiteral("产品编码")},
    {0, 3, CellKind::Text, QStringLiteral("批号")},
    {1, 0, CellKind::Text, QStringLiteral("S0101")},
    {1, 1, CellKind::Number, QStringLiteral("2")},
    {1, 2, CellKind::Date, QStringLiteral("2027-03-31")},
    {1, 3, CellKind::Text, QStringLiteral("00123")},  // a number stored as text keeps its zeros
    {2, 1, CellKind::Number, QStringLiteral("1.5")},
    {2, 2, CellKind::Empty, QString()},
    {3, 0, CellKind::Empty, QString()},  // an empty row in the middle
    {4, 0, CellKind::Text, QStringLiteral("C3003")},
    {4, 1, CellKind::Number, QStringLiteral("-4")},
    {4, 2, CellKind::Date, QStringLiteral("2026-01-05")},
    {9, 9, CellKind::Empty, QString()},  // outside the used range
};

// Each fixture name becomes its own instance of the same checks, so the .xlsx and .xls readers
// must agree cell for cell.
class RealFiles : public ::testing::TestWithParam<const char*> {};

// LastRow is zero-based: rows 0 to 4 make five rows, the empty row 3 among them.
TEST_P(RealFiles, ReadCellsByKindAndText) {
    const Workbook wb = Workbook::Load(kFixtures + QString::fromLatin1(GetParam()));
    ASSERT_EQ(wb.SheetCount(), 2);
    const Sheet& s = wb.Sheets(0);
    EXPECT_EQ(s.Name, QStringLiteral("导入"));
    EXPECT_EQ(s.LastRow(), 4);
    for (const auto& e : kImportSheet) {
        SCOPED_TRACE(testing::Message() << "cell " << e.row << "," << e.col);
        const Cell& c = s.Cells(e.row, e.col);
        // An empty cell is checked through IsEmpty, so its kind field is not pinned; its text must
        // still be the empty string.
        if (e.kind == CellKind::Empty) EXPECT_TRUE(c.IsEmpty());
        else EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.AsString(), e.text);
    }
    EXPECT_DOUBLE_EQ(s.Cells(1, 1).AsFloat(), 2.0);
    // AsFloat reads a text whose characters form a number: "00123" gives 123. A text such as the
    // caption in (0, 0) throws instead.
    EXPECT_DOUBLE_EQ(s.Cells(1, 3).AsFloat(), 123.0);
    EXPECT_THROW(s.Cells(0, 0).AsFloat(), WorkbookError);
    EXPECT_EQ(wb.Sheets(1).Cells(0, 1).AsString(), QStringLiteral("第二页"));
    // With two sheets, index 2 is past the end and throws rather than returning a sheet.
    EXPECT_THROW(wb.Sheets(2), WorkbookError);
}

INSTANTIATE_TEST_SUITE_P(Calc, RealFiles, ::testing::Values("import_calc.xlsx", "import_calc.xls"));

// Writes one deflated entry at the default level, holding the whole body. It must be called
// between zipOpen and zipClose on the same handle.
void zipAdd(zipFile z, const char* name, const std::string& body) {
    zipOpenNewFileInZip(z, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(z, body.data(), static_cast<unsigned>(body.size()));
    zipCloseFileInZip(z);
}

// The container is built by hand: a workbook with an r:id, the relationship that maps it to
// sheet1, styles, shared strings and one sheet.
TEST(XlsxReader, ReadsInlineStringsBooleansAndCustomDateFormats) {
    QTemporaryDir dir;
    const QString path = dir.filePath("inline.xlsx");
    zipFile z = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    zipAdd(z, "xl/workbook.xml",
           "<workbook xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
           "<sheets><sheet name='A' sheetId='1' r:id='rId1'/></sheets></workbook>");
    zipAdd(z, "xl/_rels/workbook.xml.rels",
           "<Relationships><Relationship Id='rId1' Target='worksheets/sheet1.xml'/></Relationships>");
    // A cell's s attribute indexes cellXfs: s='1' gets format 170 (year and month with quoted
    // text), s='2' gets 171 (a number with a quoted "d") and s='3' gets built-in 14. Index 0 is
    // the plain format.
    zipAdd(z, "xl/styles.xml",
           "<styleSheet><numFmts><numFmt numFmtId='170' formatCode='yyyy&quot;年&quot;m&quot;月&quot;'/>"
           "<numFmt numFmtId='171' formatCode='0.00&quot;d&quot;'/></numFmts>"
           "<cellXfs><xf numFmtId='0'/><xf numFmtId='170'/><xf numFmtId='171'/><xf numFmtId='14'/></cellXfs></styleSheet>");
    // Shared string 0 is two rich runs with entities plus a phonetic rPh; string 1 is an empty
    // <si/>.
    zipAdd(z, "xl/sharedStrings.xml",
           "<sst><si><r><t>A&amp;</t></r><r><t>B&#x4E59;</t></r><rPh><t>ignored</t></rPh></si><si/></sst>");
    // Row 1 has one cell of each form. Row 2 is absent. Row 3 repeats inline texts.
    zipAdd(z, "xl/worksheets/sheet1.xml",
           "<worksheet><sheetData><row r='1'>"
           "<c r='A1' t='inlineStr'><is><t>条码</t></is></c>"
           "<c r='B1' t='b'><v>1</v></c>"
           "<c r='C1' s='1'><v>46023</v></c>"
           "<c r='D1' s='2'><v>3.5</v></c>"
           "<c r='E1' s='3'><v>46023.5</v></c>"
           "<c r='F1' t='str'><v>x</v></c>"
           "<c r='G1' t='s'><v>0</v></c><c r='H1' t='s'><v>1</v></c>"
           "</row><row r='3'><c r='A3' t='inlineStr'><is><t>条码</t></is></c><c r='B3'><v>7</v></c>"
           "<c r='C3' t='inlineStr'><is><t>条码&amp;</t></is></c><c r='D3' t='inlineStr'><is><t></t></is></c>"
           "<c r='E3' t='inlineStr'><is><t>条码</t></is></c></row></sheetData></worksheet>");
    // The archive is only complete once zipClose has written it, so Load must come after this
    // call.
    zipClose(z, nullptr);

    const Workbook wb = Workbook::Load(path);
    const Sheet& s = wb.Sheets(0);
    EXPECT_EQ(s.Cells(0, 0).AsString(), QStringLiteral("条码"));
    EXPECT_EQ(s.Cells(0, 1).kind, CellKind::Boolean);
    EXPECT_EQ(s.Cells(0, 2).kind, CellKind::Date);   // a quoted 年 is not a date letter; y and m are
    // Serial 46023 reads as 2026-01-01 under format 170.
    EXPECT_EQ(s.Cells(0, 2).AsString(), QStringLiteral("2026-01-01"));
    EXPECT_EQ(s.Cells(0, 3).kind, CellKind::Number);  // "d" inside quotes is text
    // Format 14 makes the same serial a date; its fraction 0.5 is half a day, giving the 12:00:00.
    EXPECT_EQ(s.Cells(0, 4).AsString(), QStringLiteral("2026-01-01 12:00:00"));
    EXPECT_EQ(s.Cells(0, 6).AsString(), QStringLiteral("A&B乙"));  // rich runs, entities, no phonetic text
    // H1 refers to the empty shared string and reads as an empty cell, not as empty text.
    EXPECT_TRUE(s.Cells(0, 7).IsEmpty());
    // Row r='3' is zero-based row 2; the missing r='2' still counts toward that number.
    EXPECT_EQ(s.LastRow(), 2);
    EXPECT_EQ(s.Cells(2, 1).AsString(), QStringLiteral("7"));
    // inline texts met again, another one that starts alike, an empty one
    const struct {
        int col;
        QString text;
    } inlineCells[] = {{0, QStringLiteral("条码")}, {2, QStringLiteral("条码&")}, {3, QString()}, {4, QStringLiteral("条码")}};
    for (const auto& c : inlineCells) {
        EXPECT_EQ(s.Cells(2, c.col).kind, CellKind::Text) << c.col;
        EXPECT_EQ(s.Cells(2, c.col).AsString(), c.text) << c.col;
    }
}

// A one-sheet workbook around the given worksheet part.
void writeSheetOnly(const QString& path, const std::string& sheet) {
    // There is no relationships part and no r:id. The tests that use this helper rely on the
    // reader reaching xl/worksheets/sheet1.xml anyway.
    zipFile z = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    zipAdd(z, "xl/workbook.xml", "<workbook><sheets><sheet name='A' sheetId='1'/></sheets></workbook>");
    zipAdd(z, "xl/worksheets/sheet1.xml", sheet);
    zipClose(z, nullptr);
}

// Sheets of several MiB are read a piece at a time: rows cut at piece ends, a row longer than a piece, and
// element prefixes must read as in a small sheet.
TEST(XlsxReader, ReadsLargeSheetsAcrossPieces) {
    constexpr int kRows = 40000;
    // A 3 MiB text in one cell is longer than any piece the reader takes at a time.
    const std::string longText(3 << 20, 'L');
    // The second pass puts an x: prefix on every element. The root declares x in both passes, so
    // the unprefixed pass has no namespace on its elements.
    for (const std::string pre : {"", "x:"}) {
        SCOPED_TRACE(pre);
        std::string xml = "<" + pre + "worksheet xmlns:x='s'><" + pre + "sheetData>";
        for (int r = 0; r < kRows; ++r) {
            // Example: loop index 20000 (kRows / 2) writes r='20001', the long row becomes 20002,
            // and index 20001 writes r='20003'.
            const std::string n = std::to_string(r + 1 + (r > kRows / 2));  // the long row takes the next number
            // Each row holds two cells. Column A has an r attribute and an escaped ampersand. The
            // next cell has no r and holds r + 1.5, so it must land in the next column.
            xml += "<" + pre + "row r='" + n + "'><" + pre + "c r='A" + n + "' t='inlineStr'><" + pre + "is><" + pre +
                   "t>R&amp;" + std::to_string(r + 1) + "</" + pre + "t></" + pre + "is></" + pre + "c><" + pre + "c><" + pre + "v>" + std::to_string(r + 1) +
                   ".5</" + pre + "v></" + pre + "c></" + pre + "row>";
            // The long row and its cell carry no r at all, so their places come only from what
            // precedes them.
            if (r == kRows / 2)
                xml += "<" + pre + "row><" + pre + "c t='inlineStr'><" + pre + "is><" + pre + "t>" + longText + "</" +
                       pre + "t></" + pre + "is></" + pre + "c></" + pre + "row>";
        }
        xml += "</" + pre + "sheetData></" + pre + "worksheet>";
        QTemporaryDir dir;
        writeSheetOnly(dir.filePath("large.xlsx"), xml);
        const Workbook wb = Workbook::Load(dir.filePath("large.xlsx"));
        const Sheet& s = wb.Sheets(0);
        // RowCount includes the long row, so it is one more than kRows.
        ASSERT_EQ(s.RowCount(), kRows + 1);
        EXPECT_EQ(s.LastCol(), 1);
        int bad = 0;
        for (int r = 0; r < kRows; ++r) {
            // Maps a loop index to its zero-based row: unchanged up to kRows / 2, then one further
            // down. For example, index 20001 goes to row 20002.
            const int at = r <= kRows / 2 ? r : r + 1;
            // Mismatches are counted so that 40000 rows give one assertion. Values such as 2.5 are
            // exact in binary, so == is a fair test.
            bad += s.Cells(at, 0).text != QStringLiteral("R&%1").arg(r + 1) || s.Cells(at, 1).number != r + 1.5;
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(s.Cells(kRows / 2 + 1, 0).text.size(), static_cast<qsizetype>(longText.size()));
        // The long row has a single cell, so column 1 there is empty even though LastCol is 1.
        EXPECT_TRUE(s.Cells(kRows / 2 + 1, 1).IsEmpty());
    }
}

// Inline texts as an export writes them, thousands apart and met again in another order after the reader's
// table of texts has grown; also the forms around the plain one (attributes on <t>, runs, phonetics).
TEST(XlsxReader, InlineTextsMetAgainReadAsWritten) {
    constexpr int kTexts = 6000;
    // Example: i = 1 gives 品7919 and i = 3 gives 品23757&amp;x, which reads back as 品23757&x. Index
    // 0 also carries the &amp;x because 0 % 3 is 0.
    auto text = [](int i) { return "品" + std::to_string(i * 7919 % 100003) + (i % 3 ? "" : "&amp;x"); };
    auto read = [](int i) { return QString::fromUtf8("品" + std::to_string(i * 7919 % 100003) + (i % 3 ? "" : "&x")); };
    std::string xml = "<worksheet><sheetData>";
    for (int r = 0; r < 2 * kTexts; ++r) {
        // 4001 shares no factor with 6000, so the second half visits each of the 6000 texts once,
        // in another order: 0, 4001, 2002, and so on.
        const int i = r < kTexts ? r : (r - kTexts) * 4001 % kTexts;
        xml += "<row><c t=\"inlineStr\"><is><t>" + text(i) + "</t></is></c></row>";
    }
    // The final row checks that xml:space keeps " a ", that runs join into "bc" and that the rPh
    // text "e" is dropped.
    xml += "<row><c t=\"inlineStr\"><is><t xml:space=\"preserve\"> a </t></is></c>"
           "<c t=\"inlineStr\"><is><r><t>b</t></r><r><t>c</t></r></is></c>"
           "<c t=\"inlineStr\"><is><t>d</t><rPh><t>e</t></rPh></is></c></row></sheetData></worksheet>";
    QTemporaryDir dir;
    writeSheetOnly(dir.filePath("texts.xlsx"), xml);
    const Workbook wb = Workbook::Load(dir.filePath("texts.xlsx"));
    const Sheet& s = wb.Sheets(0);
    // There are 2 * kTexts text rows plus the final row of three forms.
    ASSERT_EQ(s.RowCount(), 2 * kTexts + 1);
    int bad = 0;
    for (int r = 0; r < 2 * kTexts; ++r)
        bad += s.Cells(r, 0).AsString() != read(r < kTexts ? r : (r - kTexts) * 4001 % kTexts);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(s.Cells(2 * kTexts, 0).AsString(), QStringLiteral(" a "));
    EXPECT_EQ(s.Cells(2 * kTexts, 1).AsString(), QStringLiteral("bc"));
    EXPECT_EQ(s.Cells(2 * kTexts, 2).AsString(), QStringLiteral("d"));
}

// Damage found while a large sheet is still being inflated: a cell left open at the end of its row (small,
// and ahead of megabytes of rows), and a changed byte that only the part's checksum shows.
TEST(XlsxReader, RefusesDamagedSheets) {
    // 60000 rows make the sheet part several megabytes, so the damage is met while inflation is
    // still going on.
    std::string rows;
    for (int r = 1; r <= 60000; ++r) rows += "<row r='" + std::to_string(r) + "'><c><v>" + std::to_string(r) + "</v></c></row>";
    QTemporaryDir dir;
    // The first row's <c> is never closed before </row>.
    const std::string open = "<worksheet><sheetData><row><c><v>1</v></row><row><c><v>2</v></c></row>";
    // Both bodies must throw: damage at the very end of the part, and damage followed by 60000
    // good rows.
    for (const std::string& body : {open + "</sheetData></worksheet>", open + rows + "</sheetData></worksheet>"}) {
        writeSheetOnly(dir.filePath("open.xlsx"), body);
        EXPECT_THROW(Workbook::Load(dir.filePath("open.xlsx")), WorkbookError);
    }

    const QString path = dir.filePath("changed.xlsx");
    zipFile z = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    zipAdd(z, "xl/workbook.xml", "<workbook><sheets><sheet name='A' sheetId='1'/></sheets></workbook>");
    const std::string sheet = "<worksheet><sheetData>" + rows + "</sheetData></worksheet>";
    // Method 0 with level 0 stores the part uncompressed, so its bytes can be found and changed in
    // place in the file below.
    zipOpenNewFileInZip(z, "xl/worksheets/sheet1.xml", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);  // stored
    zipWriteInFileInZip(z, sheet.data(), static_cast<unsigned>(sheet.size()));
    zipCloseFileInZip(z);
    zipClose(z, nullptr);
    // Row r holds the value r, so zero-based row 54320 holds 54321, read back intact before the
    // change.
    EXPECT_EQ(Workbook::Load(path).Sheets(0).Cells(54320, 0).number, 54321);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Offset 7 in "<v>54321</v>" is the final '1'. Making it '2' gives 54322, still well-formed
    // XML, so only the entry's CRC tells it apart.
    const qsizetype at = bytes.indexOf("<v>54321</v>");
    ASSERT_GT(at, 0);
    bytes[at + 7] = '2';
    // The overwrite has the same length as the original, so the file size and every offset in the
    // archive stay the same.
    f.seek(0);
    f.write(bytes);
    f.close();
    EXPECT_THROW(Workbook::Load(path), WorkbookError);
}

// A part read back as its bytes, for tests that look at what the writer put into the container.
TEST(XlsxPart, GivesThePartsBytesOrNothing) {
    // ReadXlsxPart has three outcomes: the exact stored bytes, nullopt for a part that is absent,
    // and WorkbookError when the file itself cannot be opened.
    QTemporaryDir dir;
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    writeSheetOnly(dir.filePath("one.xlsx"), sheet);
    EXPECT_EQ(ReadXlsxPart(dir.filePath("one.xlsx"), "xl/worksheets/sheet1.xml"), QByteArray::fromStdString(sheet));
    EXPECT_EQ(ReadXlsxPart(dir.filePath("one.xlsx"), "xl/worksheets/sheet2.xml"), std::nullopt);
    EXPECT_THROW(ReadXlsxPart(dir.filePath("none.xlsx"), "xl/workbook.xml"), WorkbookError);
}

// Each case is written under a spreadsheet name and must throw WorkbookError with a message. The
// cases are a CSV text, half of a real .xlsx, the first 1024 bytes of a real .xls, and an empty
// file.
TEST(WorkbookLoad, RefusesDamagedAndForeignFiles) {
    QTemporaryDir dir;
    QByteArray real;
    {
        // The fixtures are read whole so that cut copies can be made of them.
        QFile f(kFixtures + "import_calc.xlsx");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        real = f.readAll();
    }
    QByteArray xls;
    {
        QFile f(kFixtures + "import_calc.xls");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        xls = f.readAll();
    }
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"text.xlsx", QByteArray("产品编码,数量\nS0101,2\n")},
        {"truncated.xlsx", real.left(real.size() / 2)},
        {"truncated.xls", xls.left(1024)},
        {"empty.xlsx", QByteArray()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        try {
            Workbook::Load(dir.filePath(name));
            ADD_FAILURE() << "loaded a damaged file";
        } catch (const WorkbookError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    EXPECT_THROW(Workbook::Load(dir.filePath("missing.xlsx")), WorkbookError);
}

TEST(XlsxWriter, WritesWhatTheReaderReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.xlsx");
    {
        XlsxWriter w(path);
        // The border area covers rows 1 to 3 and columns 0 to 2, as the bordered blanks of row 3
        // show.
        w.setBorderArea(1, 0, 3, 2);
        CellFormat title;
        title.fontSize = 16;
        title.align = CellFormat::HAlign::Center;
        title.vcenter = true;
        w.merge(0, 0, 0, 2, QStringLiteral("发货单明细"), title);
        w.writeText(1, 0, QStringLiteral("产品名称"));
        w.writeText(1, 1, QStringLiteral("数量"));
        w.writeText(1, 2, QStringLiteral("日期"));
        w.writeText(2, 0, QStringLiteral("髋关节假体"));
        // A written zero must come back as a Number "0", not as a blank.
        w.writeNumber(2, 1, 0);
        w.writeDate(2, 2, QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
        w.writeNumber(3, 1, 12.5);  // row 3 col 0 and 2 stay blank but bordered
        w.fitColumn(0);
        w.setRowHeight(0, 24);
        // The file is only read after the writer has closed and left its scope.
        w.close();
    }
    const Workbook wb = Workbook::Load(path);
    const Sheet& s = wb.Sheets(0);
    // Without a name given, the sheet is called Sheet1.
    EXPECT_EQ(s.Name, QStringLiteral("Sheet1"));
    EXPECT_EQ(s.Cells(0, 0).AsString(), QStringLiteral("发货单明细"));
    EXPECT_EQ(s.Cells(2, 0).AsString(), QStringLiteral("髋关节假体"));
    EXPECT_EQ(s.Cells(2, 1).kind, CellKind::Number);
    EXPECT_EQ(s.Cells(2, 1).AsString(), QStringLiteral("0"));
    EXPECT_EQ(s.Cells(2, 2).kind, CellKind::Date);
    EXPECT_EQ(s.Cells(2, 2).AsString(), QStringLiteral("2026-01-05"));
    EXPECT_EQ(s.Cells(3, 1).AsFloat(), 12.5);
    EXPECT_TRUE(s.Cells(3, 0).IsEmpty());
    EXPECT_EQ(s.LastRow(), 3);
}

// Fills come back as written, with every other attribute of the cell's look: black is a colour, not
// "none"; a fill inside the border area keeps both; cells without one read -1.
TEST(XlsxWriter, FillsReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fills.xlsx");
    // Fill is an 0xRRGGBB value; the expectations read -1 where no fill was given.
    const auto filled = [](int rgb, bool bold = false) {
        CellFormat f;
        f.fill = rgb;
        f.bold = bold;
        return f;
    };
    struct Case {
        int row, col;
        int fill;
    };
    const Case cases[] = {
        {0, 0, 0xFF0000}, {0, 1, 0x00FF00}, {0, 2, -1}, {1, 0, 0x000000}, {1, 1, 0xFFFFFF},
        {1, 2, 0x1E90FF},  // a date with a fill
        {2, 0, 0xFF0000},  // same look again, bold this time
        {3, 1, 0xFFFF00},  // inside the border area
        {3, 2, -1},        // bordered blank without a fill
    };
    {
        XlsxWriter w(path);
        // The border area here is row 3, columns 0 to 2 only.
        w.setBorderArea(3, 0, 3, 2);
        w.writeText(0, 0, QStringLiteral("红"), filled(0xFF0000));
        w.writeNumber(0, 1, 2.5, filled(0x00FF00));
        w.writeText(0, 2, QStringLiteral("plain"));
        w.writeText(1, 0, QStringLiteral("black"), filled(0x000000));
        w.writeNumber(1, 1, 1, filled(0xFFFFFF));
        w.writeDate(1, 2, QDateTime(QDate(2026, 12, 31), QTime(0, 0)), filled(0x1E90FF));
        // Same fill as (0, 0) but bold: a different look that shares its fill must still read
        // 0xFF0000.
        w.writeText(2, 0, QStringLiteral("again"), filled(0xFF0000, true));
        w.writeNumber(3, 1, 7, filled(0xFFFF00));
        w.close();
    }
    const Workbook wb = Workbook::Load(path);
    const Sheet& s = wb.Sheets(0);
    for (const Case& c : cases)
        EXPECT_EQ(s.Fill(c.row, c.col), c.fill) << c.row << "," << c.col;
    // A cell never written reads -1 as well.
    EXPECT_EQ(s.Fill(9, 9), -1);
    EXPECT_EQ(s.Cells(1, 2).kind, CellKind::Date);
    EXPECT_EQ(s.Cells(0, 1).AsFloat(), 2.5);
    EXPECT_EQ(s.Cells(0, 0).AsString(), QStringLiteral("红"));
}

// Numbers come back as the doubles of the texts stored (the writer keeps 16 digits): short decimals, long
// mantissas, exponents, signs.
TEST(XlsxWriter, NumbersReadBackExactly) {
    // Example: 0.30000000000000004 printed with 16 digits is "0.3", so it reads back as 0.3, not
    // as the original double. The same holds for 1.0 / 3.
    const double values[] = {0.1, -12.5, 0.30000000000000004, 123456789012345.6, 1234567890123456789.0, 1e-7,
                             -0.0, 2.5e300, 1.0 / 3, 7};
    QTemporaryDir dir;
    const QString path = dir.filePath("numbers.xlsx");
    {
        XlsxWriter w(path);
        for (int i = 0; i < int(std::size(values)); ++i) w.writeNumber(i, 0, values[i]);
        w.close();
    }
    const Workbook wb = Workbook::Load(path);
    const Sheet& s = wb.Sheets(0);
    for (int i = 0; i < int(std::size(values)); ++i) {
        // %.16G gives the same 16 significant digits as the stored text, so strtod of it is the
        // double the reader should produce.
        const QByteArray stored = QString::asprintf("%.16G", values[i]).toLatin1();
        EXPECT_EQ(s.Cells(i, 0).number, std::strtod(stored.constData(), nullptr)) << stored.constData();
    }
}

// The writer does not throw on construction or on writeText with a path it cannot create; the
// error comes at close.
TEST(XlsxWriter, ReportsAnUnwritableFile) {
    XlsxWriter w(QStringLiteral("/nonexistent-folder/out.xlsx"));
    w.writeText(0, 0, QStringLiteral("x"));
    EXPECT_THROW(w.close(), WorkbookError);
}

}  // namespace

namespace {

// The sheet part of an .xlsx file, as the writer stored it.
QString sheetXml(const QString& path) {
    // Returns an empty string when the file or the part cannot be opened. Reading stops at a
    // return of 0 (end) or a negative one (error).
    QString xml;
    unzFile z = unzOpen(QFile::encodeName(path).constData());
    if (z && unzLocateFile(z, "xl/worksheets/sheet1.xml", 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        QByteArray bytes;
        char buf[65536];
        for (int n; (n = unzReadCurrentFile(z, buf, sizeof buf)) > 0;) bytes.append(buf, n);
        unzCloseCurrentFile(z);
        xml = QString::fromUtf8(bytes);
    }
    if (z) unzClose(z);
    return xml;
}

// What must not depend on the writer's mode: each cell's reference and style (borders included), the row
// heights, the column widths and the merged ranges.
QStringList layoutOf(const QString& xml) {
    // Turns the layout into a list of strings so that two files compare with one EXPECT_EQ.
    QStringList out;
    // This needs double-quoted attributes with s right after r. A cell without s yields "A1/" with
    // an empty style.
    static const QRegularExpression cell(QStringLiteral(R"re(<c r="([A-Z]+\d+)"(?: s="(\d+)")?)re"));
    for (auto it = cell.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + u'/' + m.captured(2);
    }
    // Only rows with an ht attribute appear, so rows without a set height add nothing to the list.
    static const QRegularExpression row(QStringLiteral(R"re(<row r="(\d+)"[^>]*ht="([\d.]+)")re"));
    for (auto it = row.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out << QStringLiteral("row %1 height %2").arg(m.captured(1), m.captured(2));
    }
    static const QRegularExpression block(QStringLiteral(R"(<cols>.*</cols>|<mergeCells.*</mergeCells>)"));
    for (auto it = block.globalMatch(xml); it.hasNext();) out << it.next().captured(0);
    return out;
}

// A named writing script, run once per writer mode against a fresh file.
struct Sheetful {
    const char* what;
    std::function<void(XlsxWriter&)> write;
};

// Each sheet written in both modes: the same values and the same layout.
TEST(XlsxWriter, RowsInOrderKeepsCellsBordersMergesWidthsAndHeights) {
    const Sheetful cases[] = {
        {"title, captions, values, bordered blanks, fitted widths, footer",
         [](XlsxWriter& w) {
             w.setBorderArea(1, 0, 4, 2);
             CellFormat title;
             title.fontSize = 16;
             title.align = CellFormat::HAlign::Center;
             w.merge(0, 0, 0, 2, QStringLiteral("发货单明细"), title);
             w.setRowHeight(0, 22);
             w.writeText(1, 0, QStringLiteral("产品名称"));
             w.writeText(1, 2, QStringLiteral("日期"));  // (1, 1) stays blank but bordered
             w.writeText(2, 2, QStringLiteral("2026"));  // columns out of order within a row
             w.writeText(2, 0, QStringLiteral("髋关节假体髋关节假体"));
             w.writeDate(3, 1, QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
             for (int c = 0; c < 3; ++c) w.fitColumn(c);
             w.writeNumber(4, 1, 12.5);
         }},
        {"rows skipped inside and after the border area, a width set by hand",
         [](XlsxWriter& w) {
             // Rows 0 to 5 and columns 1 to 3 are bordered. Row 8 lies past the area, with rows 6
             // and 7 skipped.
             w.setBorderArea(0, 1, 5, 3);
             w.writeText(0, 1, QStringLiteral("编码"));
             w.writeNumber(2, 3, 7);
             w.setColumnWidth(2, 30);
             w.setRowHeight(3, 40);
             w.writeText(8, 0, QStringLiteral("尾"));
         }},
        {"no border area, a merge in the last row", [](XlsxWriter& w) {
             w.writeText(0, 0, QStringLiteral("a"));
             // The merge is in row 2, after row 1 was skipped entirely.
             w.merge(2, 0, 2, 4, QStringLiteral("合计"));
         }}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // Both files are overwritten for each case.
        const QString any = dir.filePath("any.xlsx"), ordered = dir.filePath("ordered.xlsx");
        {
            XlsxWriter w(any);
            c.write(w);
            w.close();
        }
        {
            // `any` uses the writer's default mode; this one asks for RowsInOrder explicitly, with
            // the sheet name spelled out.
            XlsxWriter w(ordered, QStringLiteral("Sheet1"), RowOrder::RowsInOrder);
            c.write(w);
            w.close();
        }
        const QStringList want = layoutOf(sheetXml(any));
        // An empty list would make the comparison below pass trivially, for example when sheetXml
        // could not open the part.
        ASSERT_FALSE(want.isEmpty()) << c.what;
        EXPECT_EQ(layoutOf(sheetXml(ordered)), want) << c.what;
        // Values are compared over the whole used range of the default-mode file, blanks included.
        const Sheet a = Workbook::Load(any).Sheets(0), b = Workbook::Load(ordered).Sheets(0);
        ASSERT_EQ(b.LastRow(), a.LastRow()) << c.what;
        ASSERT_EQ(b.LastCol(), a.LastCol()) << c.what;
        for (int r = 0; r <= a.LastRow(); ++r)
            for (int col = 0; col <= a.LastCol(); ++col) {
                EXPECT_EQ(b.Cells(r, col).kind, a.Cells(r, col).kind) << c.what << " " << r << "," << col;
                EXPECT_EQ(b.Cells(r, col).AsString(), a.Cells(r, col).AsString()) << c.what << " " << r << "," << col;
            }
    }
}

// A row once left cannot be written again: the writer says so instead of losing the cell.
TEST(XlsxWriter, RowsInOrderRefusesARowAlreadyLeft) {
    QTemporaryDir dir;
    XlsxWriter w(dir.filePath("out.xlsx"), QStringLiteral("Sheet1"), RowOrder::RowsInOrder);
    w.writeText(0, 0, QStringLiteral("a"));
    w.writeText(2, 0, QStringLiteral("b"));
    w.writeText(2, 1, QStringLiteral("c"));  // the same row again is fine
    // Row 1 is refused because row 2 has already been written.
    EXPECT_THROW(w.writeText(1, 0, QStringLiteral("x")), WorkbookError);
    EXPECT_THROW(w.writeNumber(0, 1, 1), WorkbookError);
    // Setting the height of a row already left is refused too.
    EXPECT_THROW(w.setRowHeight(1, 20), WorkbookError);
    // A merge over rows 3 and 4 is refused even though neither row has been left yet.
    EXPECT_THROW(w.merge(3, 0, 4, 1, QStringLiteral("two rows")), WorkbookError);
    // After the refused calls, close still succeeds and the file keeps what was accepted.
    w.close();
    const Sheet s = Workbook::Load(dir.filePath("out.xlsx")).Sheets(0);
    EXPECT_EQ(s.Cells(2, 1).AsString(), QStringLiteral("c"));
}

}  // namespace
