/*
 * Builds the printed consumption list in code and prepares it for one voucher.
 * ConsumptionListReport lays out a page header with title, month and date placeholders, a
 * column-title band that repeats on every page, a data band bound to the link "frDBDataSet1", and
 * a summary band with the totals and signature lines. PrepareConsumptionList binds the caller's
 * dataset to that link and answers the bracketed title names through OnGetValue before it calls
 * Prepare.
 */
#include "stock/uJckcReport.h"

namespace {

const QString kFont = QStringLiteral("微软雅黑");

// The voucher's looks: 9 pt one-line boxes in the voucher's font, framed in the table.
const report::TextLook kLabel{.FontSize = 9, .FontName = kFont};
const report::TextLook kCell{.FontSize = 9, .Framed = true, .FontName = kFont};
const report::TextLook kAmount{.FontSize = 9, .Framed = true, .Align = report::HAlign::Right, .FontName = kFont};

// One table column. Its Left and Width are shared by the title cell, the data cell and the summary
// cells so that they line up. Field is the dataset field that the data cell shows as "[field]".
struct Column {
    double Left, Width;
    const char* Title;
    const char* Field;
    report::HAlign Align;
};

// The columns abut, because each Left equals the previous Left plus its Width: 30+90=120, then
// 120+170=290. The last column ends at 670+94=764, the same right edge as the header boxes (30+734
// and 464+300).
const Column kColumns[] = {
    {30, 90, "产品编码", "cpbm", report::HAlign::Left},   {120, 170, "产品名称", "cpmc", report::HAlign::Left},
    {290, 80, "批号", "ph", report::HAlign::Left},        {370, 80, "型号", "xh", report::HAlign::Left},
    {450, 80, "规格", "gg", report::HAlign::Left},        {530, 60, "消耗数量", "sl", report::HAlign::Right},
    {590, 80, "单价", "jg", report::HAlign::Right},       {670, 94, "金额", "je", report::HAlign::Right},
};

}  // namespace

report::Report ConsumptionListReport() {
    using report::BandType;
    report::Report r;
    report::Page& page = r.AddPage();
    report::Band& header = page.AddBand(BandType::PageHeader, 0, 80, QStringLiteral("PageHeader1"));
    header.AddText(report::TextBox(30, 10, 734, 30, QStringLiteral("[title]"),
                                   {.FontSize = 16, .Bold = true, .Align = report::HAlign::Center, .FontName = kFont}));
    header.AddText(report::TextBox(30, 50, 300, 22, QStringLiteral("消耗年月:[NY]"), kLabel));
    header.AddText(report::TextBox(464, 50, 300, 22, QStringLiteral("日期:[rq]"),
                                   {.FontSize = 9, .Align = report::HAlign::Right, .FontName = kFont}));

    report::Band& titles = page.AddBand(BandType::MasterHeader, 80, 22, QStringLiteral("MasterHeader1"));
    // Repeats the column titles at the top of every page that the data runs onto.
    titles.OnEveryPage = true;
    // The data band starts at 102, which is 80+22, directly under the title band. The data band
    // also carries the link name that PrepareConsumptionList binds.
    report::Band& data = page.AddBand(BandType::MasterData, 102, 22, QStringLiteral("MasterData1"));
    data.DataSet = QStringLiteral("frDBDataSet1");
    for (const Column& c : kColumns) {
        titles.AddText(report::TextBox(c.Left, 0, c.Width, 22, QString::fromUtf8(c.Title),
                                       {.FontSize = 9, .Bold = true, .Framed = true, .Align = report::HAlign::Center,
                                        .FontName = kFont}));
        // The cell text is the field in brackets, for example "[cpbm]", which the report fills
        // from the current line.
        data.AddText(report::TextBox(c.Left, 0, c.Width, 22, u'[' + QLatin1String(c.Field) + u']',
                                     {.FontSize = 9, .Framed = true, .Align = c.Align, .FontName = kFont}));
    }

    report::Band& summary = page.AddBand(BandType::ReportSummary, 124, 80, QStringLiteral("ReportSummary1"));
    // The label runs from 30 to 530, which is where the quantity column (kColumns[5]) begins. The
    // total therefore sits under its own column.
    summary.AddText(report::TextBox(kColumns[0].Left, 0, 500, 22, QStringLiteral("合计"), kCell));
    summary.AddText(report::TextBox(kColumns[5].Left, 0, kColumns[5].Width, 22, QStringLiteral("[SUM([sl])]"), kAmount));
    // The price column has no total, so it gets an empty framed box to keep the row's frame
    // closed.
    summary.AddText(report::TextBox(kColumns[6].Left, 0, kColumns[6].Width, 22, QString(), kCell));
    summary.AddText(report::TextBox(kColumns[7].Left, 0, kColumns[7].Width, 22,
                                    QStringLiteral("[FORMATFLOAT('0.00', SUM([je]))]"), kAmount));
    summary.AddText(report::TextBox(30, 40, 300, 22, QStringLiteral("制单:"), kLabel));
    summary.AddText(report::TextBox(464, 40, 300, 22, QStringLiteral("审核:"), kLabel));
    return r;
}

report::PreparedReport PrepareConsumptionList(data::DataSet& Lines, const ConsumptionListTitle& t) {
    report::Report r = ConsumptionListReport();
    // The link name must match the DataSet that ConsumptionListReport gives to the data band.
    r.SetDataSet(QStringLiteral("frDBDataSet1"), &Lines);
    // Month is not zero-padded, so a Month of 3 gives "3月".
    const QString ny = QString::number(t.Year) + QStringLiteral("年") + QString::number(t.Month) + QStringLiteral("月");
    r.OnGetValue = [=](const QString& name) -> std::optional<QString> {
        // The name is lowercased so that the header's "[NY]" matches "ny".
        const QString n = name.toLower();
        if (n == QLatin1String("title")) return ny + t.DealerName + QStringLiteral("代销库存消耗清单");
        if (n == QLatin1String("ny")) return ny;
        if (n == QLatin1String("rq")) return t.Date.toString(QStringLiteral("yyyy-MM-dd"));
        // Any other name, such as a line field, gets no value from this handler.
        return std::nullopt;
    };
    return r.Prepare();
}
