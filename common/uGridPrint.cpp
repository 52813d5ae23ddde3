// Grid printing: layout of title, page number, header, column titles, data, sums and footer lines.
#include "common/uGridPrint.h"

#include <QPrinter>

#include "platform/report/Preview.h"
#include "platform/ui/MessageBoxes.h"

using namespace report;

namespace {

// CR characters plus one: "a\r\nb" gives 2, and an empty text gives 1.
int lineCount(const QString& s) { return static_cast<int>(s.count(u'\r')) + 1; }

// Memo texts keep the caller's CR LF line breaks; the engine breaks lines at LF.
QString lines(const QString& s) {
    QString t = s;
    // CR LF pairs are replaced before lone CRs so that a pair becomes one break, not two:
    // "a\r\nb\rc" becomes "a\nb\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return t;
}

bool smallFont(const QString& field, GridPrintKind kind) {
    // Names are compared upper-cased, so "cpmc" also matches. Matching columns get 8-point data
    // cells; ZCPM matches only in Signed prints.
    const QString f = field.toUpper();
    if (f == u"CPMC" || f == u"MC" || f == u"GG" || f == u"ZCZH") return true;
    return kind == GridPrintKind::Signed && f == u"ZCPM";
}

ReportOutput& output() {
    // This holds the output installed by SetReportOutput. While it is empty, SendReport falls back
    // to the preview window or the print dialog.
    static ReportOutput out;
    return out;
}

}  // namespace

// The bands are stacked from H0, the page header height, which is 16 per header line plus 55. One
// header line gives H0 = 71, column titles at 71, data at 111 and sums at 141.
Report BuildGridReport(const ui::DBGrid& Grid, const GridPrintOptions& opt) {
    const bool plain = opt.Kind == GridPrintKind::Plain;
    const int nH = lineCount(opt.HeaderText);
    const int nF = lineCount(opt.FooterText);
    const double H0 = 16.0 * nH + 55;

    Report r;
    Page& pg = r.AddPage();
    pg.Width = opt.PageWidth;
    pg.Height = opt.PageHeight;
    pg.MarginLeft = 0;
    pg.MarginTop = 20;
    pg.MarginRight = 0;
    pg.MarginBottom = 40;

    Band& header = pg.AddBand(BandType::PageHeader, 0, H0);
    Band& titles = pg.AddBand(BandType::MasterHeader, H0, 30);
    titles.OnEveryPage = true;
    Band& rows = pg.AddBand(BandType::MasterData, H0 + 40, 30, QStringLiteral("主项数据1"));
    rows.DataSet = QStringLiteral("frDBDataSet1");
    // A Plain summary reserves 30 per footer line, so two lines give 60. The other kinds use a
    // fixed 60 for the date and signature lines.
    Band& sums = pg.AddBand(BandType::ReportSummary, H0 + 70, plain ? 30.0 * nF : 60);

    TextObject title = TextBox(100, 35, 300, plain ? 50 : 24, opt.Title, {.FontSize = 12});
    title.Name = QStringLiteral("title");
    title.Bold = true;
    title.Align = HAlign::Center;
    title.InBand = BandAlign::Center;
    title.AutoWidth = true;
    header.AddText(title);

    TextObject pageNo = TextBox(100, 20, 300, 24, QStringLiteral("第[PAGE#]页/共[TOTALPAGES]页        "), {.FontSize = 10});
    pageNo.Align = HAlign::Right;
    pageNo.InBand = BandAlign::Right;
    pageNo.AutoWidth = true;
    header.AddText(pageNo);

    std::vector<ui::GridColumn> cols;
    for (const auto& c : Grid.ColumnsInViewOrder())
        if (c.Visible) cols.push_back(c);
    double total = 0;
    for (const auto& c : cols) total += c.Width;
    // The columns are centred when their total width is under the page width less 40: a page 794
    // wide with 600 of columns gives X0 = 97. Otherwise they start at 20.
    const double X0 = total < pg.Width - 40 ? (pg.Width - total) / 2 : 20;

    header.AddText(TextBox(X0, plain ? 35 : 15, pg.Width - 40, 30.0 * nH, lines(opt.HeaderText), {.FontSize = 10}));

    // Only Signed prints take opt.FontSize for the title and data cells; the other kinds use 10.
    const double cellSize = opt.Kind == GridPrintKind::Signed ? opt.FontSize : 10;
    double x = X0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ui::GridColumn& c = cols[i];
        // Only an exact "0.00" display format counts as money. Those data and sum cells wrap the
        // value in FORMATFLOAT to keep two decimals.
        const bool money = c.DisplayFormat == u"0.00";

        TextObject t = TextBox(x, H0, c.Width, 30, c.Title, {.FontSize = cellSize});
        t.Bold = true;
        t.Align = HAlign::Center;
        t.Frame = FrameLines::All();
        titles.AddText(t);

        TextObject d = TextBox(x, H0 + 40, c.Width, 30,
                               money ? QStringLiteral("[FORMATFLOAT('0.00',[%1])]").arg(c.FieldName)
                                     : QStringLiteral("[%1]").arg(c.FieldName),
                               {.FontSize = smallFont(c.FieldName, opt.Kind) ? 8 : cellSize});
        d.Align = (c.Alignment & Qt::AlignRight) ? HAlign::Right : HAlign::Left;
        // Zero values print as blank cells.
        d.HideZero = true;
        d.Frame = FrameLines::All();
        rows.AddText(d);

        TextObject s = TextBox(x, H0 + 70, c.Width, 30, QString(), {.FontSize = 10});
        s.Frame = FrameLines::All();
        // Footer choice: the first column with no footer shows 合计, static text is copied, and sums
        // are right-aligned SUM expressions. Any other footer kind leaves a framed empty cell.
        if (i == 0 && c.Footer.ValueType == ui::FooterKind::None) {
            s.Text = QStringLiteral("合计");
        } else if (c.Footer.ValueType == ui::FooterKind::StaticText) {
            s.Text = c.Footer.Value;
        } else if (c.Footer.ValueType == ui::FooterKind::Sum) {
            s.Align = HAlign::Right;
            s.Text = money ? QStringLiteral("[FORMATFLOAT('0.00',[SUM([%1])])]").arg(c.FieldName)
                           : QStringLiteral("[SUM([%1])]").arg(c.FieldName);
        }
        sums.AddText(s);
        x += c.Width;
    }

    auto line = [&](double top, double h, const QString& s) {
        TextObject t = TextBox(X0, top, 600, h, s, {.FontSize = 10});
        t.AutoWidth = true;
        sums.AddText(t);
    };
    if (plain) {
        line(H0 + 100, 30.0 * nF, lines(opt.FooterText));
    } else {
        // Signed prints the date and time expressions filled in at print time. SignedDated prints
        // the caller's PrintDate text instead.
        line(H0 + 100, 30,
             opt.Kind == GridPrintKind::Signed ? QStringLiteral("打印日期：[DATE]  [TIME]  ")
                                               : QStringLiteral("打印日期：") + opt.PrintDate);
        line(H0 + 130, 30,
             QStringLiteral("发货人__________________ 复核人__________________收货人___________________ "
                            "收货时间__________________"));
    }
    // The name must match the rows band's DataSet link so that the data band iterates the grid's
    // dataset.
    r.SetDataSet(QStringLiteral("frDBDataSet1"), Grid.DataSet());
    return r;
}

ReportOutput SetReportOutput(ReportOutput out) {
    // The old output is moved out before the new one is stored and is returned, so a caller can
    // put it back afterwards.
    ReportOutput old = std::move(output());
    output() = std::move(out);
    return old;
}

namespace {

void printGrid(ui::DBGrid* Grid, const GridPrintOptions& opt, bool Preview) {
    data::DataSet* ds = Grid ? Grid->DataSet() : nullptr;
    // With no grid, no dataset or an inactive dataset, only a warning is shown and nothing is
    // built.
    if (!ds || !ds->Active()) {
        ui::ShowWarning(QStringLiteral("请先查询再打印"));
        return;
    }
    const Report r = BuildGridReport(*Grid, opt);
    // Controls are disabled only after the layout is built. The Resume destructor re-enables them
    // even when Prepare or SendReport throws.
    ds->DisableControls();
    struct Resume {
        data::DataSet* ds;
        ~Resume() { ds->EnableControls(); }
    } resume{ds};
    const PreparedReport rep = r.Prepare();
    SendReport(rep, Preview, Grid->window());
}

}  // namespace

void SendReport(const PreparedReport& rep, bool Preview, QWidget* Parent) {
    // An installed output takes every report with the Preview flag, and Parent is not used.
    if (output()) {
        output()(rep, Preview);
    } else if (Preview) {
        ShowPreview(rep, Parent);
    } else {
        PrintWithDialog(rep, Parent);
    }
}

void SendReportWithoutDialog(const PreparedReport& rep) {
    if (output()) {
        output()(rep, false);
        return;
    }
    // With no output set, the report goes to the default printer at high resolution without a
    // dialog.
    QPrinter printer(QPrinter::HighResolution);
    PrintTo(rep, printer);
}

namespace {

GridPrintOptions options(GridPrintKind kind, const QString& Title, const QString& HeaderText) {
    // The other fields keep their defaults: an A4 page size and font size 10.
    GridPrintOptions o;
    o.Kind = kind;
    o.Title = Title;
    o.HeaderText = HeaderText;
    return o;
}

}  // namespace

void PrintGrid(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, const QString& FooterText,
               bool Preview) {
    GridPrintOptions o = options(GridPrintKind::Plain, Title, HeaderText);
    o.FooterText = FooterText;
    printGrid(Grid, o, Preview);
}

void PrintGridSigned(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, bool Preview, int FontSize) {
    GridPrintOptions o = options(GridPrintKind::Signed, Title, HeaderText);
    // FontSize takes effect only in Signed prints.
    o.FontSize = FontSize;
    printGrid(Grid, o, Preview);
}

void PrintGridSignedDated(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, const QString& PrintDate,
                          bool Preview) {
    GridPrintOptions o = options(GridPrintKind::SignedDated, Title, HeaderText);
    o.PrintDate = PrintDate;
    printGrid(Grid, o, Preview);
}
