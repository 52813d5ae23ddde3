// Picks the persisted form of a result block, and writes a DataSet back as ADTG.
#include "platform/wire/Recordset.h"

#include "platform/text/Gbk.h"
#include "platform/wire/AdtgTypes.h"

#include <algorithm>
#include <cstring>

namespace wire {
namespace {

// Blanks are the four ASCII whitespace characters; looksLikeXml passes single bytes here, and for
// UTF-16 only the low byte of a unit whose high byte is zero.
bool isBlank(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Chooses between the two persisted forms by the first non-blank text alone: true when it is
// "<xml", either in UTF-16LE after an FF FE mark or in single bytes after an optional EF BB BF
// mark; anything else, UTF-16 without its mark included, falls to the ADTG reader.
bool looksLikeXml(QByteArrayView b) {
    const auto* p = reinterpret_cast<const uint8_t*>(b.data());
    const size_t n = size_t(b.size());
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {  // UTF-16LE
        size_t i = 2;
        while (i + 1 < n && p[i + 1] == 0 && isBlank(p[i])) i += 2;
        static const char tag[] = "<xml";
        for (int k = 0; k < 4; ++k, i += 2)
            if (i + 1 >= n || p[i] != uint8_t(tag[k]) || p[i + 1] != 0) return false;
        return true;
    }
    size_t i = n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
    while (i < n && isBlank(p[i])) ++i;
    // i never exceeds n, so n - i cannot wrap; fewer than four bytes left means not XML.
    return n - i >= 4 && std::memcmp(p + i, "<xml", 4) == 0;
}

// Columns of the dataset as they will be written, so that the file always reads back: a Null in a required
// column makes it nullable, a value longer than its declared length widens the column, and an ANSI column
// holding text that GBK cannot encode goes out as UTF-16.
std::vector<data::FieldDef> columnsToWrite(const data::DataSet& ds) {
    std::vector<data::FieldDef> defs;
    for (int f = 0; f < ds.FieldCount(); ++f) defs.push_back(ds.FieldDefAt(f));
    const int rows = ds.RecordCount();
    for (int f = 0; f < int(defs.size()); ++f) {
        data::FieldDef& def = defs[size_t(f)];
        adtg::WireColumn w = adtg::wireColumnFor(def);
        // Only string and binary columns have a length that values can outgrow; other columns are
        // scanned just for Nulls.
        const bool variable = w.dbType == adtg::kAnsi || w.dbType == adtg::kWide || w.dbType == adtg::kBytes;
        bool wide = w.dbType == adtg::kWide;
        qint64 longestAnsi = 0, longestWide = 0;
        for (int r = 0; r < rows; ++r) {
            if (ds.IsNullAt(r, f)) {
                def.required = false;
                continue;
            }
            if (!variable) continue;
            if (w.dbType == adtg::kBytes) {
                const data::Value v = ds.ValueAt(r, f);
                if (const auto* b = std::get_if<QByteArray>(&v)) longestAnsi = std::max<qint64>(longestAnsi, b->size());
                continue;
            }
            const QString s = ds.StringAt(r, f);
            // The UTF-16 length is kept for every row even while the column is still ANSI, so a
            // switch to wide on a late row still knows the longest of the earlier rows.
            longestWide = std::max<qint64>(longestWide, s.size());
            if (!wide) {
                const auto gbk = text::tryToGbk(s);
                if (gbk) longestAnsi = std::max<qint64>(longestAnsi, gbk->size());
                else wide = true;
            }
        }
        // The switch takes the length and flags of the original wire column; e.g. an ANSI column
        // of 20 whose longest value is 25 UTF-16 units ends as a wide column of size 25 after the
        // widening below.
        if (wide && w.dbType == adtg::kAnsi) {
            def.adoType = adtg::kWide;
            def.maxLength = w.maxLength;
            def.columnFlags = w.flags;
            w.dbType = adtg::kWide;
        }
        const qint64 longest = wide ? longestWide : longestAnsi;
        if (variable && w.maxLength != adtg::kUnlimited && longest > qint64(w.maxLength)) {
            // maxLength is set only for a column that carries its own DBTYPE; size is widened in
            // every case.
            if (def.adoType != 0) def.maxLength = uint32_t(longest);
            def.size = int(longest);
        }
    }
    return defs;
}

void putValue(AdtgWriter& w, const data::Value& v) {
    struct Put {
        AdtgWriter& w;
        void operator()(const data::Null&) const { w.putNull(); }
        void operator()(bool b) const { w.putBool(b); }
        void operator()(int64_t i) const { w.putInt(i); }
        void operator()(double d) const { w.putDouble(d); }
        void operator()(const data::Decimal& d) const { w.putDecimal(d); }
        void operator()(const QDate& d) const { w.putDate(d.year(), d.month(), d.day()); }
        void operator()(const QTime& t) const { w.putTime(t.hour(), t.minute(), t.second()); }
        void operator()(const QDateTime& dt) const {
            const QDate d = dt.date();
            const QTime t = dt.time();
            // The milliseconds are scaled by a million, so 250 ms goes out as 250000000.
            w.putTimestamp(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(),
                           uint32_t(t.msec()) * 1000000u);
        }
        void operator()(const QString& s) const { w.putWideText(s); }
        void operator()(const QByteArray& b) const { w.putBytes(b); }
    };
    std::visit(Put{w}, v);
}

}  // namespace

void LoadRecordset(QByteArrayView bytes, data::DataSet& ds) {
    if (looksLikeXml(bytes)) {
        LoadXmlRecordset(bytes, ds);
        return;
    }
    LoadAdtg(bytes, ds);  // refuses anything without the ADTG header
}

QByteArray SaveRecordsetAdtg(const data::DataSet& ds) {
    // Column definitions are settled from all rows before the first value is written.
    AdtgWriter w(columnsToWrite(ds));
    const int rows = ds.RecordCount();
    const int fields = ds.FieldCount();
    for (int r = 0; r < rows; ++r) {
        w.beginRow();
        // After beginRow, values go in field order, one per column of columnsToWrite.
        for (int f = 0; f < fields; ++f) putValue(w, ds.ValueAt(r, f));
    }
    return w.finish();
}

}  // namespace wire
