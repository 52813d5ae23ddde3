// Column storage of the dataset: one typed vector per field, per-cell flags, and a byte arena with end
// offsets for texts and blobs, which keep their wire bytes until read.
#pragma once

#include "platform/data/Rooms.h"
#include "platform/data/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data::detail {

// How a field's cells are held. I64 carries integers, booleans (0/1), currency (x 10000), dates (Julian day),
// times (msecs of the day) and date-times (Julian day x 86,400,000 + msecs).
enum class Kind : uint8_t { I64, F64, Dec, Text, Bytes };

enum CellFlag : uint8_t {
    kNull = 1,
    kUtf16 = 2,    // arena bytes are UTF-16LE, otherwise GBK
    kOverlay = 4,  // the cell was edited: its value lives in the overlay map
};

constexpr int64_t kMsPerDay = 86400000;

Kind kindOf(FieldType t);

// A cell value in the form comparisons use, built once from a constant (filter literal, Locate key).
struct Key {
    Kind kind = Kind::I64;
    int64_t i = 0;
    double f = 0;
    Decimal dec;
    std::string bytes;  // Text: GBK (UTF-8 when GBK cannot hold it); Bytes: raw
};

// Three-way comparison of GBK texts, ignoring the case of ASCII letters (never of trail bytes).
int compareGbkFold(std::string_view a, std::string_view b);
// `like` match on GBK texts: '*' and '%' stand for any run of characters, letters match ignoring case.
bool likeGbk(std::string_view text, std::string_view pattern);
// GBK bytes of a text for comparisons (UTF-8 when GBK cannot hold it).
std::string comparisonBytes(const QString& s);
// Whether GBK text holds needle (GBK too) starting at a character, letters compared with their case.
bool containsGbk(std::string_view text, std::string_view needle);

struct Column {
    FieldDef def;
    Kind kind;
    // Big results are loaded again and again: their vectors take kept blocks (Rooms.h).
    template <class T>
    using Cells = std::vector<T, RoomAllocator<T>>;
    Cells<uint8_t> flags;
    Cells<int64_t> i64;
    Cells<double> f64;
    Cells<__int128> dec;
    Cells<int8_t> decScale;
    Cells<char> arena;
    Cells<uint32_t> ends;  // end offset of each cell in the arena; a cell starts where the previous ends
    std::unordered_map<uint32_t, Value> overlay;

    explicit Column(FieldDef d) : def(std::move(d)), kind(kindOf(def.type)) {}

    size_t rows() const { return flags.size(); }
    void reserve(size_t n);
    void reserveArena(size_t bytes);
    void clear();
    // Drops the values but keeps the room, unless it is far more than rows values need.
    void truncate(size_t rows);
    // Takes the room (not the values) of a column of the same kind, for a reload of the same shape.
    void takeRoom(Column& old);
    void popBack();
    size_t memory() const;

    // Appends of the load path; the caller has matched the value to the kind.
    void pushNull() {
        flags.push_back(kNull);
        pushSlot();
    }
    void pushI64(int64_t v) {
        flags.push_back(0);
        i64.push_back(v);
    }
    void pushF64(double v) {
        flags.push_back(0);
        f64.push_back(v);
    }
    // A scale outside 0..38 is brought inside (rounding), so that it fits the stored byte.
    void pushDec(__int128 m, int scale) {
        if (scale < 0 || scale > 38) return pushOddScale(m, scale);
        flags.push_back(0);
        dec.push_back(m);
        decScale.push_back(static_cast<int8_t>(scale));
    }
    void pushBytes(const char* p, size_t n, bool utf16);
    // Converts any value to the field's type first (DataSetError naming the field when it cannot).
    void pushValue(const Value& v);
    // Appends cell r of another column as pushValue(src.value(r)) would, but without building the value when
    // the stored form carries over: the same type, a date-time into a date (and back), a number into a float.
    void pushCell(const Column& src, uint32_t r);

    bool isNull(uint32_t r) const { return flags[r] & kNull; }
    Value value(uint32_t r) const;
    QString string(uint32_t r) const;  // the AsString form
    // Converts and stores (DataSetError naming the field when the value does not fit the type).
    void set(uint32_t r, const Value& v);

    // The value converted to the field's type: int64, bool, double, Decimal, QDate, QTime, QDateTime,
    // QString or QByteArray. Throws std::invalid_argument / std::overflow_error.
    Value normalize(const Value& v) const;
    Key keyOf(const Value& normalized) const;
    int compareKey(uint32_t r, const Key& k) const;  // cell must not be Null
    int compareRows(uint32_t a, uint32_t b) const;   // Null first
    // GBK bytes of a text or blob cell; `scratch` holds them when they had to be converted.
    std::string_view textKey(uint32_t r, std::string& scratch) const;

    // The bytes of a text cell held as loaded GBK (not Null, not edited, not UTF-16); nullopt otherwise.
    std::optional<std::string_view> gbkBytes(uint32_t r) const {
        if (kind != Kind::Text || flags[r] != 0) return std::nullopt;
        return arenaBytes(r);
    }
    // Copies the bytes of cell fr of a column of the same kind into row r, when r is the last row and still
    // Null without bytes of its own (a row being filled); false, with nothing changed, otherwise.
    bool copyBytes(uint32_t r, const Column& from, uint32_t fr);

    struct Raw {
        uint8_t flags = 0;
        int64_t i = 0;
        double f = 0;
        __int128 m = 0;
        int8_t s = 0;
        Value over;
    };
    Raw raw(uint32_t r) const;
    void restore(uint32_t r, const Raw& raw);

private:
    void pushSlot();
    void pushOddScale(__int128 m, int scale);
    void store(uint32_t r, const Value& normalized);
    std::string_view arenaBytes(uint32_t r) const {
        const uint32_t b = r ? ends[r - 1] : 0;
        return {arena.data() + b, ends[r] - b};
    }
    Value decodeText(uint32_t r) const;
    [[noreturn]] void fail(const std::exception& e) const;
};

}  // namespace data::detail
