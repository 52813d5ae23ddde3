// Stored layouts: a JSON description of pages, bands and text objects.
//
// {"pages":[{"width":794,"height":1123,"margins":[l,t,r,b],"bands":[{"type":"MasterData","name":"..",
//   "top":0,"height":30,"dataset":"link","onEveryPage":false,"objects":[{"name":"..","left":0,"top":0,
//   "width":10,"height":10,"text":"[FIELD]","font":"宋体","size":10,"bold":false,"align":"left|right|center",
//   "bandAlign":"none|center|right","autoWidth":false,"hideZero":false,"frame":"LTRB"}],
//   "pictures":[{"name":"..","left":0,"top":0,"width":10,"height":10,"field":"blob field","frame":"LTRB"}]}]}]}
#include "platform/report/Report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace report {

namespace {

// Every layout problem ends here as a ReportError naming the offending part. Being noreturn,
// callers need no value after calling it.
[[noreturn]] void bad(const QString& what) { throw ReportError(QStringLiteral("报表格式错误：%1").arg(what).toStdString()); }

// Returns def when the key is absent. A present value is matched case-insensitively against names
// ("CENTER" matches "center"). Anything else throws, including a non-string value, which toString
// turns into empty text.
template <typename E>
E pick(const QJsonObject& o, const char* key, std::initializer_list<std::pair<const char*, E>> names, E def) {
    if (!o.contains(QLatin1String(key))) return def;
    const QString v = o.value(QLatin1String(key)).toString();
    for (const auto& [n, e] : names)
        if (v.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return e;
    bad(QStringLiteral("%1 \"%2\"").arg(QLatin1String(key), v));
}

// Returns def only when the key is absent; a present value that is not a number, null included,
// throws.
double num(const QJsonObject& o, const char* key, double def) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return def;
    if (!v.isDouble()) bad(QLatin1String(key));
    return v.toDouble();
}

// The letters L, T, R and B may come in any order and either case, and other characters are
// ignored; "lb" gives left and bottom lines, and no frame key gives none.
FrameLines frameOf(const QJsonObject& j) {
    const QString f = j.value("frame").toString().toUpper();
    return {f.contains(u'L'), f.contains(u'T'), f.contains(u'R'), f.contains(u'B')};
}

TextObject readObject(const QJsonObject& j) {
    TextObject t;
    t.Name = j.value("name").toString();
    t.Left = num(j, "left", 0);
    t.Top = num(j, "top", 0);
    t.Width = num(j, "width", 10);
    t.Height = num(j, "height", 10);
    t.Text = j.value("text").toString();
    // An absent or non-string font keeps TextObject's own default family.
    t.FontName = j.value("font").toString(t.FontName);
    t.FontSize = num(j, "size", 10);
    t.Bold = j.value("bold").toBool();
    t.Align = pick<HAlign>(j, "align", {{"left", HAlign::Left}, {"right", HAlign::Right}, {"center", HAlign::Center}},
                           HAlign::Left);
    t.InBand = pick<BandAlign>(j, "bandAlign",
                               {{"none", BandAlign::None}, {"center", BandAlign::Center}, {"right", BandAlign::Right}},
                               BandAlign::None);
    t.AutoWidth = j.value("autoWidth").toBool();
    t.HideZero = j.value("hideZero").toBool();
    t.Frame = frameOf(j);
    return t;
}

PictureObject readPicture(const QJsonObject& j) {
    PictureObject p;
    p.Name = j.value("name").toString();
    p.Left = num(j, "left", 0);
    p.Top = num(j, "top", 0);
    p.Width = num(j, "width", 10);
    p.Height = num(j, "height", 10);
    p.DataField = j.value("field").toString();
    p.Frame = frameOf(j);
    return p;
}

}  // namespace

Report LoadLayoutJson(const QByteArray& json) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) bad(QStringLiteral("%1 (%2)").arg(err.errorString()).arg(err.offset));
    // The top level must be an object whose pages value is an array; an empty array gives a report
    // with no pages.
    if (!doc.isObject() || !doc.object().value("pages").isArray()) bad(QStringLiteral("pages"));
    Report r;
    for (const auto& pv : doc.object().value("pages").toArray()) {
        const QJsonObject pj = pv.toObject();
        // The page is added before its values are read, so its own default width and height serve
        // as the fallbacks.
        Page& pg = r.AddPage();
        pg.Width = num(pj, "width", pg.Width);
        pg.Height = num(pj, "height", pg.Height);
        // Checked after the defaults are applied; a zero or negative width or height throws.
        if (pg.Width <= 0 || pg.Height <= 0) bad(QStringLiteral("page size"));
        const QJsonArray m = pj.value("margins").toArray();
        // Margins are either absent (or empty) or exactly four values: left, top, right, bottom.
        // Non-numeric entries read as 0.
        if (!m.isEmpty() && m.size() != 4) bad(QStringLiteral("margins"));
        if (m.size() == 4) {
            pg.MarginLeft = m[0].toDouble();
            pg.MarginTop = m[1].toDouble();
            pg.MarginRight = m[2].toDouble();
            pg.MarginBottom = m[3].toDouble();
        }
        for (const auto& bv : pj.value("bands").toArray()) {
            const QJsonObject bj = bv.toObject();
            // The type defaults to MasterData. Layout uses only the first band of each type,
            // because FindBand stops at the first match.
            const BandType type = pick<BandType>(bj, "type",
                                                 {{"PageHeader", BandType::PageHeader},
                                                  {"MasterHeader", BandType::MasterHeader},
                                                  {"MasterData", BandType::MasterData},
                                                  {"DetailData", BandType::DetailData},
                                                  {"ReportSummary", BandType::ReportSummary},
                                                  {"PageFooter", BandType::PageFooter}},
                                                 BandType::MasterData);
            // The band's top is kept so that the layout can turn each object's top into an offset
            // within the band.
            Band& b = pg.AddBand(type, num(bj, "top", 0), num(bj, "height", 10), bj.value("name").toString());
            // AddBand returns a reference into the page's band vector, so b is used only before
            // the next AddBand can move the bands.
            if (b.Height <= 0) bad(QStringLiteral("band height"));
            b.DataSet = bj.value("dataset").toString();
            b.OnEveryPage = bj.value("onEveryPage").toBool();
            // Missing arrays add nothing. A non-object entry becomes an object with every default.
            for (const auto& ov : bj.value("objects").toArray()) b.Objects.push_back(readObject(ov.toObject()));
            for (const auto& pv : bj.value("pictures").toArray()) b.Pictures.push_back(readPicture(pv.toObject()));
        }
    }
    return r;
}

Report LoadLayout(const QString& path) {
    QFile f(path);
    // An unopenable file throws with its path instead of yielding an empty report.
    if (!f.open(QIODevice::ReadOnly)) bad(QStringLiteral("无法打开 %1").arg(path));
    return LoadLayoutJson(f.readAll());
}

}  // namespace report
