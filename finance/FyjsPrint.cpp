/*
 * Builds the stored print layouts as compact JSON pages for the band engine. Each page comes from
 * Section, which stacks a page-header band (the title plus any head lines), a caption band, a data
 * band bound to a dataset name that repeats per record, and a summary band when a column sums.
 * Text places each object by left, top, width and height, and bracketed names such as [jsdh] or
 * [SUM([je])] are left for the engine to fill. The fee sheet is five such pages. The approval form
 * is one page with a signature footer added afterwards.
 */
#include "finance/FyjsPrint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One table column: its caption, the dataset field printed as [field], its width, and whether a
// sum is printed under it and its cells are right-aligned.
struct Column {
    const char16_t* caption;
    const char* field;
    int width;
    bool sum;
};

QJsonObject Text(double left, double top, double width, double height, const QString& text, bool frame,
                 const char* align = "left", int size = 10, bool bold = false)
{
    // A framed object gets "LTRB", a border on all four sides; an unframed one has no frame key at
    // all.
    QJsonObject o{{u"left"_s, left}, {u"top"_s, top}, {u"width"_s, width}, {u"height"_s, height}, {u"text"_s, text},
                  {u"size"_s, size}, {u"bold"_s, bold}, {u"align"_s, QString::fromLatin1(align)}};
    if (frame)
        o[u"frame"_s] = u"LTRB"_s;
    return o;
}

QJsonObject BandOf(const char* type, double top, double height, const QJsonArray& objects, const QString& dataset = {})
{
    QJsonObject b{{u"type"_s, QString::fromLatin1(type)}, {u"top"_s, top}, {u"height"_s, height}, {u"objects"_s, objects}};
    // Only the data band is given a dataset, which makes it repeat once per record; the other
    // bands print once.
    if (!dataset.isEmpty())
        b[u"dataset"_s] = dataset;
    return b;
}

// A table section: the head lines, the captions, one line per row of the dataset, the sums.
QJsonObject Section(const QString& title, const QJsonArray& headLines, const std::vector<Column>& columns,
                    const QString& dataset)
{
    // Columns start at x 30 and advance by their widths. The eleven allocation columns total 710,
    // so they end at 740 on the 794-wide page.
    const double left = 30;
    QJsonArray head{Text(0, 10, 794, 30, title, false, "center", 14, true)};
    for (const QJsonValue& v : headLines)
        head.append(v);
    // The title takes 40 and each head line takes 22. The two SheetLines give 84 and the approval
    // form's ten lines give 260. Captions sit at h, data rows at h + 24 and sums at h + 46.
    const double h = 40 + 22.0 * headLines.size();
    QJsonArray captions, cells, sums;
    double x = left;
    bool anySum = false;
    for (const Column& c : columns) {
        captions.append(Text(x, h, c.width, 24, QString::fromUtf16(c.caption), true, "center", 10, true));
        cells.append(Text(x, h + 24, c.width, 22, u"["_s + QString::fromLatin1(c.field) + u"]"_s, true,
                          c.sum ? "right" : "left"));
        // A summing column prints [SUM([field])]. A non-summing first column (x still at left)
        // carries the 合计 label, and any other non-summing column stays blank.
        const QString total = c.sum ? u"[SUM(["_s + QString::fromLatin1(c.field) + u"])]"_s
                                    : (x == left ? u"合计"_s : QString());
        sums.append(Text(x, h + 46, c.width, 22, total, true, c.sum ? "right" : "left"));
        anySum = anySum || c.sum;
        x += c.width;
    }
    QJsonArray bands{BandOf("PageHeader", 0, h, head), BandOf("MasterHeader", h, 24, captions),
                     BandOf("MasterData", h + 24, 22, cells, dataset)};
    // A table with no summing column gets no summary band.
    if (anySum)
        bands.append(BandOf("ReportSummary", h + 46, 22, sums));
    // Each section is a full page 794 wide and 1123 high, with its own margins array.
    return QJsonObject{{u"width"_s, 794}, {u"height"_s, 1123}, {u"margins"_s, QJsonArray{0, 20, 0, 30}}, {u"bands"_s, bands}};
}

QJsonArray SheetLines()
{
    // The two head lines shared by the five fee-sheet pages; [jsdh] and [rq] are report variables,
    // not dataset fields.
    return {Text(30, 44, 300, 20, u"结算单号:[jsdh]"_s, false), Text(430, 44, 300, 20, u"申请日期:[rq]"_s, false)};
}

const std::vector<Column>& AllocationColumns()
{
    // Built once and shared by the fee sheet's first page and the approval form. The last column,
    // 合计, sums the row totals in field hj.
    static const std::vector<Column> c{
        {u"病人", "br", 70, false},          {u"调研与咨询-Orvane", "dyzx_kh", 68, true}, {u"调研与咨询-竞品", "dyzx_jp", 68, true},
        {u"推广服务", "tgfw", 62, true},     {u"信息收集", "xxsj", 62, true},             {u"病人教育费", "brjy", 62, true},
        {u"术后账务核对及催收", "shhdcs", 70, true}, {u"跟台费用", "gtfy", 62, true},     {u"内勤辅助", "nqfz", 62, true},
        {u"产品送消清返", "sxqf", 62, true}, {u"合计", "hj", 62, true}};
    return c;
}

}  // namespace

QByteArray FeeSheetLayoutJson()
{
    // Pages print in the order listed, and each page binds its own dataset name. The promotion
    // page's columns total 734, so they run from 30 to 764.
    const QJsonArray pages{
        Section(u"医疗器械技术、推广、服务费用汇总表"_s, SheetLines(), AllocationColumns(), u"ft"_s),
        Section(u"推广服务实施记录表"_s, SheetLines(),
                {{u"日期", "rq", 90, false}, {u"推广人员", "tgry", 90, false}, {u"服务对象", "fwdx", 180, false},
                 {u"服务内容", "fwnr", 300, false}, {u"金额", "je", 74, true}},
                u"tgfw"_s),
        Section(u"信息收集、病人教育、账务核对情况表"_s, SheetLines(),
                {{u"病人", "br", 90, false}, {u"医院", "yymc", 180, false}, {u"信息收集", "xxsj", 90, true},
                 {u"病人教育费", "brjy", 90, true}, {u"术后账务核对及催收", "shhdcs", 120, true},
                 {u"业务实施人", "ywssry", 164, false}},
                u"cx1"_s),
        Section(u"跟台服务、内勤辅助服务、商品送销清返服务明细表"_s, SheetLines(),
                {{u"实施日期", "ssrq", 100, false}, {u"病人姓名", "br_cx1", 100, false}, {u"跟台费用", "gtfy", 100, true},
                 {u"内勤辅助", "nqfz", 100, true}, {u"产品送消清返", "sxqf", 120, true}, {u"业务实施人", "gtfwry", 214, false}},
                u"cx2"_s),
        Section(u"手术跟台服务明细表"_s, SheetLines(),
                {{u"手术日期", "ssrq", 76, false}, {u"医院名称", "yymc", 110, false}, {u"病人", "br", 56, false},
                 {u"产品编码", "cpbm", 70, false}, {u"产品名称", "cpmc", 110, false}, {u"规格", "gg", 70, false},
                 {u"数量", "sl", 44, true}, {u"开票单价", "kpjg", 66, false}, {u"开票金额", "kpje", 76, true},
                 {u"是否赠送", "sfzs", 56, false}},
                u"gtmx"_s),
    };
    return QJsonDocument(QJsonObject{{u"pages"_s, pages}}).toJson(QJsonDocument::Compact);
}

QByteArray ApprovalLayoutJson()
{
    // Ten framed lines stacked 20 apart from top 44 to 204. Section appends them to the
    // page-header band under the title, which makes that band 260 high.
    QJsonArray lines{Text(30, 44, 360, 20, u"结算单号  [jsdh]"_s, true), Text(390, 44, 374, 20, u"申请日期  [rq]"_s, true),
                     Text(30, 64, 734, 20, u"服务所属期间  [fwqj]"_s, true), Text(30, 84, 734, 20, u"服务商  [fws]"_s, true),
                     Text(30, 104, 734, 20, u"配送商  [pss]"_s, true), Text(30, 124, 734, 20, u"服务费结算情况"_s, true, "center", 10, true),
                     Text(30, 144, 734, 20, u"上期余额  [sqjy]"_s, true), Text(30, 164, 734, 20, u"本期发生额  [bqfwf]"_s, true),
                     Text(30, 184, 734, 20, u"本期开票额  [bqkp]"_s, true), Text(30, 204, 734, 20, u"本期结余  [bqjy]"_s, true)};
    QJsonObject page = Section(u"两票制地区技术推广服务费用结算审批表"_s, lines, AllocationColumns(), u"ft"_s);
    // The bands come out of the page as a copy, so after the footer is appended the array must be
    // written back into the page.
    QJsonArray bands = page[u"bands"_s].toArray();
    // The footer band sits at 1000 with four signature captions side by side, each 180 wide.
    bands.append(BandOf("PageFooter", 1000, 60,
                        {Text(30, 1010, 180, 20, u"财务总监审批："_s, false), Text(210, 1010, 180, 20, u"会计审核："_s, false),
                         Text(390, 1010, 180, 20, u"销售总监审批"_s, false), Text(570, 1010, 180, 20, u"申请人"_s, false)}));
    page[u"bands"_s] = bands;
    return QJsonDocument(QJsonObject{{u"pages"_s, QJsonArray{page}}}).toJson(QJsonDocument::Compact);
}
