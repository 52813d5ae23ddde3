// Layout, expressions and rendering of the band report engine.
#include "platform/report/Report.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace report {

// Returns a reference into Bands. A later AddBand may reallocate the vector, so the reference
// holds only until then.
Band& Page::AddBand(BandType type, double top, double height, const QString& name) {
    Band b;
    b.Type = type;
    b.Top = top;
    b.Height = height;
    b.Name = name;
    return Bands.emplace_back(std::move(b));
}

// Only the first band of a type is ever found; later bands of the same type are never used by
// layout.
Band* Page::FindBand(BandType type) {
    for (auto& b : Bands)
        if (b.Type == type) return &b;
    return nullptr;
}
// The const overload reuses the non-const search and never changes the page.
const Band* Page::FindBand(BandType type) const { return const_cast<Page*>(this)->FindBand(type); }

// Null when the link has no entry.
data::DataSet* Report::DataSetOf(const QString& link) const {
    auto it = links_.find(link);
    return it == links_.end() ? nullptr : it->second;
}

// The decimals are the characters after the first dot in the pattern, and a comma anywhere turns
// on grouping. Example: pattern "#,##0.00" with -1234567.891 gives "-1234567.89", and grouping
// inserts commas at positions 4 then 1, giving "-1,234,567.89".
QString FormatFloat(const QString& pattern, double v) {
    const qsizetype dot = pattern.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : static_cast<int>(pattern.size() - dot - 1);
    QString s = QString::number(v, 'f', decimals);
    // For example, -0.001 with 2 decimals rounds to "-0.00". Every other character is a zero or a
    // dot, so the minus sign is dropped.
    if (s.startsWith(u'-') && s.count(u'0') + s.count(u'.') == s.size() - 1) s.remove(0, 1);  // no "-0.00"
    if (pattern.contains(u',')) {
        const bool neg = s.startsWith(u'-');
        if (neg) s.remove(0, 1);
        qsizetype intEnd = s.indexOf(u'.');
        if (intEnd < 0) intEnd = s.size();
        for (qsizetype i = intEnd - 3; i > 0; i -= 3) s.insert(i, u',');
        if (neg) s.prepend(u'-');
    }
    return s;
}

// Results are cached per requested family for the process's life, so fonts installed later are not
// seen.
QString ResolveFontFamily(const QString& family) {
    static std::map<QString, QString> cache;
    auto it = cache.find(family);
    if (it != cache.end()) return it->second;
    const QStringList have = QFontDatabase::families();
    QString chosen = family;
    // A missing family falls back to the first installed name from the CJK list, then to the
    // system's general font.
    if (!have.contains(family)) {
        static const QStringList cjk = {"SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC", "Source Han Serif SC",
                                        "WenQuanYi Zen Hei", "AR PL UMing CN"};
        chosen.clear();
        for (const auto& f : cjk)
            if (have.contains(f)) {
                chosen = f;
                break;
            }
        if (chosen.isEmpty()) chosen = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    cache.emplace(family, chosen);
    return chosen;
}

namespace {

// Page numbers are known only after layout: they are held as markers until then.
const QString kPageMark = QStringLiteral("\x01P\x01");
const QString kTotalMark = QStringLiteral("\x01T\x01");

// The printed text, plus the numeric value when the source was a number; FORMATFLOAT and hideZero
// rely on the number.
struct Result {
    QString text;
    std::optional<double> number;
};

// Only integer, double and Decimal values count as numbers; text that looks numeric does not.
std::optional<double> numberOf(const data::Value& v) {
    if (std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v) ||
        std::holds_alternative<data::Decimal>(v))
        return data::valueToDouble(v);
    return std::nullopt;
}

// Evaluates one bracketed expression of an object's text against the current row.
class Evaluator {
public:
    Evaluator(const Report& r, data::DataSet* ds, int row) : r_(r), ds_(ds), row_(row) {}

    // Exactly one primary must fill the whole expression, so trailing input such as "'a' 'b'"
    // fails.
    Result eval(const QString& expr) {
        s_ = expr;
        pos_ = 0;
        Result res = primary();
        skip();
        if (pos_ != s_.size()) fail();
        return res;
    }

private:
    [[noreturn]] void fail() const {
        throw ReportError(QStringLiteral("表达式错误：%1").arg(s_).toStdString());
    }
    void skip() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }
    bool eat(QChar c) {
        skip();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(QChar c) {
        if (!eat(c)) fail();
    }

    Result primary() {
        skip();
        if (pos_ >= s_.size()) fail();
        const QChar c = s_[pos_];
        // Brackets may wrap any primary, so "[[X]]" evaluates X.
        if (c == u'[') {
            ++pos_;
            Result r = primary();
            expect(u']');
            return r;
        }
        // A quoted literal, where a doubled quote yields one quote ('it''s' gives it's); a missing
        // closing quote fails.
        if (c == u'\'') {
            QString out;
            ++pos_;
            for (;;) {
                if (pos_ >= s_.size()) fail();
                if (s_[pos_] == u'\'') {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\'') {
                        out += u'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                out += s_[pos_++];
            }
            return {out, std::nullopt};
        }
        // A name runs to the next delimiter, so it may hold spaces, dots or '#' ("PAGE#",
        // "link.field"); surrounding blanks are trimmed.
        const qsizetype start = pos_;
        while (pos_ < s_.size() && !QStringLiteral("[](),'").contains(s_[pos_])) ++pos_;
        const QString name = s_.mid(start, pos_ - start).trimmed();
        if (name.isEmpty()) fail();
        // A name followed by '(' is a function call, matched case-insensitively.
        if (eat(u'(')) return call(name.toUpper());
        return value(name);
    }

    Result call(const QString& fn) {
        if (fn == u"FORMATFLOAT") {
            Result pat = primary();
            expect(u',');
            Result v = primary();
            expect(u')');
            // Uses the argument's number when it has one; otherwise its text is parsed, and text
            // that is not numeric gives 0.
            const double x = v.number.value_or(v.text.toDouble());
            return {FormatFloat(pat.text, x), x};
        }
        if (fn == u"SUM") {
            skip();
            // The field is read raw up to ']' or ')', so SUM([Amount]) and SUM(Amount) are both
            // accepted.
            const bool bracket = eat(u'[');
            const qsizetype start = pos_;
            while (pos_ < s_.size() && s_[pos_] != u']' && s_[pos_] != u')') ++pos_;
            const QString field = s_.mid(start, pos_ - start).trimmed();
            if (bracket) expect(u']');
            expect(u')');
            return sum(field);
        }
        fail();
    }

    // Adds the field over every record of the current dataset, whatever the current row. A missing
    // dataset or an unknown field fails.
    Result sum(const QString& field) {
        data::DataSet* ds = ds_;
        if (!ds) fail();
        const int f = ds->FieldIndex(field);
        if (f < 0) fail();
        double total = 0;
        for (int i = 0, n = ds->RecordCount(); i < n; ++i) total += data::valueToDouble(ds->ValueAt(i, f));
        return {data::formatFloat(total), total};
    }

    Result value(const QString& name) {
        const QString up = name.toUpper();
        // These markers are replaced in Prepare, once the page count is known.
        if (up == u"PAGE#") return {kPageMark, std::nullopt};
        if (up == u"TOTALPAGES") return {kTotalMark, std::nullopt};
        if (up == u"DATE") return {QDate::currentDate().toString(u"yyyy-MM-dd"), std::nullopt};
        if (up == u"TIME") return {QTime::currentTime().toString(u"hh:mm:ss"), std::nullopt};
        data::DataSet* ds = ds_;
        QString field = name;
        // "link.field" reads from the dataset of that link, with quotes removed from the field
        // part. If the link is unknown, or the dot comes first, the whole name is looked up in the
        // current dataset.
        if (const qsizetype dot = name.indexOf(u'.'); dot > 0) {
            if (data::DataSet* other = r_.DataSetOf(name.left(dot))) {
                ds = other;
                field = name.mid(dot + 1).remove(u'"');
            }
        }
        // Rows outside the dataset, such as -1 for header bands, skip the field lookup and go on
        // to OnGetValue.
        if (ds && row_ >= 0 && row_ < ds->RecordCount()) {
            const int f = ds->FieldIndex(field);
            if (f >= 0) {
                const data::Value v = ds->ValueAt(row_, f);
                return {data::valueToString(v), numberOf(v)};
            }
        }
        // OnGetValue receives the name as written. Its text carries no number, so hideZero never
        // hides it.
        if (r_.OnGetValue)
            if (auto v = r_.OnGetValue(name)) return {*v, std::nullopt};
        // An unresolved name aborts the whole preparation.
        throw ReportError(QStringLiteral("未知变量：%1").arg(name).toStdString());
    }

    const Report& r_;
    data::DataSet* ds_;
    int row_;
    QString s_;
    qsizetype pos_ = 0;
};

// Expands every [..] of a text (brackets nest). A text that is one expression with a zero value and
// hideZero prints as nothing.
QString expand(const Report& r, const QString& text, data::DataSet* ds, int row, bool hideZero) {
    QString out;
    qsizetype i = 0;
    int exprs = 0;
    std::optional<double> lastNumber;
    bool onlyExpr = true;
    while (i < text.size()) {
        if (text[i] != u'[') {
            out += text[i++];
            onlyExpr = false;
            continue;
        }
        // Depth counting finds the matching close bracket, so "[FORMATFLOAT('0.00',[X])]" is taken
        // as one expression up to its last ']'.
        int depth = 0;
        qsizetype j = i;
        for (; j < text.size(); ++j) {
            if (text[j] == u'[') ++depth;
            else if (text[j] == u']' && --depth == 0) break;
        }
        // An unmatched '[' throws with the whole text.
        if (j >= text.size()) throw ReportError(QStringLiteral("表达式错误：%1").arg(text).toStdString());
        Evaluator ev(r, ds, row);
        Result res = ev.eval(text.mid(i + 1, j - i - 1));
        out += res.text;
        lastNumber = res.number;
        ++exprs;
        i = j + 1;
    }
    // Hiding needs the text to be exactly one expression whose value is numeric zero; "[X] kg"
    // still prints "0 kg".
    if (hideZero && onlyExpr && exprs == 1 && lastNumber && *lastNumber == 0) return {};
    return out;
}

// Points become pixels at 96 per inch, times unitsPerPixel. For example, 10 pt at a factor of 10
// gives 10 × 96 / 72 × 10 ≈ 133 pixels, with a minimum of 1.
QFont fontOf(const QString& family, double pt, bool bold, double unitsPerPixel) {
    QFont f(ResolveFontFamily(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * 96.0 / 72.0 * unitsPerPixel))));
    f.setBold(bold);
    return f;
}

// Measures the widest line at a factor of 1, rounds up and adds 4, matching the 2-unit inset on
// each side that RenderPage applies.
double textWidth(const PreparedObject& o) {
    const QFontMetricsF fm(fontOf(o.FontName, o.FontSize, o.Bold, 1));
    double w = 0;
    for (const auto& line : o.Text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    return std::ceil(w) + 4;
}

// Returns a null image for no dataset, an inactive dataset, a row out of range, a value that is
// not a byte array, or bytes that do not decode. Only an unknown field throws.
QImage pictureOf(data::DataSet* ds, int row, const QString& field) {
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount()) return {};
    const int f = ds->FieldIndex(field);
    if (f < 0) throw ReportError(QStringLiteral("未知图片字段：%1").arg(field).toStdString());
    const data::Value v = ds->ValueAt(row, f);
    const QByteArray* bytes = std::get_if<QByteArray>(&v);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

class Layouter {
public:
    Layouter(const Report& r, const Page& pg, std::vector<PreparedPage>& out) : r_(r), pg_(pg), out_(out) {}

    // The order is page header, master header once, then each master row followed by every detail
    // record, then the summary, and the footer on the last page.
    void run() {
        const Band* master = pg_.FindBand(BandType::MasterData);
        const Band* detail = pg_.FindBand(BandType::DetailData);
        const Band* summary = pg_.FindBand(BandType::ReportSummary);
        const Band* header = pg_.FindBand(BandType::MasterHeader);
        data::DataSet* mds = master ? r_.DataSetOf(master->DataSet) : nullptr;
        data::DataSet* dds = detail ? r_.DataSetOf(detail->DataSet) : nullptr;
        newPage();
        if (header) put(*header, mds, -1);
        // Without a master band the body runs once, so a detail band still prints its records. A
        // master band whose dataset is missing or inactive gives zero rows.
        const int rows = master ? (mds && mds->Active() ? mds->RecordCount() : 0) : 1;
        for (int i = 0; i < rows; ++i) {
            if (master) place(*master, mds, i);
            // Every master row repeats all detail records; nothing here filters details by the
            // master row.
            if (detail && dds && dds->Active())
                for (int k = 0, n = dds->RecordCount(); k < n; ++k) place(*detail, dds, k);
        }
        // The summary is evaluated against the last master row. An empty dataset gives -1, so its
        // field names fall through to OnGetValue.
        if (summary) place(*summary, mds, mds ? mds->RecordCount() - 1 : -1);
        finishPage();
    }

private:
    // The body may fill only down to the page footer's top.
    double bottom() const {
        const Band* f = pg_.FindBand(BandType::PageFooter);
        return pg_.Height - pg_.MarginBottom - (f ? f->Height : 0);
    }
    // Each new page starts at the top margin with the page header, which is evaluated without a
    // dataset.
    void newPage() {
        PreparedPage p;
        p.Width = pg_.Width;
        p.Height = pg_.Height;
        out_.push_back(std::move(p));
        y_ = pg_.MarginTop;
        if (const Band* h = pg_.FindBand(BandType::PageHeader)) put(*h, nullptr, -1);
    }
    // The footer sits at a fixed place at the page bottom, however far the body reached.
    void finishPage() {
        if (const Band* f = pg_.FindBand(BandType::PageFooter)) {
            y_ = pg_.Height - pg_.MarginBottom - f->Height;
            put(*f, nullptr, -1);
        }
    }
    // A band that does not fit starts a new page (never on an empty page).
    void place(const Band& b, data::DataSet* ds, int row) {
        // The check comes before put, so an overflowing band lands whole on the next page. The
        // repeated master header is drawn only when OnEveryPage is set, and without a dataset.
        if (y_ + b.Height > bottom() && !pageEmpty_) {
            finishPage();
            newPage();
            const Band* h = pg_.FindBand(BandType::MasterHeader);
            if (h && h->OnEveryPage) put(*h, nullptr, -1);
        }
        put(b, ds, row);
        pageEmpty_ = false;
    }
    // Object tops are turned into offsets within the band (o.Top - b.Top) and placed from y_; y_
    // then advances by the band height.
    void put(const Band& b, data::DataSet* ds, int row) {
        PreparedPage& page = out_.back();
        for (const auto& o : b.Objects) {
            PreparedObject p;
            p.Text = expand(r_, o.Text, ds, row, o.HideZero);
            p.FontName = o.FontName;
            p.FontSize = o.FontSize;
            p.Bold = o.Bold;
            p.Align = o.Align;
            p.Frame = o.Frame;
            double w = o.Width;
            // With AutoWidth, the measured text width replaces the layout width before alignment.
            if (o.AutoWidth) w = textWidth(p);
            double left = pg_.MarginLeft + o.Left;
            const double inner = pg_.Width - pg_.MarginLeft - pg_.MarginRight;
            // For example, a page 794 wide with margins of 38 and an object 100 wide gives an
            // inner width of 718 and a left edge of 38 + 309 = 347.
            if (o.InBand == BandAlign::Center) left = pg_.MarginLeft + (inner - w) / 2;
            if (o.InBand == BandAlign::Right) left = pg_.Width - pg_.MarginRight - w;
            p.Rect = QRectF(left, y_ + (o.Top - b.Top), w, o.Height);
            page.Objects.push_back(std::move(p));
        }
        for (const auto& o : b.Pictures) {
            PreparedObject p;
            // A picture without a field keeps its stored image; otherwise the image comes from the
            // current row.
            p.Picture = o.DataField.isEmpty() ? o.Picture : pictureOf(ds, row, o.DataField);
            p.Frame = o.Frame;
            p.Rect = QRectF(pg_.MarginLeft + o.Left, y_ + (o.Top - b.Top), o.Width, o.Height);
            page.Objects.push_back(std::move(p));
        }
        y_ += b.Height;
    }

    const Report& r_;
    const Page& pg_;
    std::vector<PreparedPage>& out_;
    double y_ = 0;
    bool pageEmpty_ = true;
};

}  // namespace

// Each layout page appends its output pages in turn, so page numbers and the total run across all
// of them. Markers are replaced once the total is known.
PreparedReport Report::Prepare() const {
    PreparedReport out;
    for (const auto& pg : Pages) Layouter(*this, pg, out.Pages).run();
    const QString total = QString::number(out.PageCount());
    for (int i = 0; i < out.PageCount(); ++i) {
        const QString num = QString::number(i + 1);
        for (auto& o : out.Pages[static_cast<size_t>(i)].Objects) {
            // Texts without the marker character are skipped.
            if (!o.Text.contains(u'\x01')) continue;
            o.Text.replace(kPageMark, num).replace(kTotalMark, total);
        }
    }
    return out;
}

TextObject TextBox(double left, double top, double width, double height, const QString& text, const TextLook& look) {
    TextObject t;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = height;
    t.Text = text;
    // An empty FontName keeps TextObject's default family.
    if (!look.FontName.isEmpty()) t.FontName = look.FontName;
    t.FontSize = look.FontSize;
    t.Bold = look.Bold;
    t.Align = look.Align;
    if (look.Framed) t.Frame = FrameLines::All();
    return t;
}

// Keeps the aspect ratio and centres the result; a 200×100 picture in a 100×100 box becomes 100×50
// at top + 25.
QRectF FitPicture(const QSizeF& picture, const QRectF& box) {
    if (picture.isEmpty() || box.isEmpty()) return {};
    const QSizeF fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.left() + (box.width() - fitted.width()) / 2, box.top() + (box.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

// A page out of range draws nothing. save and restore leave the caller's painter transform
// unchanged.
void PreparedReport::RenderPage(QPainter& p, int page, double scale) const {
    if (page < 0 || page >= PageCount()) return;
    // Drawn at ten times the report units so that font sizes keep their fractions.
    constexpr double k = 10;
    const PreparedPage& pg = Pages[static_cast<size_t>(page)];
    p.save();
    p.scale(scale / k, scale / k);
    QPen pen(Qt::black);
    pen.setWidthF(k);
    for (const auto& o : pg.Objects) {
        const QRectF r(o.Rect.left() * k, o.Rect.top() * k, o.Rect.width() * k, o.Rect.height() * k);
        if (!o.Picture.isNull()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(FitPicture(o.Picture.size(), r), o.Picture);
            p.restore();
        }
        if (!o.Text.isEmpty()) {
            p.setFont(fontOf(o.FontName, o.FontSize, o.Bold, k));
            p.setPen(Qt::black);
            Qt::Alignment a = Qt::AlignVCenter;
            a |= o.Align == HAlign::Right ? Qt::AlignRight : o.Align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
            // Text is inset 2 units on each side and centred vertically.
            p.drawText(r.adjusted(2 * k, 0, -2 * k, 0), static_cast<int>(a), o.Text);
        }
        // Frame lines are drawn last, over the picture and the text.
        p.setPen(pen);
        if (o.Frame.Left) p.drawLine(r.topLeft(), r.bottomLeft());
        if (o.Frame.Right) p.drawLine(r.topRight(), r.bottomRight());
        if (o.Frame.Top) p.drawLine(r.topLeft(), r.topRight());
        if (o.Frame.Bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    p.restore();
}

// An empty report returns false before any writer is made.
bool PreparedReport::WritePdf(const QString& path) const {
    if (Pages.empty()) return false;
    QPdfWriter w(path);
    constexpr int dpi = 300;
    w.setResolution(dpi);
    // Report units are taken at 96 per inch, so 794×1123 becomes about 210×297 mm.
    auto sizeOf = [](const PreparedPage& pg) {
        return QPageSize(QSizeF(pg.Width * 25.4 / 96, pg.Height * 25.4 / 96), QPageSize::Millimeter);
    };
    w.setPageSize(sizeOf(Pages.front()));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&w)) return false;
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0) {
            // The size is set before newPage so that the new page takes it.
            w.setPageSize(sizeOf(Pages[static_cast<size_t>(i)]));
            w.newPage();
        }
        // 300 / 96 maps report units onto the writer's 300-dpi device pixels.
        RenderPage(p, i, dpi / 96.0);
    }
    return p.end();
}

// Texts come in placement order, and pictures add empty strings.
QStringList PreparedReport::Texts(int page) const {
    QStringList out;
    if (page < 0 || page >= PageCount()) return out;
    for (const auto& o : Pages[static_cast<size_t>(page)].Objects) out << o.Text;
    return out;
}

}  // namespace report
