// Grid printing layouts and PDF output, and the Excel exports re-read through the workbook reader.
#include "common/uGridExport.h"
#include "common/uGridPrint.h"

#include "platform/workbook/Workbook.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using data::FieldType;
using report::BandType;

namespace {

// One goods line for fill; the amount goes into a two-decimal field through SetFloat.
struct Row {
    const char* code;
    const char* name;
    double amount;
    int qty;
    const char* date;  // "" : Null
};

// Goods lines: code, name, amount (2 decimals), qty, date.
void fill(data::DataSet& ds, const std::vector<Row>& rows) {
    // The dataset is closed and its fields cleared first, so a test can refill the same DataSet
    // with another row set.
    ds.Close();
    ds.ClearFields();
    ds.AddField({.name = "bm", .type = FieldType::String, .size = 20});
    ds.AddField({.name = "mc", .type = FieldType::String, .size = 40});
    ds.AddField({.name = "je", .type = FieldType::Decimal, .precision = 12, .scale = 2});
    ds.AddField({.name = "sl", .type = FieldType::Integer});
    ds.AddField({.name = "rq", .type = FieldType::Date});
    ds.CreateDataSet();
    for (const auto& r : rows) {
        ds.Append();
        ds.FieldByName(u"bm").SetString(QString::fromUtf8(r.code));
        ds.FieldByName(u"mc").SetString(QString::fromUtf8(r.name));
        ds.FieldByName(u"je").SetFloat(r.amount);
        ds.FieldByName(u"sl").SetInteger(r.qty);
        // An empty date leaves the field Null, which the exports write as an empty cell.
        if (*r.date) ds.FieldByName(u"rq").SetString(QString::fromUtf8(r.date));
        ds.Post();
    }
    // The cursor is rewound to the first row after appending.
    ds.First();
}

// Builds a column from a field, caption, width, display format and footer kind; callers set
// alignment on the reference AddColumn returns.
ui::GridColumn col(const char* field, const char* title, int width, const char* fmt = "",
                   ui::FooterKind footer = ui::FooterKind::None) {
    ui::GridColumn c;
    c.FieldName = QString::fromUtf8(field);
    c.Title = QString::fromUtf8(title);
    c.Width = width;
    c.DisplayFormat = QString::fromUtf8(fmt);
    c.Footer.ValueType = footer;
    return c;
}

// Base subobjects are constructed before members, so inheriting this makes the Qt application
// exist before GridOut's ds and grid are built.
struct QtAppFirst {
    QtAppFirst() { EnsureQtApp(); }
};

class GridOut : public ::testing::Test, private QtAppFirst {
protected:
    void SetUp() override {
        // The second row, with amount 0.1, quantity 0 and no date, drives the zero and Null cases.
        fill(ds, {{"S01", "髋臼杯", 1234.5, 2, "2024-03-05"}, {"B02", "股骨柄", 0.1, 0, ""}, {"A04", "垫片", 0.2, 1, "2024-12-31"}});
        grid.SetDataSet(&ds);
        grid.AddColumn(col("bm", "编码", 100));
        grid.AddColumn(col("mc", "名称", 150));
        grid.AddColumn(col("je", "金额", 100, "0.00", ui::FooterKind::Sum)).Alignment = Qt::AlignRight;
        grid.AddColumn(col("sl", "数量", 80, "", ui::FooterKind::Sum)).Alignment = Qt::AlignRight;
        grid.AddColumn(col("rq", "日期", 90));
        // ColumnsChanged follows every column edit so the grid takes up the new column list.
        grid.ColumnsChanged();
    }
    // Shows the first w.size() columns at those widths and hides the rest; for example, {760}
    // leaves only bm visible, 760 wide.
    void setWidths(const std::vector<int>& w) {
        auto& cols = grid.Columns();
        for (size_t i = 0; i < cols.size(); ++i) {
            cols[i].Visible = i < w.size();
            if (i < w.size()) cols[i].Width = w[i];
        }
        grid.ColumnsChanged();
    }
    // Looks up a band on the first page; it dereferences the result, so tests only ask for bands
    // the report must contain.
    static const report::Band& band(const report::Report& r, BandType t) { return *r.Pages.at(0).FindBand(t); }

    data::DataSet ds;
    ui::DBGrid grid;
};

TEST_F(GridOut, TableIsCentredUnlessItNearlyFillsThePage) {
    struct Case {
        std::vector<int> widths;
        double x0;
    } cases[] = {{{100, 150, 100}, 225}, {{400, 380}, 20}, {{760}, 20}, {{300, 300, 100}, 50}, {{759}, 20.5}};
    for (const auto& c : cases) {
        setWidths(c.widths);
        GridPrintOptions o;
        o.PageWidth = 800;
        const auto r = BuildGridReport(grid, o);
        const auto& titles = band(r, BandType::MasterHeader).Objects;
        ASSERT_EQ(titles.size(), c.widths.size());
        EXPECT_DOUBLE_EQ(titles[0].Left, c.x0) << c.widths.size();
        // cells run on by each column's width
        if (titles.size() > 1) {
            EXPECT_DOUBLE_EQ(titles[1].Left, c.x0 + c.widths[0]);
        }
    }
}

TEST_F(GridOut, HeaderLinesMoveTheTable) {
    GridPrintOptions o;
    o.HeaderText = QStringLiteral("客户：甲\r\n日期：乙");
    // Two header lines make the page header 87 high.
    const auto r = BuildGridReport(grid, o);
    EXPECT_DOUBLE_EQ(band(r, BandType::PageHeader).Height, 87);
    EXPECT_DOUBLE_EQ(band(r, BandType::MasterHeader).Top, 87);
    EXPECT_TRUE(band(r, BandType::MasterHeader).OnEveryPage);
    EXPECT_EQ(band(r, BandType::MasterData).Name, QStringLiteral("主项数据1"));
    EXPECT_EQ(band(r, BandType::MasterData).DataSet, QStringLiteral("frDBDataSet1"));
    EXPECT_DOUBLE_EQ(band(r, BandType::MasterHeader).Objects[0].Top, 87);
    // Object tops are page positions that match their band tops: master header at 87, data 40
    // lower at 127, summary 30 lower again at 157.
    EXPECT_DOUBLE_EQ(band(r, BandType::MasterData).Objects[0].Top, 127);
    EXPECT_DOUBLE_EQ(band(r, BandType::ReportSummary).Objects[0].Top, 157);
    const auto& header = band(r, BandType::PageHeader).Objects;
    EXPECT_EQ(header[1].Text, QStringLiteral("第[PAGE#]页/共[TOTALPAGES]页        "));
    EXPECT_DOUBLE_EQ(header[2].Height, 60);
    EXPECT_DOUBLE_EQ(header[2].Top, 35);
    const auto& pg = r.Pages[0];
    // Page margins: zero at left and right, 20 at top, 40 at bottom.
    EXPECT_EQ(std::tuple(pg.MarginLeft, pg.MarginTop, pg.MarginRight, pg.MarginBottom), std::tuple(0.0, 20.0, 0.0, 40.0));
}

TEST_F(GridOut, SumRowWithHiddenFirstColumn) {
    grid.Columns()[0].Visible = false;
    grid.ColumnsChanged();
    const auto r = BuildGridReport(grid, {});
    // Summary objects follow the visible columns in order. 合计 lands under mc because bm is hidden.
    // Sum footers become SUM expressions, wrapped in FORMATFLOAT when the column has a display
    // format.
    const auto& sums = band(r, BandType::ReportSummary).Objects;
    EXPECT_EQ(sums[0].Text, QStringLiteral("合计"));  // under 名称, the first visible column
    EXPECT_EQ(sums[1].Text, QStringLiteral("[FORMATFLOAT('0.00',[SUM([je])])]"));
    EXPECT_EQ(sums[1].Align, report::HAlign::Right);
    EXPECT_EQ(sums[2].Text, QStringLiteral("[SUM([sl])]"));
    EXPECT_EQ(sums[3].Text, QString());
    EXPECT_TRUE(sums[3].Frame.Any());
    EXPECT_EQ(sums[4].Text, QString());  // the footer line of an empty footer text
    const auto& cells = band(r, BandType::MasterData).Objects;
    EXPECT_EQ(cells[1].Text, QStringLiteral("[FORMATFLOAT('0.00',[je])]"));
    EXPECT_EQ(cells[2].Text, QStringLiteral("[sl]"));
    EXPECT_EQ(cells[0].FontSize, 8);  // mc
    EXPECT_EQ(cells[1].FontSize, 10);
}

TEST_F(GridOut, SignedVariantsUseFontSizeAndSignatureLines) {
    grid.Columns()[0].FieldName = QStringLiteral("zcpm");
    grid.ColumnsChanged();
    GridPrintOptions o;
    o.Kind = GridPrintKind::Signed;
    o.FontSize = 12;
    // In the Signed kind, a column on field zcpm prints at 8 while the others take FontSize 12.
    // The summary grows to 60 to hold the print-date and signature texts, which are its last two
    // objects.
    auto r = BuildGridReport(grid, o);
    EXPECT_EQ(band(r, BandType::MasterData).Objects[0].FontSize, 8);   // zcpm, signed only
    EXPECT_EQ(band(r, BandType::MasterData).Objects[2].FontSize, 12);
    EXPECT_EQ(band(r, BandType::MasterHeader).Objects[0].FontSize, 12);
    EXPECT_DOUBLE_EQ(band(r, BandType::ReportSummary).Height, 60);
    auto sums = band(r, BandType::ReportSummary).Objects;
    EXPECT_EQ(sums[sums.size() - 2].Text, QStringLiteral("打印日期：[DATE]  [TIME]  "));
    EXPECT_TRUE(sums.back().Text.startsWith(QStringLiteral("发货人__________________ 复核人")));
    EXPECT_DOUBLE_EQ(band(r, BandType::PageHeader).Objects[0].Height, 24);

    // SignedDated prints the given date text in place of the [DATE] [TIME] variables, and zcpm
    // returns to size 10.
    o.Kind = GridPrintKind::SignedDated;
    o.PrintDate = QStringLiteral("2024-05-06");
    r = BuildGridReport(grid, o);
    EXPECT_EQ(band(r, BandType::MasterData).Objects[0].FontSize, 10);
    sums = band(r, BandType::ReportSummary).Objects;
    EXPECT_EQ(sums[sums.size() - 2].Text, QStringLiteral("打印日期：2024-05-06"));
}

TEST_F(GridOut, NothingOpenToPrint) {
    MessageRecorder rec;
    ds.Close();
    int outputs = 0;
    // A closed dataset makes PrintGrid show one message and never call the output hook.
    // SetReportOutput returns the previous hook, which is put back afterwards.
    auto old = SetReportOutput([&](const report::PreparedReport&, bool) { ++outputs; });
    PrintGrid(&grid, "t", "", "", true);
    SetReportOutput(old);
    EXPECT_EQ(rec.single().text, QStringLiteral("请先查询再打印"));
    EXPECT_EQ(outputs, 0);
}

TEST_F(GridOut, PrintsTwoPagesToPdf) {
    std::vector<Row> rows;
    // 40 rows at 10.25 sum to 410.00, and quantities alternating 0 and 1 sum to 20; that many rows
    // fill two pages.
    for (int i = 0; i < 40; ++i) rows.push_back({"X", "骨板", 10.25, i % 2, ""});
    fill(ds, rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    bool previewed = false;
    report::PreparedReport got;
    // The hook receives the prepared report and PrintGrid's final argument as the preview flag,
    // and writes the PDF used by the text check below.
    auto old = SetReportOutput([&](const report::PreparedReport& rep, bool preview) {
        previewed = preview;
        got = rep;
        ASSERT_TRUE(rep.WritePdf(pdf));
    });
    PrintGrid(&grid, QStringLiteral("出库单"), QStringLiteral("客户：骨科医院"), QStringLiteral("备注"), true);
    SetReportOutput(old);
    ASSERT_TRUE(previewed);
    ASSERT_EQ(got.PageCount(), 2);
    // title fitted and centred on the page, page number fitted against the right edge
    const QRectF title = got.Pages[0].Objects[0].Rect;
    const QRectF pageNo = got.Pages[0].Objects[1].Rect;
    EXPECT_LT(title.width(), 100);
    // The expected positions take the prepared page as 794 wide, with the title 35 below the top
    // margin of 20.
    EXPECT_DOUBLE_EQ(title.center().x(), 794 / 2.0);
    EXPECT_DOUBLE_EQ(title.top(), 20 + 35);
    EXPECT_DOUBLE_EQ(pageNo.right(), 794);
    EXPECT_GT(pageNo.width(), 60);
    EXPECT_TRUE(got.Texts(1).contains(QStringLiteral("第2页/共2页        ")));
    EXPECT_TRUE(got.Texts(1).contains(QStringLiteral("金额")));  // titles repeated on the second page
    // zero quantities print as empty cells; the sum is formatted
    EXPECT_TRUE(got.Texts(1).contains(QStringLiteral("410.00")));
    // No text on page one is exactly 0, since zero quantities print blank.
    EXPECT_EQ(got.Texts(0).count(QStringLiteral("0")), 0);

    QProcess p;
    // Reads the written PDF's text layer back through pdftotext, with layout kept and output sent
    // to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The CJK font maps a few glyphs (页, 骨, 户) to radical code points in the PDF's text layer; the
    // compatibility normalisation folds most of them back, so the check leaves those characters out.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const char* s : {"第1", "/共2", "第2", "出库单", "科医院", "编码", "金额", "10.25", "合计", "410.00", "20", "备注"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

// ---- exports ------------------------------------------------------------------------------------------

class GridExport : public GridOut {
protected:
    // Adds a static 合计 footer to bm. It swaps the save dialog for a provider that records each
    // proposed file name, checks the Excel filter and returns answer. TearDown puts the previous
    // provider back.
    void SetUp() override {
        GridOut::SetUp();
        grid.Columns()[0].Footer.ValueType = ui::FooterKind::StaticText;
        grid.Columns()[0].Footer.Value = QStringLiteral("合计");
        grid.ColumnsChanged();
        old = SetSaveFileNameProvider([this](const QString& def, const QString& filter) {
            asked << def;
            EXPECT_EQ(filter, QStringLiteral("EXCEL文件|*.XLSX"));
            return answer;
        });
        // The provider reads answer when called, so a test can change or clear it before
        // exporting.
        answer = dir.filePath("out.xlsx");
    }
    void TearDown() override { SetSaveFileNameProvider(old); }
    // Reads back the first sheet of the workbook just written.
    workbook::Sheet load() { return workbook::Workbook::Load(answer).Sheets(0); }
    QString sheetXml() {
        // Raw worksheet XML, or empty when the part is absent, used to look for merge ranges.
        return QString::fromUtf8(workbook::ReadXlsxPart(answer, "xl/worksheets/sheet1.xml").value_or(QByteArray()));
    }

    QTemporaryDir dir;
    QString answer;
    QStringList asked;
    SaveFileNameProvider old;
};

TEST_F(GridExport, CaptionsTypedValuesAndFooter) {
    // With mc hidden, bm, je, sl and rq fill columns 0 to 3. Row 0 holds captions, rows 1 to 3 the
    // data and row 4 the footer.
    grid.Columns()[1].Visible = false;  // a hidden column leaves no gap
    grid.ColumnsChanged();
    ExportToExcel(&grid);
    const auto s = load();
    EXPECT_EQ(s.Name, QStringLiteral("Sheet1"));
    const QStringList caps = {s.Cells(0, 0).text, s.Cells(0, 1).text, s.Cells(0, 2).text, s.Cells(0, 3).text};
    EXPECT_EQ(caps, QStringList({"编码", "金额", "数量", "日期"}));
    EXPECT_EQ(s.Cells(1, 0).text, QStringLiteral("S01"));
    EXPECT_EQ(s.Cells(1, 1).kind, workbook::CellKind::Number);
    EXPECT_DOUBLE_EQ(s.Cells(1, 1).number, 1234.5);
    EXPECT_EQ(s.Cells(2, 2).kind, workbook::CellKind::Number);  // zero integer exports as 0
    EXPECT_EQ(s.Cells(2, 2).number, 0);
    EXPECT_EQ(s.Cells(1, 3).kind, workbook::CellKind::Date);
    EXPECT_EQ(s.Cells(1, 3).AsString(), QStringLiteral("2024-03-05"));
    EXPECT_TRUE(s.Cells(2, 3).IsEmpty());  // no date
    EXPECT_EQ(s.Cells(4, 0).text, QStringLiteral("合计"));
    // 1234.5 + 0.1 + 0.2 is 1234.8, compared with a tolerance for float addition; quantities 2 + 0
    // + 1 give 3.
    EXPECT_NEAR(s.Cells(4, 1).number, 1234.8, 1e-9);
    EXPECT_EQ(s.Cells(4, 2).number, 3);
    EXPECT_EQ(s.LastRow(), 4);
    EXPECT_EQ(s.LastCol(), 3);
}

TEST_F(GridExport, TitleAndSubTitleRows) {
    struct Case {
        const char* title;
        const char* sub;
        int captionRow;
        const char* merges;
    } cases[] = {{"销售报表", "2024年", 2, R"(<mergeCell ref="A1:E1"/><mergeCell ref="A2:E2"/>)"},
                 {"", "2024年", 1, R"(<mergeCell ref="A1:E1"/>)"},
                 {"销售报表", " ", 1, R"(<mergeCell ref="A1:E1"/>)"},
                 {"", "", 0, ""}};
    // Each title or subtitle row pushes the captions down one and merges its own row across
    // columns A to E. A subtitle that is blank after trimming adds no row.
    for (const auto& c : cases) {
        ExportToExcelWithTitle(&grid, QString::fromUtf8(c.title), QString::fromUtf8(c.sub));
        const auto s = load();
        EXPECT_EQ(s.Cells(c.captionRow, 0).text, QStringLiteral("编码")) << c.title << c.sub;
        // The footer lies four rows below the captions: three data rows and then the sum row.
        EXPECT_EQ(s.Cells(c.captionRow + 4, 0).text, QStringLiteral("合计"));
        if (*c.title) {
            EXPECT_EQ(s.Cells(0, 0).text, QString::fromUtf8(c.title));
        }
        if (!QString::fromUtf8(c.sub).trimmed().isEmpty()) {
            EXPECT_EQ(s.Cells(c.captionRow - 1, 0).text, QString::fromUtf8(c.sub));
        }
        const QString xml = sheetXml();
        if (*c.merges) {
            EXPECT_TRUE(xml.contains(QString::fromUtf8(c.merges))) << xml.toStdString();
        } else {
            EXPECT_FALSE(xml.contains("mergeCell"));
        }
    }
}

TEST_F(GridExport, CancelledDialogWritesNothing) {
    // An empty name from the provider means the dialog was cancelled, and no file is written.
    answer.clear();
    ExportToExcel(&grid);
    EXPECT_FALSE(QFile::exists(dir.filePath("out.xlsx")));
}

TEST_F(GridExport, QueryExportsAllFields) {
    data::Query q;
    fill(q, {{"S01", "髋臼杯", 3.5, 0, ""}, {"B02", "股骨柄", 0, 7, "2020-01-02"}});
    // A query export takes every field, captioned by field name, has no footer, and offers the
    // given default name.
    ExportQueryToExcel(&q, QStringLiteral("明细.xlsx"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("明细.xlsx")});
    const auto s = load();
    EXPECT_EQ(s.Cells(0, 4).text, QStringLiteral("rq"));
    EXPECT_EQ(s.Cells(2, 1).text, QStringLiteral("股骨柄"));
    EXPECT_EQ(s.Cells(1, 3).number, 0);
    EXPECT_EQ(s.Cells(2, 4).AsString(), QStringLiteral("2020-01-02"));
    EXPECT_EQ(s.LastRow(), 2);
}

TEST_F(GridExport, WriteFailureReachesTheCaller) {
    // Saving into a folder that does not exist throws WorkbookError out of ExportToExcel rather
    // than being handled inside it.
    answer = dir.filePath("missing/folder/out.xlsx");
    EXPECT_THROW(ExportToExcel(&grid), workbook::WorkbookError);
}

}  // namespace
