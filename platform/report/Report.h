// Band report engine: a layout of pages, bands and text objects, prepared against datasets into finished
// pages that render to any QPainter (preview, printer, PDF).
//
// Units: report units are pixels at 96 dpi; font sizes are points. Object positions are on the designed page
// (as in the designer), and move with their band when the band is printed.
#pragma once

#include "platform/data/DataSet.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QPainter;

namespace report {

enum class HAlign { Left, Right, Center };
// Where an object with a fitted width sits in its band: where its Left says, or centred/right in the band.
enum class BandAlign { None, Center, Right };

struct FrameLines {
    bool Left = false, Top = false, Right = false, Bottom = false;
    static FrameLines All() { return {true, true, true, true}; }
    bool Any() const { return Left || Top || Right || Bottom; }
};

struct TextObject {
    QString Name;
    double Left = 0, Top = 0, Width = 10, Height = 10;
    QString Text;  // may hold [expressions]
    QString FontName = QStringLiteral("宋体");
    double FontSize = 10;
    bool Bold = false;
    HAlign Align = HAlign::Left;  // always vertically centred
    BandAlign InBand = BandAlign::None;
    bool AutoWidth = false;  // width fitted to the text
    bool HideZero = false;   // a zero value prints as nothing
    FrameLines Frame;
};

// How the text boxes of a layout built in code look: a layout names its few looks once and places its
// boxes with TextBox.
struct TextLook {
    double FontSize = 10;
    bool Bold = false;
    bool Framed = false;  // lines on all four sides
    HAlign Align = HAlign::Left;
    QString FontName = {};  // empty: the text object's default
};

// A text box at left/top of width x height showing text (which may hold [expressions]) in the look given.
TextObject TextBox(double left, double top, double width, double height, const QString& text, const TextLook& look = {});

// A picture drawn scaled into its box, its aspect kept and centred (a logo, a stamp, a product photo).
// Either a fixed image or the image bytes (PNG, JPEG, BMP) of a field of the band's dataset.
struct PictureObject {
    QString Name;
    double Left = 0, Top = 0, Width = 10, Height = 10;
    QImage Picture;     // used when DataField is empty
    QString DataField;  // a blob field; a Null or unreadable value draws nothing
    FrameLines Frame;
};

enum class BandType { PageHeader, MasterHeader, MasterData, DetailData, ReportSummary, PageFooter };

struct Band {
    BandType Type = BandType::MasterData;
    QString Name;
    double Top = 0, Height = 10;
    QString DataSet;          // dataset link of a data band
    bool OnEveryPage = false;  // master header repeated on every page
    std::vector<TextObject> Objects;
    std::vector<PictureObject> Pictures;  // drawn after the band's texts

    TextObject& AddText(const TextObject& t) { return Objects.emplace_back(t); }
    PictureObject& AddPicture(const PictureObject& p) { return Pictures.emplace_back(p); }
};

struct Page {
    double Width = 794, Height = 1123;  // A4
    double MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    std::deque<Band> Bands;  // references stay valid while bands are added

    Band& AddBand(BandType type, double top, double height, const QString& name = {});
    Band* FindBand(BandType type);
    const Band* FindBand(BandType type) const;
};

// One object on a finished page: final place and text.
struct PreparedObject {
    QRectF Rect;
    QString Text;
    QString FontName;
    double FontSize = 10;
    bool Bold = false;
    HAlign Align = HAlign::Left;
    FrameLines Frame;
    QImage Picture;  // a picture object: drawn fitted into Rect, its aspect kept
};

// Where a picture of that size goes in a box: as large as fits with its aspect kept, centred.
QRectF FitPicture(const QSizeF& picture, const QRectF& box);

struct PreparedPage {
    double Width = 0, Height = 0;
    std::vector<PreparedObject> Objects;
};

class PreparedReport {
public:
    std::vector<PreparedPage> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Draws a page scaled so that one report unit is `scale` device pixels, with its top-left at the origin.
    void RenderPage(QPainter& p, int page, double scale) const;
    // Writes every page to a PDF file; false when the file cannot be written.
    bool WritePdf(const QString& path) const;
    // Every object text of a page, in order (tests and previews look things up by it).
    QStringList Texts(int page) const;
};

// Thrown by Prepare for an expression it cannot evaluate; the message names it.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Report {
public:
    std::deque<Page> Pages;

    void Clear() { Pages.clear(); }
    Page& AddPage() { return Pages.emplace_back(); }

    // Dataset links: the name a data band names in DataSet, bound to a dataset (not owned).
    void SetDataSet(const QString& link, data::DataSet* ds) { links_[link] = ds; }
    data::DataSet* DataSetOf(const QString& link) const;

    // Report variables: asked for a name that is no field of the band's dataset; nullopt: unknown.
    std::function<std::optional<QString>(const QString& name)> OnGetValue;

    // Lays out the pages: data rows flow down pages, the master header repeats where asked, page numbers
    // are filled in after layout. Throws ReportError for a bad expression.
    PreparedReport Prepare() const;

private:
    std::map<QString, data::DataSet*> links_;
};

// Formats a number by a Delphi-style pattern ("0.00", "#,##0.00", "0").
QString FormatFloat(const QString& pattern, double v);

// The font family a layout's family name prints with ("宋体" maps to an installed CJK face).
QString ResolveFontFamily(const QString& family);

// Reads a stored layout (JSON); throws ReportError with a message naming the fault.
Report LoadLayout(const QString& path);
Report LoadLayoutJson(const QByteArray& json);

}  // namespace report
