// .xlsx reading: the zip container through minizip, the parts through pugixml. Reads shared and inline
// strings, numbers, booleans, errors, and tells dates from numbers by the cell's number format.
#include "platform/workbook/Workbook.h"

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include <QFileInfo>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace workbook {
namespace {

constexpr uLong kMaxPart = 512u << 20;  // refuse parts that claim more than 512 MiB

struct Zip {
    unzFile f = nullptr;
    explicit Zip(const QString& path) : f(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip() {
        if (f) unzClose(f);
    }
    [[noreturn]] static void damaged(const QString& name) { throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(name)); }
    // Makes the part current and returns its declared size; false when it is absent. A damaged part throws.
    bool open(const QString& name, uint64_t& size) {
        if (unzLocateFile(f, name.toUtf8().constData(), 2) != UNZ_OK) return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(f, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > kMaxPart || unzOpenCurrentFile(f) != UNZ_OK)
            damaged(name);
        size = info.uncompressed_size;
        return true;
    }
    // Up to n bytes of the current part; 0 at its end. A read error throws.
    size_t readSome(char* p, size_t n, const QString& name) {
        const int got = unzReadCurrentFile(f, p, static_cast<unsigned>(std::min<size_t>(n, 1u << 30)));
        if (got < 0) damaged(name);
        return static_cast<size_t>(got);
    }
    // Ends the current part; throws when it did not hold the declared bytes or its checksum fails.
    void close(uint64_t got, uint64_t size, const QString& name) {
        if (unzCloseCurrentFile(f) != UNZ_OK || got != size) damaged(name);
    }
    // The part's bytes, or false when it is absent. A damaged part throws.
    bool read(const QString& name, std::string& out) {
        uint64_t size = 0;
        if (!open(name, size)) return false;
        out.resize(static_cast<size_t>(size));
        size_t got = 0;
        while (got < out.size()) {
            const size_t n = readSome(out.data() + got, out.size() - got, name);
            if (n == 0) break;
            got += n;
        }
        close(got, size, name);
        return true;
    }
};

pugi::xml_document parse(std::string& bytes, const QString& part) {
    pugi::xml_document doc;
    auto r = doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    if (!r) throw WorkbookError(QStringLiteral("文件已损坏（%1：%2）").arg(part, QString::fromUtf8(r.description())));
    return doc;
}

// Local name of an element, without its namespace prefix.
const char* local(const pugi::xml_node& n) {
    const char* name = n.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node child(const pugi::xml_node& n, const char* name) {
    for (auto c = n.first_child(); c; c = c.next_sibling())
        if (std::strcmp(local(c), name) == 0) return c;
    return {};
}

bool isDateFormatCode(const QString& code) {
    bool inQuote = false, inBracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        if (inQuote) {
            if (ch == '"') inQuote = false;
            continue;
        }
        if (inBracket) {
            if (ch == ']') inBracket = false;
            continue;
        }
        if (ch == '"') inQuote = true;
        else if (ch == '[') inBracket = true;
        else if (ch == '\\' || ch == '_' || ch == '*') ++i;
        else {
            const QChar l = ch.toLower();
            if (l == 'y' || l == 'd' || l == 'm' || l == 'h' || l == 's') return true;
            if (l == 'g' || l == '0' || l == '#') return false;  // "General", digits
        }
    }
    return false;
}

bool isBuiltinDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Column and row of a reference such as "AB12"; false when it is not one.
bool parseRef(std::string_view ref, int& row, int& col) {
    int c = 0, r = 0;
    size_t i = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        c = c * 26 + (ref[i] - 'A' + 1);
        if (c > 16384) return false;
        ++i;
    }
    if (i == 0) return false;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') {
        r = r * 10 + (ref[i] - '0');
        if (r > 1048576) return false;
        ++i;
    }
    if (i != ref.size() || r == 0) return false;
    row = r - 1;
    col = c - 1;
    return true;
}

QString resolveTarget(const QString& target) {
    if (target.startsWith('/')) return target.mid(1);
    QString t = target;
    while (t.startsWith(QLatin1String("../"))) t = t.mid(3);
    return t.startsWith(QLatin1String("xl/")) ? t : QStringLiteral("xl/") + t;
}


// Appends the XML text between from and to with the five entities and character references resolved.
void appendXmlText(std::string& out, const char* from, const char* to) {
    while (from < to) {
        const char* amp = static_cast<const char*>(std::memchr(from, '&', static_cast<size_t>(to - from)));
        if (!amp) {
            out.append(from, to);
            return;
        }
        out.append(from, amp);
        const char* semi = static_cast<const char*>(std::memchr(amp, ';', static_cast<size_t>(to - amp)));
        if (!semi) {
            out.append(amp, to);
            return;
        }
        const std::string_view ent(amp + 1, static_cast<size_t>(semi - amp - 1));
        if (ent == "amp") out += '&';
        else if (ent == "lt") out += '<';
        else if (ent == "gt") out += '>';
        else if (ent == "quot") out += '"';
        else if (ent == "apos") out += '\'';
        else if (ent.size() > 1 && ent[0] == '#') {
            const bool hex = ent[1] == 'x' || ent[1] == 'X';
            const uint32_t cp = static_cast<uint32_t>(std::strtoul(std::string(ent.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10));
            const QByteArray u8 = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1).toUtf8();
            out.append(u8.constData(), static_cast<size_t>(u8.size()));
        } else {
            out.append(amp, semi + 1);
        }
        from = semi + 1;
    }
}

// Calls f(name, value) for each attribute of a start tag [tag, tagEnd), names without prefix; stops early when
// f returns true.
template <class F>
void forEachAttr(const char* tag, const char* tagEnd, F&& f) {
    const char* p = tag;
    while (p < tagEnd) {
        while (p < tagEnd && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') ++p;
        while (p < tagEnd && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
        const char* n = p;
        while (p < tagEnd && *p != '=' && *p != ' ' && *p != '>' && *p != '/') ++p;
        std::string_view an(n, static_cast<size_t>(p - n));
        if (const size_t colon = an.rfind(':'); colon != std::string_view::npos) an.remove_prefix(colon + 1);
        if (p >= tagEnd || *p != '=') continue;
        ++p;
        if (p >= tagEnd || (*p != '"' && *p != '\'')) continue;
        const char q = *p++;
        const char* v = p;
        while (p < tagEnd && *p != q) ++p;
        if (f(an, std::string_view(v, static_cast<size_t>(p - v)))) return;
        ++p;
    }
}

// Value of attribute `name` inside a start tag [tag, tagEnd); empty view when absent.
std::string_view attr(const char* tag, const char* tagEnd, std::string_view name) {
    std::string_view found;
    forEachAttr(tag, tagEnd, [&](std::string_view an, std::string_view value) {
        if (an != name) return false;
        found = value;
        return true;
    });
    return found;
}

// Element name of a tag starting after '<', without prefix.
std::string_view tagName(const char* p, const char* end) {
    const char* n = p;
    while (p < end && *p != ' ' && *p != '>' && *p != '/' && *p != '\t' && *p != '\n' && *p != '\r') ++p;
    std::string_view name(n, static_cast<size_t>(p - n));
    if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return name;
}


// The attributes of a cell's start tag that the reader uses, in one pass over the tag.
struct CellAttributes {
    std::string_view ref, type, style;
};

void cellAttributes(const char* tag, const char* tagEnd, CellAttributes& out) {
    forEachAttr(tag, tagEnd, [&](std::string_view an, std::string_view value) {
        if (an == "r") out.ref = value;
        else if (an == "t") out.type = value;
        else if (an == "s") out.style = value;
        return false;
    });
}

int toInt(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1000000000) break;
    }
    return v;
}

// A cell body of one text between fixed tags, as "<v>text</v></c>", taken at once with p moved past it;
// false (p unchanged) otherwise. The text is a view of the part when it holds no entity, else decoded into
// scratch.
bool plainBody(const char*& p, const char* end, std::string_view open, std::string_view close, std::string_view& out,
               std::string& scratch) {
    if (size_t(end - p) < open.size() || std::memcmp(p, open.data(), open.size()) != 0) return false;
    const char* text = p + open.size();
    const char* lt = static_cast<const char*>(std::memchr(text, '<', static_cast<size_t>(end - text)));
    if (!lt || size_t(end - lt) < close.size() || std::memcmp(lt, close.data(), close.size()) != 0) return false;
    if (std::memchr(text, '&', static_cast<size_t>(lt - text))) {
        appendXmlText(scratch, text, lt);
        out = scratch;
    } else {
        out = std::string_view(text, static_cast<size_t>(lt - text));
    }
    p = lt + close.size();
    return true;
}

// The common value body, and the inline text body as a row-by-row writer makes it; any other form (runs,
// phonetics, attributes on <t>) is not taken.
bool plainValue(const char*& p, const char* end, std::string_view& out, std::string& scratch) {
    return plainBody(p, end, "<v>", "</v></c>", out, scratch);
}
bool plainInlineText(const char*& p, const char* end, std::string_view& out, std::string& scratch) {
    return plainBody(p, end, "<is><t>", "</t></is></c>", out, scratch);
}

// A number as the cell holds it; the usual short decimals are read without strtod (m / 10^k with m and
// 10^k exact doubles is the correctly rounded value), anything else by strtod. False when it is none.
bool parseNumber(std::string_view v, double& out) {
    static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t i = 0;
    const bool negative = !v.empty() && v[0] == '-';
    if (negative) ++i;
    uint64_t m = 0;
    int digits = 0, fraction = 0;
    bool point = false, fast = i < v.size();
    for (; i < v.size() && fast; ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            m = m * 10 + uint64_t(c - '0');
            if (m) ++digits;
            if (point) ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            fast = false;
        }
    }
    if (fast && digits <= 15 && fraction <= 22 && !(point && fraction == 0)) {
        const double d = fraction ? double(m) / kTen[fraction] : double(m);
        out = negative ? -d : d;
        return true;
    }
    const std::string text(v);
    char* endp = nullptr;
    out = std::strtod(text.c_str(), &endp);
    return endp != text.c_str();
}

// The sheet's text numbers by the texts' bytes. Every text cell of a large sheet looks here, so the table
// is flat (open addressing, at most half full) and the bytes sit one after another: a node-based map spent
// most of a read waiting on its scattered nodes.
class TextIndex {
public:
    // The text's number, or -1 when it is not here.
    int find(std::string_view s) const {
        if (slots_.empty()) return -1;
        const auto h = uint32_t(std::hash<std::string_view>{}(s));
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& e = slots_[i];
            if (e.text < 0) return -1;
            if (e.hash == h && e.len == s.size() && std::memcmp(bytes_.data() + e.at, s.data(), s.size()) == 0)
                return e.text;
        }
    }
    // Adds a text that find did not return.
    void add(std::string_view s, int text) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        const Slot e{uint32_t(std::hash<std::string_view>{}(s)), uint32_t(bytes_.size()), uint32_t(s.size()), text};
        bytes_.append(s);
        place(e);
        ++count_;
    }

private:
    // 16 bytes, so that the table of a large sheet stays in cache; a part is at most 512 MiB, and so are
    // the bytes of its texts.
    struct Slot {
        uint32_t hash = 0;  // the low bits of the text's hash
        uint32_t at = 0, len = 0;
        int32_t text = -1;  // -1: an empty slot
    };
    void place(const Slot& e) {
        size_t i = e.hash & mask_;
        while (slots_[i].text >= 0) i = (i + 1) & mask_;
        slots_[i] = e;
    }
    void grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<size_t>(1024, slots_.size() * 2)));
        mask_ = slots_.size() - 1;
        for (const Slot& e : old)
            if (e.text >= 0) place(e);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0, count_ = 0;
    std::string bytes_;
};

// A shared-string index as strtol reads it (digits after optional blanks and sign, 0 when none).
long parseIndex(std::string_view v) {
    long idx = 0;
    size_t i = 0;
    for (; i < v.size() && i < 9 && v[i] >= '0' && v[i] <= '9'; ++i) idx = idx * 10 + (v[i] - '0');
    if (i == v.size() && i > 0) return idx;
    return std::strtol(std::string(v).c_str(), nullptr, 10);
}

// One tag of a scanned part: its bounds, name without prefix, and whether it closes or is empty.
struct Tag {
    const char* lt = nullptr;
    const char* gt = nullptr;
    std::string_view name;
    bool closing = false;
    bool empty = false;
};

// The next element tag from p (declarations and comments skipped); false at the end of the part.
bool nextTag(const char*& p, const char* end, Tag& tag, const QString& part) {
    while (true) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (!lt) return false;
        const char* gt = static_cast<const char*>(std::memchr(lt, '>', static_cast<size_t>(end - lt)));
        if (!gt || gt == lt + 1) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(part));
        p = gt + 1;
        if (lt[1] == '?' || lt[1] == '!') continue;
        tag.lt = lt;
        tag.gt = gt;
        tag.closing = lt[1] == '/';
        tag.empty = gt[-1] == '/';
        tag.name = tagName(lt + (tag.closing ? 2 : 1), gt);
        return true;
    }
}

// Appends the character data from p up to the next tag and moves p there.
void takeText(const char*& p, const char* end, std::string& out, const QString& part) {
    const char* textEnd = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
    if (!textEnd) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(part));
    appendXmlText(out, p, textEnd);
    p = textEnd;
}

// Walks the cells of a worksheet part without building a tree: the sheet is the one large part of a
// workbook, and its layout is regular (rows of cells holding <v> or inline <is><t>). The part arrives in
// pieces that end after a row (see lastRowEnd); the row and column counters carry over between them.
template <typename OnCell>
class SheetScanner {
public:
    SheetScanner(const QString& part, OnCell onCell) : part_(part), onCell_(std::move(onCell)) {}
    bool done() const { return done_; }

    void scan(const char* p, const char* end) {
        Tag tag;
        while (!done_ && nextTag(p, end, tag, part_)) {
            if (tag.name == "sheetData") {
                done_ = tag.closing;
                inData_ = !tag.empty && !tag.closing;
                continue;
            }
            if (!inData_ || tag.closing) continue;
            if (tag.name == "row") {
                const std::string_view r = attr(tag.lt, tag.gt, "r");
                const int rAttr = r.empty() ? 0 : std::atoi(std::string(r).c_str());
                rowIndex_ = rAttr > 0 ? rAttr - 1 : rowIndex_ + 1;
                colIndex_ = -1;
                continue;
            }
            if (tag.name == "c") cell(p, end, tag);
        }
    }

private:
    void cell(const char*& p, const char* end, const Tag& tag) {
        int row = rowIndex_, col = colIndex_ + 1;
        CellAttributes a;
        cellAttributes(tag.lt, tag.gt, a);
        if (!a.ref.empty() && !parseRef(a.ref, row, col))
            throw WorkbookError(QStringLiteral("文件已损坏（单元格 %1）").arg(QString::fromUtf8(a.ref.data(), static_cast<qsizetype>(a.ref.size()))));
        colIndex_ = col;
        const int style = a.style.empty() ? 0 : toInt(a.style);
        value_.clear();
        std::string_view v;
        bool inlineText = false;
        if (!tag.empty && plainInlineText(p, end, v, value_)) {
            inlineText = true;
        } else if (!tag.empty && !plainValue(p, end, v, value_)) {
            // Inner content up to the cell's end tag; phonetic runs are not part of the text.
            Tag inner;
            int phonetic = 0;
            while (true) {
                if (!nextTag(p, end, inner, part_)) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(part_));
                if (inner.closing && inner.name == "c") break;
                if (inner.closing && inner.name == "row") throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(part_));
                if (inner.name == "rPh" && !inner.empty) phonetic += inner.closing ? -1 : 1;
                if (inner.closing || inner.empty || phonetic > 0) continue;
                if (inner.name == "v" || inner.name == "t") {
                    inlineText |= inner.name == "t";
                    takeText(p, end, value_, part_);
                }
            }
            v = value_;
        }
        onCell_(row, col, a.type, style, v, inlineText);
    }

    const QString& part_;
    OnCell onCell_;
    int rowIndex_ = -1, colIndex_ = -1;
    bool inData_ = false, done_ = false;
    std::string value_;
};

// End of the last row end tag ("</row>", any prefix) in [p, end); nullptr when there is none.
const char* lastRowEnd(const char* p, const char* end) {
    const std::string_view s(p, static_cast<size_t>(end - p));
    for (size_t at = s.size(); at >= 6;) {
        const size_t hit = s.rfind("row>", at - 4);
        if (hit == std::string_view::npos || hit < 2) return nullptr;
        size_t lt = hit;
        if (s[lt - 1] == ':') {
            --lt;
            while (lt > 0 && std::strchr("/<> \t\r\n=\"'", s[lt - 1]) == nullptr) --lt;
        }
        if (lt >= 2 && s[lt - 1] == '/' && s[lt - 2] == '<') return p + hit + 4;
        at = hit + 3;
    }
    return nullptr;
}

constexpr size_t kSheetPiece = 1u << 20;

// Inflates the current part of a zip on a second thread, a piece at a time, while the caller scans the
// pieces before: inflating and scanning a large sheet take about as long as each other. At most two pieces
// wait. The part's size and checksum are checked at its end; a damaged part throws from next().
class PiecePump {
public:
    PiecePump(Zip& zip, const QString& part, uint64_t size) : zip_(zip), part_(part), size_(size) {
        thread_ = std::thread([this] { run(); });
    }
    ~PiecePump() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    PiecePump(const PiecePump&) = delete;
    PiecePump& operator=(const PiecePump&) = delete;

    // Swaps the next piece into `piece` (its old buffer is reused); false at the end of the part.
    bool next(std::string& piece) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !full_.empty() || finished_; });
        if (full_.empty()) {
            if (error_) std::rethrow_exception(error_);
            return false;
        }
        if (piece.capacity() > 0) free_.push_back(std::move(piece));  // its buffer is filled again
        piece = std::move(full_.front());
        full_.pop_front();
        changed_.notify_all();
        return true;
    }

private:
    void run() {
        uint64_t got = 0;
        try {
            while (true) {
                std::string buf;
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [this] { return full_.size() < 2 || stop_; });
                    if (stop_) return;
                    if (!free_.empty()) {
                        buf = std::move(free_.back());
                        free_.pop_back();
                    }
                }
                buf.resize(kSheetPiece);
                size_t len = 0;
                while (len < buf.size()) {
                    const size_t n = zip_.readSome(buf.data() + len, buf.size() - len, part_);
                    if (n == 0) break;
                    len += n;
                }
                got += len;
                buf.resize(len);
                const bool atEnd = len < kSheetPiece;
                if (atEnd) zip_.close(got, size_, part_);
                std::lock_guard lock(mutex_);
                if (len) full_.push_back(std::move(buf));
                finished_ = atEnd;
                changed_.notify_all();
                if (atEnd) return;
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            error_ = std::current_exception();
            finished_ = true;
            changed_.notify_all();
        }
    }

    Zip& zip_;
    const QString& part_;
    const uint64_t size_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> full_;
    std::vector<std::string> free_;
    bool stop_ = false, finished_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

// Scans a worksheet part as it is inflated, each time up to the last complete row, so that a large sheet
// never sits in memory as text.
template <typename OnCell>
void scanSheetPart(Zip& zip, const QString& part, OnCell onCell) {
    uint64_t size = 0;
    if (!zip.open(part, size)) Zip::damaged(part);
    SheetScanner<OnCell> scanner(part, std::move(onCell));
    PiecePump pump(zip, part, size);
    std::string work;  // the rest of the last piece, then the next piece
    std::string piece;
    while (pump.next(piece)) {
        if (scanner.done()) continue;  // read on to the end for the checksum
        work += piece;
        const char* begin = work.data();
        const char* stop = lastRowEnd(begin, begin + work.size());
        if (!stop) continue;  // a row longer than a piece
        scanner.scan(begin, stop);
        work.erase(0, static_cast<size_t>(stop - begin));
    }
    if (!scanner.done()) scanner.scan(work.data(), work.data() + work.size());
}

// The shared-string table, scanned like the sheet: each <si> is plain <t> or runs <r><t>; phonetic runs
// (<rPh>) are not part of the text.
void scanSharedStrings(const std::string& xml, std::vector<QString>& out) {
    const char* p = xml.data();
    const char* end = p + xml.size();
    const QString part = QStringLiteral("sharedStrings.xml");
    std::string text;
    bool inItem = false;
    int phonetic = 0;
    Tag tag;
    while (nextTag(p, end, tag, part)) {
        if (tag.name == "si") {
            if (tag.closing) {
                out.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
                inItem = false;
            } else if (tag.empty) {
                out.emplace_back();
            } else {
                inItem = true;
                text.clear();
            }
        } else if (tag.name == "rPh") {
            if (!tag.empty) phonetic += tag.closing ? -1 : 1;
        } else if (tag.name == "t" && inItem && !tag.closing && !tag.empty && phonetic == 0) {
            takeText(p, end, text, part);
        }
    }
}

// The colour of a solid pattern fill, written as an ARGB "rgb" of its foreground; -1 for none, other
// patterns and colours given by theme or palette index.
int solidFill(const pugi::xml_node& fill) {
    const pugi::xml_node pattern = child(fill, "patternFill");
    if (!pattern || std::strcmp(pattern.attribute("patternType").value(), "solid") != 0) return -1;
    const char* rgb = child(pattern, "fgColor").attribute("rgb").value();
    const size_t n = std::strlen(rgb);
    if (n != 6 && n != 8) return -1;
    uint32_t v = 0;
    const auto r = std::from_chars(rgb, rgb + n, v, 16);
    if (r.ec != std::errc() || r.ptr != rgb + n) return -1;
    return static_cast<int>(v & 0xFFFFFF);
}

}  // namespace

std::optional<QByteArray> ReadXlsxPart(const QString& path, const QString& part) {
    Zip zip(path);
    if (!zip.f) throw WorkbookError(QStringLiteral("无法读取Excel文件：%1").arg(QFileInfo(path).fileName()));
    std::string bytes;
    if (!zip.read(part, bytes)) return std::nullopt;
    return QByteArray::fromStdString(bytes);
}

Workbook Workbook::LoadXlsx(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    Zip zip(path);
    if (!zip.f) throw WorkbookError(QStringLiteral("无法读取Excel文件：%1").arg(fileName));

    std::string wbXml, relsXml;
    if (!zip.read(QStringLiteral("xl/workbook.xml"), wbXml))
        throw WorkbookError(QStringLiteral("不是Excel文件：%1").arg(fileName));
    auto wbDoc = parse(wbXml, QStringLiteral("workbook.xml"));

    std::map<QString, QString> relTargets;
    if (zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), relsXml)) {
        auto relDoc = parse(relsXml, QStringLiteral("workbook.xml.rels"));
        for (auto r = relDoc.first_child().first_child(); r; r = r.next_sibling())
            relTargets[QString::fromUtf8(r.attribute("Id").value())] = QString::fromUtf8(r.attribute("Target").value());
    }

    std::vector<QString> shared;
    std::string ssXml;
    if (zip.read(QStringLiteral("xl/sharedStrings.xml"), ssXml)) {
        scanSharedStrings(ssXml, shared);
    }

    // Style index -> is a date format; -> its solid fill (0xRRGGBB, -1 none).
    std::vector<bool> dateStyle;
    std::vector<int> fillStyle;
    std::string stXml;
    if (zip.read(QStringLiteral("xl/styles.xml"), stXml)) {
        auto stDoc = parse(stXml, QStringLiteral("styles.xml"));
        auto root = stDoc.first_child();
        std::set<int> customDates;
        for (auto nf = child(child(root, "numFmts"), "numFmt"); nf; nf = nf.next_sibling())
            if (isDateFormatCode(QString::fromUtf8(nf.attribute("formatCode").value())))
                customDates.insert(nf.attribute("numFmtId").as_int());
        std::vector<int> fills;
        for (auto f = child(child(root, "fills"), "fill"); f; f = f.next_sibling())
            fills.push_back(solidFill(f));
        for (auto xf = child(child(root, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
            const int id = xf.attribute("numFmtId").as_int();
            dateStyle.push_back(isBuiltinDateFormat(id) || customDates.count(id) > 0);
            const int fillId = xf.attribute("fillId").as_int(-1);
            fillStyle.push_back(fillId >= 0 && static_cast<size_t>(fillId) < fills.size() ? fills[static_cast<size_t>(fillId)] : -1);
        }
    }

    Workbook book;
    auto sheets = child(wbDoc.first_child(), "sheets");
    int ordinal = 0;
    for (auto s = sheets.first_child(); s; s = s.next_sibling()) {
        if (std::strcmp(local(s), "sheet") != 0) continue;
        ++ordinal;
        QString rid;
        for (auto a = s.first_attribute(); a; a = a.next_attribute()) {
            const char* n = a.name();
            const char* colon = std::strrchr(n, ':');
            if (std::strcmp(colon ? colon + 1 : n, "id") == 0 && colon) rid = QString::fromUtf8(a.value());
        }
        QString part = relTargets.count(rid) ? resolveTarget(relTargets[rid])
                                             : QStringLiteral("xl/worksheets/sheet%1.xml").arg(ordinal);
        Sheet& sheet = book.addSheet(QString::fromUtf8(s.attribute("name").value()));
        std::vector<int> sheetText(shared.size(), -1);  // shared string -> the sheet's copy
        // A sheet written row by row (as exports are) holds its texts inline, each cell its own copy: a text
        // met again is the sheet's one copy, as a shared string is.
        TextIndex inlineTexts;
        scanSheetPart(zip, part, [&](int row, int col, std::string_view t, int style, std::string_view v, bool inlineText) {
            if (style >= 0 && static_cast<size_t>(style) < fillStyle.size() && fillStyle[static_cast<size_t>(style)] >= 0)
                sheet.setFill(row, col, fillStyle[static_cast<size_t>(style)]);
            Cell cell;
            if (inlineText || t == "inlineStr") {
                int text = inlineTexts.find(v);
                if (text < 0) {
                    text = sheet.addText(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())));
                    inlineTexts.add(v, text);
                }
                sheet.setText(row, col, text);
                return;
            } else if (t == "s") {
                const long idx = parseIndex(v);
                if (idx < 0 || static_cast<size_t>(idx) >= shared.size())
                    throw WorkbookError(QStringLiteral("文件已损坏（共享字符串 %1）").arg(idx));
                int& text = sheetText[static_cast<size_t>(idx)];
                if (text < 0) text = sheet.addText(shared[static_cast<size_t>(idx)]);
                sheet.setText(row, col, text);
                return;
            } else if (t == "str") {
                cell.kind = CellKind::Text;
                cell.text = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
            } else if (t == "b") {
                cell.kind = CellKind::Boolean;
                cell.number = v == "1" ? 1 : 0;
            } else if (t == "e") {
                cell.kind = CellKind::Error;
                cell.text = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
            } else if (!v.empty()) {
                if (!parseNumber(v, cell.number)) throw WorkbookError(QStringLiteral("文件已损坏（数值 %1）").arg(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()))));
                const bool isDate = style >= 0 && static_cast<size_t>(style) < dateStyle.size() && dateStyle[static_cast<size_t>(style)];
                cell.kind = isDate ? CellKind::Date : CellKind::Number;
            }
            sheet.setCell(row, col, std::move(cell));
        });
        sheet.trim();
    }
    if (book.SheetCount() == 0) throw WorkbookError(QStringLiteral("工作簿中没有工作表：%1").arg(fileName));
    return book;
}

}  // namespace workbook
