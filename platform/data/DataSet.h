// DataSet: the one dataset of the program, in the roles of the ADO recordset (filled from a result block)
// and of the in-memory table (detail rows of editors, local lists).
//
// Storage is columnar with a row-order index, so a result of 100,000 rows x 20 columns loads without a
// per-cell allocation: strings keep their wire bytes (GBK or UTF-16) until they are read.
#pragma once

#include "platform/data/Value.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace data {

class DataSet;

// Thrown by an event handler (BeforePost, BeforeDelete) to abort the operation silently.
struct Abort {};

// Raised on misuse: unknown field, Post of a Null in a required field, editing an inactive dataset.
class DataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field of the current row (Delphi's TField role). Cheap to copy; valid while the dataset lives.
class Field {
public:
    Field(DataSet* ds, int index) : ds_(ds), index_(index) {}
    int Index() const { return index_; }
    const FieldDef& Def() const;
    QString FieldName() const { return Def().name; }

    bool IsNull() const;
    Value AsValue() const;
    QString AsString() const;    // Null -> "", numbers plainly, dates "yyyy-MM-dd", date-times "yyyy-MM-dd hh:mm:ss"
    int AsInteger() const;       // Null -> 0; text is parsed, bad text throws DataSetError
    int64_t AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    Decimal AsDecimal() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const { return AsDateTime().date(); }
    QByteArray AsBytes() const;
    // The text's GBK bytes as they came from the recordset, read without decoding; nullopt when the text is
    // held otherwise (Null, edited, UTF-16): read AsString then.
    std::optional<std::string_view> GbkBytes() const;

    // Setters: only in Edit or Insert state (DataSetError otherwise). Values convert to the field's type.
    void SetValue(const Value& v) const;
    void SetString(const QString& s) const { SetValue(s); }
    void SetInteger(int64_t v) const { SetValue(v); }
    void SetFloat(double v) const { SetValue(v); }
    void SetBoolean(bool v) const { SetValue(v); }
    void SetDateTime(const QDateTime& v) const { SetValue(v); }
    void Clear() const { SetValue(Null{}); }
    // SetValue(From.ValueAt(Row, FromField)), with a text of a row being filled copied in its bytes, undecoded.
    void Assign(const DataSet& From, int Row, int FromField) const;

private:
    DataSet* ds_;
    int index_;
};

// Whether the GBK bytes of a text (GbkBytes) hold needle's GBK bytes, matched at character starts, letters
// with their case: QString::contains on the decoded texts.
bool GbkContains(std::string_view text, std::string_view needle);

enum class DataSetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // ---- structure -------------------------------------------------------------------------------
    // Field definitions may change only while the dataset is inactive.
    void ClearFields();
    int AddField(const FieldDef& def);  // returns its index
    int AddField(FieldDef&& def);
    int FieldCount() const;
    const FieldDef& FieldDefAt(int index) const;
    int FieldIndex(QStringView name) const;  // ignoring case; -1 when absent

    // Opens an empty dataset on the current definitions (the in-memory table's CreateDataSet).
    void CreateDataSet();
    // Drops rows (and, for a dataset opened from a recordset, its fields).
    void Close();
    // A closed dataset keeps the fields of its last load, and of a few small loads before it, for a reload
    // of the same shape. KeptShapes counts those field sets (shape 0 is the last load, or the open fields
    // while open); KeptFieldDef gives the definition of one of their fields, or null. Lets a codec share
    // the names it reads again.
    int KeptShapes() const;
    const FieldDef* KeptFieldDef(int index, int shape = 0) const;
    // Takes the kept fields of the same shape back, with the room of their columns, when every one of
    // `defs` is the same; false, with nothing changed, otherwise (the caller then adds its fields).
    bool ReuseFields(const std::vector<FieldDef>& defs);
    bool Active() const;
    DataSetState State() const;
    // Removes all rows, keeps the fields, stays open (the in-memory table's EmptyTable).
    void EmptyTable();

    // ---- cursor (1-based RecNo over the visible rows: filtered, sorted) ---------------------------
    // Every move first runs CheckBrowseMode.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    int RecNo() const;          // 0 when empty
    void SetRecNo(int recNo);   // 1..RecordCount
    int RecordCount() const;    // visible rows
    bool IsEmpty() const { return RecordCount() == 0; }

    // ---- fields of the current row -----------------------------------------------------------------
    Field FieldByName(QStringView name);  // ignoring case; DataSetError naming the field when absent
    std::optional<Field> FindField(QStringView name);
    Field Fields(int index);

    // ---- random access for views (visible row 0..RecordCount-1, no cursor move) ------------------------
    Value ValueAt(int row, int field) const;
    bool IsNullAt(int row, int field) const;
    QString StringAt(int row, int field) const;

    // ---- editing -------------------------------------------------------------------------------------
    void Append();  // new row at the end, state Insert, AfterInsert
    void Insert();  // new row before the current one, state Insert, AfterInsert
    void Edit();    // state Edit on the current row
    // BeforePost (may throw Abort, which reaches the caller: the dataset stays in its state), the required
    // check (DataSetError "Field 'x' must have a value"), AfterPost.
    // A posted row keeps its place in the visible rows until the next Refilter, SetFilter or SetSort.
    void Post();
    void Cancel();  // drops the pending row or changes
    void Delete();  // BeforeDelete (may throw Abort, which reaches the caller), removes the current row
    void CheckBrowseMode();  // posts a pending edit, or cancels it when nothing was set (the grid leaves a row)

    // Events the bases rely on. Handlers receive this dataset.
    std::function<void(DataSet&)> AfterInsert;
    std::function<void(DataSet&)> BeforePost;
    std::function<void(DataSet&)> AfterPost;
    std::function<void(DataSet&)> AfterScroll;
    std::function<void(DataSet&)> BeforeDelete;
    std::function<void(DataSet&)> AfterDelete;

    // ---- filter, sort, locate ------------------------------------------------------------------------
    // ADO filter syntax: comparisons (= <> < > <= >=) of a field with a quoted text ('' inside for a quote),
    // a number, #date# or null (= null, <> null), "like" with * and % wildcards anywhere, and/or (and binds
    // tighter), parentheses, [field name]. Texts compare without regard to case; a text constant compared
    // with a number or date field is read as that type. An invalid expression throws DataSetError (naming
    // the position); an unknown field or an unfit constant throws when the filter is applied. A throwing
    // SetFilter or SetFiltered leaves the previous filter in force.
    void SetFilter(const QString& expr);
    QString Filter() const;
    void SetFiltered(bool on);
    bool Filtered() const;
    // Called per row while filtered (after the expression); return false to hide the row.
    std::function<bool(DataSet&)> OnFilterRecord;
    void Refilter();

    // "a, b DESC" (ASC optional); empty text restores the load order. Unknown field throws DataSetError on
    // an open dataset; a closed one keeps the text and applies it when it opens. Texts sort in GBK order
    // (the reading order of common Chinese characters), ASCII letters without regard to case; Null first.
    void SetSort(const QString& order);
    QString Sort() const;

    // Moves to the first visible row whose fields equal the values; false (cursor unchanged) when none.
    // The options apply to text fields; a key that a field cannot hold matches nothing.
    bool Locate(const QStringList& fields, const std::vector<Value>& values, LocateOptions opt = {});

    // While disabled, change notifications are held back; the last EnableControls sends one reset.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

    // ---- bulk loading (codecs) -----------------------------------------------------------------------
    // Between BeginLoad and EndLoad the codec appends whole rows column by column; every column gets
    // exactly one value per row (endRow throws DataSetError otherwise). EndLoad opens the dataset (state
    // Browse, cursor on the first row); a kept filter or sort that no longer fits the fields is dropped
    // and its DataSetError thrown after opening. A value of another type is converted to the field's type; a currency travels as
    // Decimal{value x 10000, 4} (appendInt on a currency field means a whole amount). An invalid date
    // or time loads as Null. Text bytes are decoded only when read (GBK that does not decode throws
    // text::EncodingError then).
    enum class TextEncoding { Gbk, Utf16 };
    class Loader {
    public:
        void appendNull(int field);
        void appendBool(int field, bool v);
        void appendInt(int field, int64_t v);
        void appendDouble(int field, double v);
        void appendDecimal(int field, const Decimal& v);
        void appendDate(int field, int y, int m, int d);
        void appendTime(int field, int h, int mi, int s, int msec = 0);
        void appendDateTime(int field, int y, int m, int d, int h, int mi, int s, int msec = 0);
        // A date-time the codec has checked already: its Julian day and msecs of the day (0..86,399,999).
        void appendJulianDateTime(int field, int64_t julianDay, int msecOfDay);
        void appendText(int field, const char* bytes, size_t len, TextEncoding enc);  // bytes copied
        void appendBytes(int field, const char* bytes, size_t len);
        void appendValue(int field, const Value& v);  // slow path
        // The value of another dataset's visible row and field (Null when out of range), as appendValue
        // would store it, copied in its stored form where the types allow (texts stay undecoded).
        void appendCell(int field, const DataSet& from, int row, int fromField);
        void endRow();

    private:
        friend class DataSet;
        explicit Loader(DataSet* ds) : ds_(ds) {}
        DataSet* ds_;
    };
    Loader BeginLoad(size_t rowHint);
    void EndLoad();

    // Approximate bytes held by the rows (benchmarks).
    size_t MemoryUsage() const;

signals:
    // For a grid model: everything changed (open, close, sort, filter, EnableControls).
    void reset();
    void rowChanged(int row);     // values of a visible row changed
    void rowInserted(int row);
    void rowRemoved(int row);
    void cursorMoved(int row);    // visible row of the cursor (-1 when none)
    void stateChanged();

private:
    friend class Field;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace data
