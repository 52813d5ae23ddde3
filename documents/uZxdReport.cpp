// The packing-list report.
#include "documents/uZxdReport.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The packing list's looks: 9 pt one-line boxes, framed in the table.
const report::TextLook kLabel{.FontSize = 9};
// kCell adds the table frame to the 9 pt look of kLabel. Cells sit edge to edge, so the frames
// form the table grid.
const report::TextLook kCell{.FontSize = 9, .Framed = true};

struct Column {
    double Left, Width;
    const char* Title;
};
// Each column starts where the one before ends: 30+40=70, 70+100=170, and so on up to 670+94=764.
// This matches the 30 to 764 span of the header's full-width boxes (30+734).
const Column kColumns[] = {{30, 40, "序号"},      {70, 100, "产品编码"}, {170, 80, "小类别"},  {250, 170, "产品名称"},
                           {420, 120, "规格型号"}, {540, 60, "数量"},     {600, 70, "订单数量"}, {670, 94, "发货类型"}};

// Each pair is a caption and the Head column whose bracketed name fills the box beside it. Pairs
// are laid out two per row.
const char* const kHeaderFields[][2] = {{"日期:", "日期"},           {"订单类别:", "订单类别"}, {"订单编号:", "订单编号"},
                                        {"经销商:", "经销商"},       {"经销商编号:", "经销商编号"}, {"装箱单号:", "装箱单号"},
                                        {"收货人:", "收货人"},       {"收货人联系方式:", "收货人联系方式"}, {"手机:", "手机"},
                                        {"收货地址:", "收货地址"}};

}  // namespace

const QImage& PackingListMark() {
    // The company's mark beside the title: a white medical cross on a blue disc, drawn once.
    static const QImage mark = [] {
        // 240x224 is four times the 60x56 picture box in the header, so the mark is drawn at 4:1.
        QImage img(240, 224, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x5f, 0xa8));
        // The 216 disc leaves 12 pixels on the left and right of the 240 width, and 4 above and
        // below in the 224 height.
        p.drawEllipse(QRectF(12, 4, 216, 216));
        QPainterPath cross;
        cross.addRoundedRect(QRectF(96, 40, 48, 144), 8, 8);
        cross.addRoundedRect(QRectF(48, 88, 144, 48), 8, 8);
        // With winding fill and simplified(), the two overlapping bars merge into one outline.
        // Under the path's default odd-even fill, their shared square would stay unpainted.
        cross.setFillRule(Qt::WindingFill);
        p.setBrush(Qt::white);
        p.drawPath(cross.simplified());
        return img;
    }();
    return mark;
}

report::Report PackingListReport(const QString& CompanyName, const QString& MailingAddress) {
    using report::BandType;
    report::Report r;
    report::Page& page = r.AddPage();
    report::Band& header = page.AddBand(BandType::PageHeader, 0, 220, QStringLiteral("PageHeader1"));
    header.AddText(report::TextBox(30, 8, 734, 22, CompanyName, {.FontSize = 12, .Align = report::HAlign::Center}));
    header.AddText(report::TextBox(30, 34, 734, 30, QStringLiteral("装箱汇总单"),
                                   {.FontSize = 16, .Bold = true, .Align = report::HAlign::Center}));
    report::PictureObject logo;
    logo.Name = QStringLiteral("Picture1");
    logo.Left = 30;
    logo.Top = 8;
    logo.Width = 60;
    logo.Height = 56;
    logo.Picture = PackingListMark();
    header.AddPicture(logo);
    int i = 0;
    for (const auto& f : kHeaderFields) {
        // Even entries go to the left column at 30 and odd ones to the right at 400, 26 apart per
        // row. For example, i=5 (装箱单号) lands at left 400, top 74+2*26=126. The last, i=9, sits at
        // top 178 and ends at 200, inside the 220 band.
        const double left = i % 2 == 0 ? 30 : 400, top = 74 + (i / 2) * 26;
        header.AddText(report::TextBox(left, top, 100, 22, QString::fromUtf8(f[0]), kLabel));
        // The bracketed name is resolved when the report is prepared, through OnGetValue in
        // PreparePackingList.
        header.AddText(report::TextBox(left + 100, top, 264, 22, u'[' + QString::fromUtf8(f[1]) + u']', kLabel));
        ++i;
    }

    // The column titles start at 220, right below the 220-high page header. OnEveryPage repeats
    // them on each page of a long list.
    report::Band& titles = page.AddBand(BandType::MasterHeader, 220, 22, QStringLiteral("MasterHeader1"));
    titles.OnEveryPage = true;
    report::Band& data = page.AddBand(BandType::MasterData, 242, 22, QStringLiteral("MasterData1"));
    data.DataSet = QStringLiteral("rsmxdata");
    for (const Column& c : kColumns) {
        titles.AddText(report::TextBox(c.Left, 0, c.Width, 22, QString::fromUtf8(c.Title),
                                       {.FontSize = 9, .Bold = true, .Framed = true, .Align = report::HAlign::Center}));
        // Each detail cell shows the bracketed column title, so the dataset linked as rsmxdata
        // must have columns with those names.
        data.AddText(report::TextBox(c.Left, 0, c.Width, 22, u'[' + QString::fromUtf8(c.Title) + u']', kCell));
    }

    report::Band& summary = page.AddBand(BandType::ReportSummary, 264, 200, QStringLiteral("ReportSummary1"));
    summary.AddText(report::TextBox(30, 0, 510, 22, QStringLiteral("总计"), kCell));
    // The sum sits under 数量 (540, width 60), with 总计 spanning 30 to 540 beside it. The blank box
    // from 600 to 764 closes the framed row.
    summary.AddText(report::TextBox(540, 0, 60, 22, QStringLiteral("[sum([数量])]"),
                                    {.FontSize = 9, .Framed = true, .Align = report::HAlign::Right}));
    summary.AddText(report::TextBox(600, 0, 164, 22, QString(), kCell));
    summary.AddText(report::TextBox(30, 30, 734, 22, QStringLiteral("备注:[备注]"), kLabel));
    summary.AddText(report::TextBox(30, 56, 240, 22, QStringLiteral("客服:[客服]"), kLabel));
    summary.AddText(report::TextBox(270, 56, 240, 22, QStringLiteral("物流:[物流]"), kLabel));
    summary.AddText(report::TextBox(510, 56, 254, 22, QStringLiteral("联系方式:[联系方式]"), kLabel));
    summary.AddText(report::TextBox(30, 92, 300, 22, QStringLiteral("客户确认盖章"), kLabel));
    summary.AddText(report::TextBox(30, 116, 300, 22, QStringLiteral("（汇总单大于1页请盖骑缝章）"), kLabel));
    summary.AddText(report::TextBox(464, 92, 300, 22, QStringLiteral("确认日期"), kLabel));
    summary.AddText(report::TextBox(30, 150, 734, 22,
                                    QStringLiteral("请核对后在本单盖章确认，并将盖章后的汇总单邮寄至我公司财务部：") + MailingAddress,
                                    kLabel));
    return r;
}

report::PreparedReport PreparePackingList(data::DataSet& Head, data::DataSet& Lines, const QString& CompanyName,
                                          const QString& MailingAddress) {
    report::Report r = PackingListReport(CompanyName, MailingAddress);
    // The link name must match the detail band's DataSet, "rsmxdata", for the lines to fill it.
    r.SetDataSet(QStringLiteral("rsmxdata"), &Lines);
    // Names not in Head give nullopt, and a null field gives an empty string. 日期 is formatted as
    // yyyy-MM-dd; any other field is shown as its string. Head and Lines are read by reference, so
    // both must stay valid while Prepare runs.
    r.OnGetValue = [&Head](const QString& name) -> std::optional<QString> {
        const std::optional<data::Field> f = Head.FindField(name);
        if (!f) return std::nullopt;
        if (f->IsNull()) return QString();
        if (name == QStringLiteral("日期")) return f->AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        return f->AsString();
    };
    return r.Prepare();
}
