// Streaming writer of a flat ADTG recordset: the stand-in server puts its rows straight into it, value by
// value in column order, without building a DataSet.
#pragma once

#include "platform/data/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wire {

class AdtgWriter {
public:
    // Fields with their wire attributes (adoType, maxLength, columnFlags), or with adoType 0 to derive them
    // from the field type (String -> ANSI of size bytes, Decimal -> adNumeric, DateTime -> adDBTimeStamp, ...).
    // A field that is not required can hold Null. Throws std::invalid_argument for a column it cannot write.
    explicit AdtgWriter(const std::vector<data::FieldDef>& fields);
    ~AdtgWriter();
    AdtgWriter(const AdtgWriter&) = delete;
    AdtgWriter& operator=(const AdtgWriter&) = delete;

    // A writer of the same fields and no rows, its column descriptors copied instead of made again: for a
    // statement whose results are written again and again. Not from a finished writer.
    AdtgWriter fresh() const;

    // Each row: beginRow, then one put per column in column order. A value the column cannot hold (wrong
    // kind, out of range, longer than the column, Null in a required column) throws std::invalid_argument;
    // a put past the last column or a short row throws std::logic_error.
    void beginRow();
    // Room for about this many bytes of output in all, so that a big recordset is not copied while it grows.
    void reserve(size_t bytes);
    // For a writer of many big recordsets: once the output outgrows its first MiB it moves, once, into a
    // buffer the source gives for at least the bytes asked (its room reused, its old bytes overwritten); a
    // smaller or empty one is not used.
    void setRoomSource(std::function<QByteArray(size_t bytes)> source);
    // Raises the declared length of a variable-length text or binary column (characters for wide text,
    // bytes otherwise) before a longer value is put, for a writer that learns the widths as it goes; the
    // rows written so far are re-laid when the length field of the values must grow. May come mid-row.
    void widen(size_t column, uint32_t maxLength);
    void putNull();
    void putBool(bool v);
    void putInt(int64_t v);
    void putDouble(double v);
    void putDecimal(const data::Decimal& v);
    void putText(QByteArrayView gbkBytes);
    void putWideText(QStringView v);
    void putBytes(QByteArrayView v);
    void putTimestamp(int y, int m, int d, int h, int mi, int s, uint32_t nanos);
    void putDate(int y, int m, int d);
    void putTime(int h, int mi, int s);

    // Closes the recordset (sets the row count) and hands over its bytes; the writer is spent.
    QByteArray finish();

    // The fields as written, wire attributes filled in.
    const std::vector<data::FieldDef>& fields() const { return *defs_; }
    size_t rowCount() const { return rows_; }

private:
    struct Column;
    struct FreshTag {};
    AdtgWriter(const AdtgWriter& prototype, FreshTag);
    Column& next();
    uint8_t* grow(size_t n);
    void takeRoom(size_t bytes);
    void putVar(Column& c, const char* p, size_t n, char pad);
    void putNumber(Column& c, const data::Decimal& v);
    void relayout(size_t column, int prefix);

    // Shared with the prototype of a fresh writer until this one widens a column.
    std::shared_ptr<std::vector<data::FieldDef>> defs_;
    std::vector<Column> cols_;
    QByteArray out_;
    std::function<QByteArray(size_t)> roomSource_;
    size_t len_ = 0;
    size_t rowsAt_ = 0;  // where the rows begin
    size_t bitmapAt_ = 0;
    size_t bitmapBytes_ = 0;
    size_t col_ = 0;
    size_t rows_ = 0;
    bool inRow_ = false;
    bool finished_ = false;
};

}  // namespace wire
