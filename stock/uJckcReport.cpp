#include "stock/uJckcReport.h"

namespace {

const QString kFont = QStringLiteral("微软雅黑");

report::TextObject Text(double left, double width, const QString& text, report::HAlign align = report::HAlign::Left,
                        bool frame = true) {
    report::TextObject t;
    t.Left = left;
    t.Width = width;
    t.Height = 22;
    t.Text = text;
    t.FontName = kFont;
    t.FontSize = 9;
    t.Align = align;
    if (frame) t.Frame = report::FrameLines::All();
    return t;
}

struct Column {
    double Left, Width;
    const char* Title;
    const char* Field;
    report::HAlign Align;
};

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
    report::TextObject title = Text(30, 734, QStringLiteral("[title]"), report::HAlign::Center, false);
    title.Top = 10;
    title.Height = 30;
    title.FontSize = 16;
    title.Bold = true;
    header.AddText(title);
    report::TextObject ny = Text(30, 300, QStringLiteral("消耗年月:[NY]"), report::HAlign::Left, false);
    ny.Top = 50;
    header.AddText(ny);
    report::TextObject rq = Text(464, 300, QStringLiteral("日期:[rq]"), report::HAlign::Right, false);
    rq.Top = 50;
    header.AddText(rq);

    report::Band& titles = page.AddBand(BandType::MasterHeader, 80, 22, QStringLiteral("MasterHeader1"));
    titles.OnEveryPage = true;
    report::Band& data = page.AddBand(BandType::MasterData, 102, 22, QStringLiteral("MasterData1"));
    data.DataSet = QStringLiteral("frDBDataSet1");
    for (const Column& c : kColumns) {
        report::TextObject t = Text(c.Left, c.Width, QString::fromUtf8(c.Title), report::HAlign::Center);
        t.Bold = true;
        titles.AddText(t);
        data.AddText(Text(c.Left, c.Width, u'[' + QLatin1String(c.Field) + u']', c.Align));
    }

    report::Band& summary = page.AddBand(BandType::ReportSummary, 124, 80, QStringLiteral("ReportSummary1"));
    summary.AddText(Text(kColumns[0].Left, 500, QStringLiteral("合计")));
    summary.AddText(Text(kColumns[5].Left, kColumns[5].Width, QStringLiteral("[SUM([sl])]"), report::HAlign::Right));
    summary.AddText(Text(kColumns[6].Left, kColumns[6].Width, QString()));
    summary.AddText(Text(kColumns[7].Left, kColumns[7].Width, QStringLiteral("[FORMATFLOAT('0.00', SUM([je]))]"),
                         report::HAlign::Right));
    report::TextObject maker = Text(30, 300, QStringLiteral("制单:"), report::HAlign::Left, false);
    maker.Top = 40;
    summary.AddText(maker);
    report::TextObject checker = Text(464, 300, QStringLiteral("审核:"), report::HAlign::Left, false);
    checker.Top = 40;
    summary.AddText(checker);
    return r;
}

report::PreparedReport PrepareConsumptionList(data::DataSet& Lines, const ConsumptionListTitle& t) {
    report::Report r = ConsumptionListReport();
    r.SetDataSet(QStringLiteral("frDBDataSet1"), &Lines);
    const QString ny = QString::number(t.Year) + QStringLiteral("年") + QString::number(t.Month) + QStringLiteral("月");
    r.OnGetValue = [=](const QString& name) -> std::optional<QString> {
        const QString n = name.toLower();
        if (n == QLatin1String("title")) return ny + t.DealerName + QStringLiteral("代销库存消耗清单");
        if (n == QLatin1String("ny")) return ny;
        if (n == QLatin1String("rq")) return t.Date.toString(QStringLiteral("yyyy-MM-dd"));
        return std::nullopt;
    };
    return r.Prepare();
}
