// .xlsx reading: the zip container through minizip, the parts through pugixml. Reads shared and inline
// strings, numbers, booleans, errors, and tells dates from numbers by the cell's number format.
#include "platform/workbook/Workbook.h"

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include <QFileInfo>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace workbook {
namespace {

constexpr uLong kMaxPart = 512u << 20;  // refuse parts that claim more than 512 MiB

struct Zip {
    unzFile f = nullptr;
    explicit Zip(const QString& path) : f(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip() {
        if (f) unzClose(f);
    }
    // The part's bytes, or false when it is absent. A damaged part throws.
    bool read(const QString& name, std::string& out) {
        if (unzLocateFile(f, name.toUtf8().constData(), 2) != UNZ_OK) return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(f, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > kMaxPart)
            throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(name));
        if (unzOpenCurrentFile(f) != UNZ_OK) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(name));
        out.resize(static_cast<size_t>(info.uncompressed_size));
        size_t got = 0;
        while (got < out.size()) {
            const int n = unzReadCurrentFile(f, out.data() + got, static_cast<unsigned>(std::min<size_t>(out.size() - got, 1u << 30)));
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        const int rc = unzCloseCurrentFile(f);
        if (got != out.size() || rc != UNZ_OK) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(name));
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

// Text of a string item: plain <t> or the runs <r><t> of rich text; phonetic runs are skipped.
QString itemText(const pugi::xml_node& si) {
    QString out;
    for (auto c = si.first_child(); c; c = c.next_sibling()) {
        const char* n = local(c);
        if (std::strcmp(n, "t") == 0) out += QString::fromUtf8(c.child_value());
        else if (std::strcmp(n, "r") == 0) out += QString::fromUtf8(child(c, "t").child_value());
    }
    return out;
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
bool parseRef(const char* ref, int& row, int& col) {
    int c = 0, r = 0;
    const char* p = ref;
    while (*p >= 'A' && *p <= 'Z') {
        c = c * 26 + (*p - 'A' + 1);
        if (c > 16384) return false;
        ++p;
    }
    if (p == ref) return false;
    while (*p >= '0' && *p <= '9') {
        r = r * 10 + (*p - '0');
        if (r > 1048576) return false;
        ++p;
    }
    if (*p || r == 0) return false;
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

}  // namespace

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
        auto ssDoc = parse(ssXml, QStringLiteral("sharedStrings.xml"));
        for (auto si = ssDoc.first_child().first_child(); si; si = si.next_sibling())
            if (std::strcmp(local(si), "si") == 0) shared.push_back(itemText(si));
    }

    // Style index -> is a date format.
    std::vector<bool> dateStyle;
    std::string stXml;
    if (zip.read(QStringLiteral("xl/styles.xml"), stXml)) {
        auto stDoc = parse(stXml, QStringLiteral("styles.xml"));
        auto root = stDoc.first_child();
        std::set<int> customDates;
        for (auto nf = child(child(root, "numFmts"), "numFmt"); nf; nf = nf.next_sibling())
            if (isDateFormatCode(QString::fromUtf8(nf.attribute("formatCode").value())))
                customDates.insert(nf.attribute("numFmtId").as_int());
        for (auto xf = child(child(root, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
            const int id = xf.attribute("numFmtId").as_int();
            dateStyle.push_back(isBuiltinDateFormat(id) || customDates.count(id) > 0);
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
        std::string xml;
        if (!zip.read(part, xml)) throw WorkbookError(QStringLiteral("文件已损坏（%1）").arg(part));
        auto doc = parse(xml, part);
        auto data = child(doc.first_child(), "sheetData");
        int rowIndex = -1;
        for (auto r = data.first_child(); r; r = r.next_sibling()) {
            if (std::strcmp(local(r), "row") != 0) continue;
            const int rAttr = r.attribute("r").as_int(0);
            rowIndex = rAttr > 0 ? rAttr - 1 : rowIndex + 1;
            int colIndex = -1;
            for (auto c = r.first_child(); c; c = c.next_sibling()) {
                if (std::strcmp(local(c), "c") != 0) continue;
                int row = rowIndex, col = colIndex + 1;
                if (auto ref = c.attribute("r")) {
                    if (!parseRef(ref.value(), row, col))
                        throw WorkbookError(QStringLiteral("文件已损坏（单元格 %1）").arg(QString::fromUtf8(ref.value())));
                }
                colIndex = col;
                const char* t = c.attribute("t").value();
                const char* v = child(c, "v").child_value();
                Cell cell;
                if (std::strcmp(t, "s") == 0) {
                    const long idx = std::strtol(v, nullptr, 10);
                    if (idx < 0 || static_cast<size_t>(idx) >= shared.size())
                        throw WorkbookError(QStringLiteral("文件已损坏（共享字符串 %1）").arg(idx));
                    cell.kind = CellKind::Text;
                    cell.text = shared[static_cast<size_t>(idx)];
                } else if (std::strcmp(t, "inlineStr") == 0) {
                    cell.kind = CellKind::Text;
                    cell.text = itemText(child(c, "is"));
                } else if (std::strcmp(t, "str") == 0) {
                    cell.kind = CellKind::Text;
                    cell.text = QString::fromUtf8(v);
                } else if (std::strcmp(t, "b") == 0) {
                    cell.kind = CellKind::Boolean;
                    cell.number = std::strcmp(v, "1") == 0 ? 1 : 0;
                } else if (std::strcmp(t, "e") == 0) {
                    cell.kind = CellKind::Error;
                    cell.text = QString::fromUtf8(v);
                } else if (*v) {
                    char* end = nullptr;
                    cell.number = std::strtod(v, &end);
                    if (end == v) throw WorkbookError(QStringLiteral("文件已损坏（数值 %1）").arg(QString::fromUtf8(v)));
                    const int style = c.attribute("s").as_int(0);
                    const bool isDate = style >= 0 && static_cast<size_t>(style) < dateStyle.size() && dateStyle[static_cast<size_t>(style)];
                    cell.kind = isDate ? CellKind::Date : CellKind::Number;
                }
                sheet.setCell(row, col, std::move(cell));
            }
        }
        sheet.trim();
    }
    if (book.SheetCount() == 0) throw WorkbookError(QStringLiteral("工作簿中没有工作表：%1").arg(fileName));
    return book;
}

}  // namespace workbook
