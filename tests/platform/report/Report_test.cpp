// The band report engine: expressions, page flow, page numbers and stored layouts.
#include "platform/report/Report.h"
#include "platform/report/Preview.h"

#include "tests/support/QtApp.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using data::FieldType;

namespace {

// Fields must be added and CreateDataSet called before the first Append; each row is then Append,
// set fields, Post; je is 0 when i % 3 == 0, else 1.5 * i, so rows 1 to 4 hold 0, 1.5, 3, 0.
void fill(data::DataSet& ds, int rows) {
    ds.AddField({.name = "mc", .type = FieldType::String, .size = 20});
    ds.AddField({.name = "je", .type = FieldType::Float});
    ds.CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        ds.Append();
        ds.FieldByName(u"mc").SetString(QStringLiteral("行%1").arg(i + 1));
        ds.FieldByName(u"je").SetFloat(i % 3 == 0 ? 0 : 1.5 * i);
        ds.Post();
    }
}

// Every text gets the same 200 by 20 box at the given top; HideZero blanks a result that is a bare
// zero.
TextObject text(double top, const QString& s, bool hideZero = false) {
    TextObject t;
    t.Top = top;
    t.Width = 200;
    t.Height = 20;
    t.Text = s;
    t.HideZero = hideZero;
    return t;
}

class ReportTest : public ::testing::Test {
protected:
    // Fonts, painting and the preview widgets need a Qt application to exist first.
    void SetUp() override { EnsureQtApp(); }
};

// Halves round away from zero, 2.5 giving "3" and 0.125 giving "0.13"; -0.001 rounds to "0.00"
// with no minus sign, while "#,##0.00" groups thousands and keeps the sign.
TEST_F(ReportTest, FormatFloatPatterns) {
    struct Case {
        const char* pattern;
        double v;
        const char* out;
    } cases[] = {{"0.00", 1234.5, "1234.50"}, {"0.00", -0.001, "0.00"}, {"#,##0.00", 1234567.891, "1,234,567.89"},
                 {"#,##0.00", -1234.5, "-1,234.50"}, {"0", 2.5, "3"}, {"0.00", 0.125, "0.13"}};
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.v), QString::fromUtf8(c.out)) << c.pattern << c.v;
}

TEST_F(ReportTest, RowsFlowDownPagesWithRepeatedHeaderAndPageNumbers) {
    data::DataSet ds;
    fill(ds, 25);
    Report r;
    Page& pg = r.AddPage();
    pg.Height = 300;
    pg.MarginTop = 10;
    pg.MarginBottom = 10;
    pg.AddBand(BandType::PageHeader, 0, 20).AddText(text(0, "第[PAGE#]页/共[TOTALPAGES]页"));
    Band& head = pg.AddBand(BandType::MasterHeader, 20, 20);
    head.OnEveryPage = true;
    head.AddText(text(20, "名称"));
    Band& rows = pg.AddBand(BandType::MasterData, 50, 20);
    rows.DataSet = "link";
    rows.AddText(text(50, "[mc] [FORMATFLOAT('0.00',[je])]"));
    rows.AddText(text(50, "[je]", true));
    pg.AddBand(BandType::ReportSummary, 80, 20).AddText(text(80, "[FORMATFLOAT('#,##0.00',[SUM([je])])] [who]"));
    pg.AddBand(BandType::PageFooter, 200, 20).AddText(text(200, "[PAGE#]"));
    r.SetDataSet("link", &ds);
    r.OnGetValue = [](const QString& name) -> std::optional<QString> {
        if (name == u"who") return QStringLiteral("张三");
        return std::nullopt;
    };
    // The 25 rows split as 11, 11 and 3, so the summary lands on the third page.
    const PreparedReport rep = r.Prepare();
    // 300 - 10 - 10 - footer 20 = 260 usable: header 20 + titles 20 leave 11 rows of 20 per page
    ASSERT_EQ(rep.PageCount(), 3);
    // The first page already shows a total of 3, so the total is filled in after all pages are
    // laid out.
    EXPECT_EQ(rep.Texts(0).first(), QStringLiteral("第1页/共3页"));
    EXPECT_EQ(rep.Texts(2).first(), QStringLiteral("第3页/共3页"));
    // OnEveryPage repeats the titles under the page header; the first row of page 2 is row 12,
    // with je = 1.5 * 11 = 16.5.
    EXPECT_EQ(rep.Texts(1)[1], QStringLiteral("名称"));
    EXPECT_EQ(rep.Texts(1)[2], QStringLiteral("行12 16.50"));
    EXPECT_EQ(rep.Texts(0)[2], QStringLiteral("行1 0.00"));  // a text around the value is not hidden
    EXPECT_EQ(rep.Texts(0)[3], QString());                    // the bare zero is
    // The last text of page 2 is its footer, the page number.
    EXPECT_EQ(rep.Texts(1).last(), QStringLiteral("2"));
    // The indices 0 to 24 sum to 300 and the multiples of 3 among them to 108, whose rows hold 0,
    // so the total is 1.5 * 192 = 288, shown as "288.00".
    const double sum = 1.5 * (300 - 3 * (0 + 3 + 6 + 9 + 12 + 15 + 18 + 21 + 24) / 3.0);
    EXPECT_TRUE(rep.Texts(2).contains(FormatFloat("#,##0.00", sum) + QStringLiteral(" 张三")));
    // the footer sits at the bottom of every page; rows restart under the titles
    const auto& p2 = rep.Pages[1].Objects;
    // Footer top is 300 - margin 10 - footer 20 = 270; the first row on page 2 starts at 10 +
    // header 20 + titles 20 = 50.
    EXPECT_DOUBLE_EQ(p2.back().Rect.top(), 300 - 10 - 20);
    EXPECT_DOUBLE_EQ(p2[2].Rect.top(), 10 + 20 + 20);
}

TEST_F(ReportTest, BadExpressionsAndUnknownNamesFail) {
    // Unknown name with no OnGetValue, a bracket in the wrong place, SUM of a missing field, an
    // unclosed bracket and an unknown function: each must throw from Prepare.
    for (const char* t : {"[unknown]", "[FORMATFLOAT('0.00',[mc]]", "[SUM([nofield])]", "[mc", "[NOFUNC(1)]"}) {
        data::DataSet ds;
        fill(ds, 1);
        Report r;
        Band& b = r.AddPage().AddBand(BandType::MasterData, 0, 20);
        b.DataSet = "d";
        b.AddText(text(0, t));
        r.SetDataSet("d", &ds);
        EXPECT_THROW(r.Prepare(), ReportError) << t;
    }
}

TEST_F(ReportTest, LoadsStoredLayouts) {
    const QByteArray json = R"({"pages":[{"width":600,"height":400,"margins":[10,20,10,20],"bands":[
        {"type":"MasterData","top":0,"height":25,"dataset":"d","objects":[
          {"left":5,"top":0,"width":90,"height":25,"text":"[mc]","size":9,"bold":true,"align":"right","frame":"LB"}]},
        {"type":"DetailData","top":30,"height":25,"dataset":"x","objects":[{"left":5,"top":30,"text":"-[mc]"}]}]}]})";
    // Two bands with no link between them, so each master row is followed by every detail row, as
    // the texts list below shows.
    Report r = LoadLayoutJson(json);
    ASSERT_EQ(r.Pages.size(), 1u);
    const TextObject& o = r.Pages[0].Bands[0].Objects[0];
    EXPECT_EQ(o.FontSize, 9);
    EXPECT_TRUE(o.Bold);
    EXPECT_EQ(o.Align, HAlign::Right);
    EXPECT_TRUE(o.Frame.Left && o.Frame.Bottom && !o.Frame.Top && !o.Frame.Right);
    data::DataSet master, detail;
    fill(master, 2);
    fill(detail, 2);
    r.SetDataSet("d", &master);
    r.SetDataSet("x", &detail);
    const auto rep = r.Prepare();
    EXPECT_EQ(rep.Texts(0), QStringList({"行1", "-行1", "-行2", "行2", "-行1", "-行2"}));
    // Object left 5 plus the first margin 10 gives 15; the first detail line sits at the second
    // margin 20 plus the master band height 25, which is 45.
    EXPECT_DOUBLE_EQ(rep.Pages[0].Objects[0].Rect.left(), 15);
    EXPECT_DOUBLE_EQ(rep.Pages[0].Objects[1].Rect.top(), 45);

    // Broken JSON, pages that are no array, an unknown band type, two margins, an unknown align
    // and a width given as text each throw ReportError, as does a missing file.
    for (const char* bad : {"{", R"({"pages":1})", R"({"pages":[{"bands":[{"type":"Side"}]}]})",
                            R"({"pages":[{"margins":[1,2]}]})", R"({"pages":[{"bands":[{"objects":[{"align":"up"}]}]}]})",
                            R"({"pages":[{"width":"wide"}]})"})
        EXPECT_THROW(LoadLayoutJson(bad), ReportError) << bad;
    EXPECT_THROW(LoadLayout("/nonexistent/layout.json"), ReportError);
}

// The picture is scaled by the smaller of the two ratios and centred: 100x400 into 200x100 scales
// by 0.25 to 25x100, at x = 10 + (200 - 25) / 2 = 97.5; a picture or box with no size gives an
// empty rect.
TEST_F(ReportTest, PicturesFitTheirBoxWithTheirAspectKept) {
    struct Case {
        QSizeF picture;
        QRectF box;
        QRectF placed;
    } cases[] = {
        {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},    // wide: full width, centred vertically
        {{100, 400}, {10, 10, 200, 100}, {97.5, 10, 25, 100}},  // tall: full height, centred across
        {{50, 50}, {0, 0, 200, 200}, {0, 0, 200, 200}},      // small: scaled up
        {{0, 50}, {0, 0, 10, 10}, {}},                        // no picture
        {{50, 50}, {0, 0, 0, 10}, {}},                        // no room
    };
    for (const auto& c : cases) EXPECT_EQ(FitPicture(c.picture, c.box), c.placed) << c.box.width();
}

// A picture half red, half blue, wider than its box: the page, its preview and its PDF show it scaled into
// the box, centred, with white above and below.
TEST_F(ReportTest, PicturesShowOnThePagePreviewAndPdf) {
    QImage pic(200, 100, QImage::Format_RGB32);
    pic.fill(Qt::red);
    // The left half stays red, the right half turns blue.
    QPainter(&pic).fillRect(100, 0, 100, 100, Qt::blue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    pic.save(&buf, "PNG");

    data::DataSet ds;
    ds.AddField({.name = "mc", .type = FieldType::String, .size = 20});
    ds.AddField({.name = "tp", .type = FieldType::Blob});
    ds.CreateDataSet();
    // The second row's blob is no image, so its picture should draw nothing rather than fail.
    for (const QByteArray& bytes : {png, QByteArray("not a picture")}) {
        ds.Append();
        ds.FieldByName(u"mc").SetString(QStringLiteral("产品"));
        ds.FieldByName(u"tp").SetValue(bytes);
        ds.Post();
    }
    Report r;
    Page& pg = r.AddPage();
    pg.Width = 300;
    pg.Height = 300;
    Band& title = pg.AddBand(BandType::PageHeader, 0, 100);
    // The 200x100 logo is scaled to 100x50 in a 100x100 box at x 200, so it covers y 25 to 75 and
    // y 10 and 90 stay white.
    PictureObject logo;
    logo.Picture = pic;
    logo.Left = 200;
    logo.Width = 100;
    logo.Height = 100;
    title.AddPicture(logo);
    Band& rows = pg.AddBand(BandType::MasterData, 100, 100);
    rows.DataSet = "d";
    rows.AddText(text(100, "[mc]"));
    PictureObject photo;
    photo.DataField = "tp";
    photo.Top = 100;
    photo.Width = 100;
    photo.Height = 100;
    photo.Frame = FrameLines::All();
    rows.AddPicture(photo);
    r.SetDataSet("d", &ds);
    const PreparedReport rep = r.Prepare();
    ASSERT_EQ(rep.PageCount(), 1);

    QImage page(300, 300, QImage::Format_RGB32);
    // Filled white first, so the spots that nothing is drawn on read white.
    page.fill(Qt::white);
    {
        // The painter ends with the block, before any pixel is read.
        QPainter p(&page);
        rep.RenderPage(p, 0, 1.0);
    }
    struct Spot {
        int x, y;
        QColor colour;
    } spots[] = {
        {225, 50, Qt::red}, {275, 50, Qt::blue}, {250, 10, Qt::white}, {250, 90, Qt::white},  // the fixed one
        {25, 150, Qt::red}, {75, 150, Qt::blue}, {50, 110, Qt::white},                      // row 1's field
        {50, 250, Qt::white}, {75, 270, Qt::white},                                       // row 2: unreadable
    };
    for (const auto& s : spots) EXPECT_EQ(QColor(page.pixel(s.x, s.y)), s.colour) << s.x << "," << s.y;

    PreviewWindow preview(rep);
    preview.SetZoom(1);
    QImage shown;
    // The label holding a pixmap is taken as the shown page; at zoom 1 it must match the rendered
    // page pixel for pixel.
    for (QLabel* l : preview.findChildren<QLabel*>())
        if (!l->pixmap().isNull()) shown = l->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    for (const auto& s : spots) EXPECT_EQ(QColor(shown.pixel(s.x, s.y)), s.colour) << "preview " << s.x << "," << s.y;

    // When VAMORU_SCREENSHOT_DIR is set the PDF is kept there; otherwise it goes to the temporary
    // folder and is removed with it.
    const QByteArray dir = qgetenv("VAMORU_SCREENSHOT_DIR");
    QTemporaryDir tmp;
    const QString pdf = (dir.isEmpty() ? tmp.path() : QString::fromLocal8Bit(dir)) + "/report_picture.pdf";
    ASSERT_TRUE(rep.WritePdf(pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "/Subtype /Image" is how a PDF marks an embedded image, so it shows the picture reached the
    // file.
    EXPECT_TRUE(f.readAll().contains("/Subtype /Image"));
}

TEST_F(ReportTest, PictureOfAnUnknownFieldFails) {
    data::DataSet ds;
    fill(ds, 1);
    Report r;
    Band& b = r.AddPage().AddBand(BandType::MasterData, 0, 20);
    b.DataSet = "d";
    PictureObject p;
    p.DataField = "nosuch";
    b.AddPicture(p);
    r.SetDataSet("d", &ds);
    // An unknown picture field is caught when Prepare runs, not when the picture is added.
    EXPECT_THROW(r.Prepare(), ReportError);

    // A stored picture uses "field" for DataField, and the frame "LTRB" turns on all four lines.
    const Report stored = LoadLayoutJson(R"({"pages":[{"bands":[{"type":"MasterData","height":40,"pictures":[
        {"name":"tp","left":5,"top":2,"width":30,"height":20,"field":"zp","frame":"LTRB"}]}]}]})");
    const PictureObject& read = stored.Pages[0].Bands[0].Pictures.at(0);
    EXPECT_EQ(read.DataField, "zp");
    EXPECT_EQ(QRectF(read.Left, read.Top, read.Width, read.Height), QRectF(5, 2, 30, 20));
    EXPECT_TRUE(read.Frame.Left && read.Frame.Top && read.Frame.Right && read.Frame.Bottom);
}

}  // namespace
