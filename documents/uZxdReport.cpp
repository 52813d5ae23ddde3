// The packing-list report.
#include "documents/uZxdReport.h"

#include <QPainter>
#include <QPainterPath>

namespace {

report::TextObject Text(double left, double top, double width, const QString& text, bool frame = false,
                        report::HAlign align = report::HAlign::Left) {
    report::TextObject t;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = 22;
    t.Text = text;
    t.FontSize = 9;
    t.Align = align;
    if (frame) t.Frame = report::FrameLines::All();
    return t;
}

struct Column {
    double Left, Width;
    const char* Title;
};
const Column kColumns[] = {{30, 40, "序号"},      {70, 100, "产品编码"}, {170, 80, "小类别"},  {250, 170, "产品名称"},
                           {420, 120, "规格型号"}, {540, 60, "数量"},     {600, 70, "订单数量"}, {670, 94, "发货类型"}};

const char* const kHeaderFields[][2] = {{"日期:", "日期"},           {"订单类别:", "订单类别"}, {"订单编号:", "订单编号"},
                                        {"经销商:", "经销商"},       {"经销商编号:", "经销商编号"}, {"装箱单号:", "装箱单号"},
                                        {"收货人:", "收货人"},       {"收货人联系方式:", "收货人联系方式"}, {"手机:", "手机"},
                                        {"收货地址:", "收货地址"}};

}  // namespace

const QImage& PackingListMark() {
    // The company's mark beside the title: a white medical cross on a blue disc, drawn once.
    static const QImage mark = [] {
        QImage img(240, 224, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x5f, 0xa8));
        p.drawEllipse(QRectF(12, 4, 216, 216));
        QPainterPath cross;
        cross.addRoundedRect(QRectF(96, 40, 48, 144), 8, 8);
        cross.addRoundedRect(QRectF(48, 88, 144, 48), 8, 8);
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
    report::TextObject company = Text(30, 8, 734, CompanyName, false, report::HAlign::Center);
    company.FontSize = 12;
    header.AddText(company);
    report::TextObject title = Text(30, 34, 734, QStringLiteral("装箱汇总单"), false, report::HAlign::Center);
    title.Height = 30;
    title.FontSize = 16;
    title.Bold = true;
    header.AddText(title);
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
        const double left = i % 2 == 0 ? 30 : 400, top = 74 + (i / 2) * 26;
        header.AddText(Text(left, top, 100, QString::fromUtf8(f[0])));
        header.AddText(Text(left + 100, top, 264, u'[' + QString::fromUtf8(f[1]) + u']'));
        ++i;
    }

    report::Band& titles = page.AddBand(BandType::MasterHeader, 220, 22, QStringLiteral("MasterHeader1"));
    titles.OnEveryPage = true;
    report::Band& data = page.AddBand(BandType::MasterData, 242, 22, QStringLiteral("MasterData1"));
    data.DataSet = QStringLiteral("rsmxdata");
    for (const Column& c : kColumns) {
        report::TextObject t = Text(c.Left, 0, c.Width, QString::fromUtf8(c.Title), true, report::HAlign::Center);
        t.Bold = true;
        titles.AddText(t);
        data.AddText(Text(c.Left, 0, c.Width, u'[' + QString::fromUtf8(c.Title) + u']', true));
    }

    report::Band& summary = page.AddBand(BandType::ReportSummary, 264, 200, QStringLiteral("ReportSummary1"));
    summary.AddText(Text(30, 0, 510, QStringLiteral("总计"), true));
    summary.AddText(Text(540, 0, 60, QStringLiteral("[sum([数量])]"), true, report::HAlign::Right));
    summary.AddText(Text(600, 0, 164, QString(), true));
    summary.AddText(Text(30, 30, 734, QStringLiteral("备注:[备注]")));
    summary.AddText(Text(30, 56, 240, QStringLiteral("客服:[客服]")));
    summary.AddText(Text(270, 56, 240, QStringLiteral("物流:[物流]")));
    summary.AddText(Text(510, 56, 254, QStringLiteral("联系方式:[联系方式]")));
    summary.AddText(Text(30, 92, 300, QStringLiteral("客户确认盖章")));
    summary.AddText(Text(30, 116, 300, QStringLiteral("（汇总单大于1页请盖骑缝章）")));
    summary.AddText(Text(464, 92, 300, QStringLiteral("确认日期")));
    summary.AddText(Text(30, 150, 734,
                         QStringLiteral("请核对后在本单盖章确认，并将盖章后的汇总单邮寄至我公司财务部：") + MailingAddress));
    return r;
}

report::PreparedReport PreparePackingList(data::DataSet& Head, data::DataSet& Lines, const QString& CompanyName,
                                          const QString& MailingAddress) {
    report::Report r = PackingListReport(CompanyName, MailingAddress);
    r.SetDataSet(QStringLiteral("rsmxdata"), &Lines);
    r.OnGetValue = [&Head](const QString& name) -> std::optional<QString> {
        const std::optional<data::Field> f = Head.FindField(name);
        if (!f) return std::nullopt;
        if (f->IsNull()) return QString();
        if (name == QStringLiteral("日期")) return f->AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        return f->AsString();
    };
    return r.Prepare();
}
