// The dataset: column storage, the visible-row order (filter and sort over the load order), the cursor,
// editing with its events, and the notifications a grid model follows.
#include "platform/data/DataSet.h"

#include "platform/data/Columns.h"
#include "platform/data/Filter.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace data {

using detail::Column;

namespace {

// Builds the std::string that goes into DataSetError messages from a field name.
std::string fieldText(QStringView name) { return name.toString().toStdString(); }

// Raised by FieldByName, by sort parsing and by Locate when no field has the name, whatever its
// case.
[[noreturn]] void notFound(QStringView name) {
    throw DataSetError("Field '" + fieldText(name) + "' not found");
}

// One resolved sort term: the field's index in `cols` and whether the order is reversed.
struct SortKey {
    int field;
    bool desc;
};

// Trims the name, then strips one enclosing pair of brackets, so "[Order Date]" gives "Order
// Date". A lone "[" is shorter than 2 characters and stays as it is.
QString unbracket(QString s) {
    s = s.trimmed();
    if (s.size() >= 2 && s.front() == u'[' && s.back() == u']') s = s.mid(1, s.size() - 2);
    return s;
}

}  // namespace

// Private state of one DataSet: its columns, the room kept from earlier loads, the load-order and
// visible-row indexes, the cursor, filter and sort settings, and the edit backup. Field and Loader
// reach it through the owner's `d`.
struct DataSet::Impl {
    explicit Impl(DataSet* owner) : q(owner) {}

    DataSet* q;
    // The fields of the open or loading dataset. Each column holds physRows cells, dropped rows
    // included.
    std::vector<Column> cols;
    // The columns of the last recordset after Close: unless they are small enough to be kept whole (below),
    // their room is taken by the fields of the next load, so that a dataset reopened on a big result writes
    // into memory it holds instead of fresh pages (a fault per 4 KiB page costs more than the loading). When
    // the next load begins, they are set aside.
    std::vector<Column> spare;
    // The fields of the few small loads before, most recent first, kept whole with their room: a dataset
    // that loads recordsets of several shapes in turn (the results of one reply) takes them back instead of
    // making names, definitions and columns anew each time.
    static constexpr size_t kEarlierShapes = 4, kShapeBytes = 64 * 1024;
    std::vector<std::vector<Column>> earlier;
    bool spareKept = false;  // the spare fields are small enough to go to `earlier`: new fields leave their room
    // Small columns of the loads before whose room no field at their place took, by kind: a dataset that
    // loads recordsets of several shapes in turn takes their room instead of the heap's.
    static constexpr size_t kPooledRows = 256, kPooledBytes = 4096, kPoolSize = 128;
    // One free list per Kind, indexed by the enum's value, which is why there are 5 lists.
    std::vector<Column> pool[5];
    // A shape counts as small only when no column has room for more than 256 rows and all its
    // columns together use at most 64 KiB.
    static bool small(const std::vector<Column>& shape) {
        size_t bytes = 0;
        for (const Column& c : shape) {
            if (c.flags.capacity() > kPooledRows) return false;
            bytes += c.memory();
        }
        return bytes <= kShapeBytes;
    }
    // Keeps the emptied columns that hold some room but at most 256 rows and 4096 arena bytes,
    // while their kind's list has fewer than 128 entries. The shape is cleared either way, so
    // columns that were not kept are freed.
    void poolColumns(std::vector<Column>& shape) {
        for (Column& c : shape) {
            std::vector<Column>& p = pool[size_t(c.kind)];
            const size_t rows = c.flags.capacity();
            if (rows == 0 || rows > kPooledRows || c.arena.capacity() > kPooledBytes || p.size() >= kPoolSize) continue;
            c.truncate(0);
            p.push_back(std::move(c));
        }
        shape.clear();
    }
    // The last load's fields, once the next load has its own: kept as an earlier shape when small, else
    // their small columns go to the pool and the others are freed.
    void setSpareAside() {
        if (spare.empty()) return;
        // A big spare shape is not kept whole: only the columns that fit the pool survive.
        if (!small(spare)) return poolColumns(spare);
        for (Column& c : spare) c.truncate(0);  // no row or edit of that load stays
        earlier.insert(earlier.begin(), std::move(spare));
        spare.clear();
        // No more than 4 earlier shapes are kept. The oldest one gives its small columns to the
        // pool.
        if (earlier.size() > kEarlierShapes) {
            poolColumns(earlier.back());
            earlier.pop_back();
        }
    }
    // `loading` is true between BeginLoad and EndLoad, while `active` is still false.
    // `fromRecordset` marks fields that came with a load, so that Close can move them to `spare`.
    bool active = false;
    bool loading = false;
    bool fromRecordset = false;
    DataSetState state = DataSetState::Inactive;
    // Count of rows in the column storage. Deleted rows stay counted because dropRow only removes
    // them from `base` and `view`.
    uint32_t physRows = 0;
    // Expected row count given to BeginLoad, used by endRow to size the text arenas.
    size_t rowHint = 0;
    std::vector<uint32_t> base;  // rows in load order, inserted rows where they were inserted
    std::vector<uint32_t> view;  // visible rows: base filtered, then sorted
    // Index into `view`, or -1 when no row is visible.
    int cur = -1;
    bool bof = true, eof = true;
    int64_t filterRow = -1;  // the row OnFilterRecord is looking at

    QString filterText;
    detail::FilterExpr filter;
    bool filtered = false;
    QString sortText;  // resolved against the fields whenever rows are ordered

    // Nesting depth of DisableControls. While it is above zero no signal is emitted, but the event
    // callbacks still run.
    int disabled = 0;
    // One Raw per column, taken by Edit and put back by Cancel.
    std::vector<Column::Raw> editBackup;
    bool modified = false;  // a value was set since Edit/Insert

    // On the loaders' per-cell path: the checks stay small enough to inline, the throws out of line.
    [[noreturn, gnu::noinline, gnu::cold]] static void badIndex(int field) {
        throw DataSetError("Field index " + std::to_string(field) + " out of range");
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void notLoading() {
        throw DataSetError("Loader used outside BeginLoad/EndLoad");
    }
    // Every field index from the public API goes through here, so a bad index throws instead of
    // reading past `cols`.
    Column& col(int field) {
        if (field < 0 || static_cast<size_t>(field) >= cols.size()) [[unlikely]]
            badIndex(field);
        return cols[static_cast<size_t>(field)];
    }
    // The loader's entry point: it refuses appends outside BeginLoad/EndLoad, and then also checks
    // the index.
    Column& loadCol(int field) {
        if (!loading) [[unlikely]]
            notLoading();
        return col(field);
    }
    // Linear search that ignores case and returns the first field with a matching name, or -1.
    int fieldIndex(QStringView name) const {
        for (size_t i = 0; i < cols.size(); ++i)
            if (QStringView(cols[i].def.name).compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    }
    // While OnFilterRecord runs, Field reads see the row under test rather than the cursor row,
    // which is why filterRow is checked first.
    int64_t currentRow() const {
        if (filterRow >= 0) return filterRow;
        if (cur < 0 || static_cast<size_t>(cur) >= view.size()) return -1;
        return view[static_cast<size_t>(cur)];
    }
    // Maps a visible position to a physical row, or -1 when the position is out of range.
    int64_t visibleRow(int row) const {
        if (row < 0 || static_cast<size_t>(row) >= view.size()) return -1;
        return view[static_cast<size_t>(row)];
    }

    void checkActive() const {
        if (!active) throw DataSetError("Cannot perform this operation on a closed dataset");
    }
    // A loading dataset counts as open here, so fields cannot change in the middle of a load.
    void checkInactive() const {
        if (active || loading) throw DataSetError("Cannot perform this operation on an open dataset");
    }

    // ---- notifications ----
    bool quiet() const { return disabled > 0; }
    // A grid gets the reset first, then the cursor position within the new rows.
    void emitReset() {
        if (quiet()) return;
        emit q->reset();
        emit q->cursorMoved(cur);
    }
    void emitCursor() {
        if (!quiet()) emit q->cursorMoved(cur);
    }
    // Emits only when the state really changes.
    void setState(DataSetState s) {
        if (state == s) return;
        state = s;
        if (!quiet()) emit q->stateChanged();
    }
    // Not silenced by DisableControls: the callback runs even when signals are quiet.
    void afterScroll() {
        if (q->AfterScroll) q->AfterScroll(*q);
    }

    // ---- order ----
    std::vector<SortKey> parseSort(const QString& order) const {
        // Splits on commas, and a trailing word ASC or DESC (any case) after the last space sets
        // the direction. "Name DESC, [Total] asc" gives Name descending and Total ascending. Any
        // other last word stays part of the name, as in "Order Date". An unknown field throws, so
        // a bad text never becomes a partial sort.
        std::vector<SortKey> keys;
        for (const QString& partRaw : order.split(u',', Qt::SkipEmptyParts)) {
            QString part = partRaw.trimmed();
            if (part.isEmpty()) continue;
            bool desc = false;
            const qsizetype sp = part.lastIndexOf(u' ');
            if (sp > 0) {
                const QString dir = part.mid(sp + 1);
                if (dir.compare(u"DESC", Qt::CaseInsensitive) == 0) desc = true, part = part.left(sp);
                else if (dir.compare(u"ASC", Qt::CaseInsensitive) == 0) part = part.left(sp);
            }
            const QString name = unbracket(part);
            const int idx = fieldIndex(name);
            if (idx < 0) notFound(name);
            keys.push_back({idx, desc});
        }
        return keys;
    }

    // Without OnFilterRecord every row passes. The Reset guard puts filterRow back to -1 even when
    // the callback throws, so the cursor is never left pointing at a filter row.
    bool passesCallback(uint32_t row) {
        if (!q->OnFilterRecord) return true;
        filterRow = row;
        struct Reset {
            int64_t& r;
            ~Reset() { r = -1; }
        } reset{filterRow};
        return q->OnFilterRecord(*q);
    }

    // Rebuilds the visible order. Throws (leaving the order as it was) when filter or sort do not bind.
    void rebuildView() {
        // The new order is built in a local vector and is assigned only at the end. Any throw from
        // binding, the callback or sort parsing therefore leaves `view` untouched.
        std::vector<uint32_t> v;
        // Filtered with neither an expression nor a callback shows every row of `base`,
        // unfiltered.
        if (filtered && (!filter.empty() || q->OnFilterRecord)) {
            const auto bound =
                filter.bind(cols, [this](QStringView n) { return fieldIndex(n); });
            v.reserve(base.size());
            for (uint32_t r : base)
                if ((bound.empty() || bound.matches(r)) && passesCallback(r)) v.push_back(r);
        } else {
            v = base;
        }
        // The rows reach the sort in load order, filtered, so stable_sort breaks ties by load
        // order.
        sortRows(v);
        view = std::move(v);
    }

    // Reparses sortText on every call so that names are resolved against the current fields. A
    // name that no longer exists throws here.
    void sortRows(std::vector<uint32_t>& v) const {
        const std::vector<SortKey> keys = parseSort(sortText);
        if (keys.empty()) return;
        // Text keys are gathered once: converting a UTF-16 or edited cell on every comparison is too slow.
        struct TextKeys {
            std::vector<std::string_view> of;  // by physical row
            std::deque<std::string> converted;
        };
        // One slot per sort key. Only text and blob keys fill theirs, so an empty `of` means the
        // key is compared by the column itself.
        std::vector<TextKeys> text(keys.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            const Column& c = cols[static_cast<size_t>(keys[k].field)];
            if (c.kind != detail::Kind::Text && c.kind != detail::Kind::Bytes) continue;
            // Indexed by physical row. Only rows in `v` that are not Null get a key, and Null rows
            // are never read from it because the comparator checks isNull first.
            text[k].of.resize(physRows);
            std::string scratch;
            for (uint32_t r : v) {
                if (c.isNull(r)) continue;
                std::string_view key = c.textKey(r, scratch);
                // textKey returns a view into scratch when it had to convert the cell. The string
                // is then moved into the deque and the view retaken from there, because
                // emplace_back on a deque never moves earlier elements, so views taken earlier
                // stay valid.
                if (key.data() == scratch.data()) key = text[k].converted.emplace_back(std::move(scratch));
                text[k].of[r] = key;
            }
        }
        // Stable, so rows with equal keys on every term keep the order they came in.
        std::stable_sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) {
            for (size_t k = 0; k < keys.size(); ++k) {
                const Column& col = cols[static_cast<size_t>(keys[k].field)];
                int c;
                // The cached GBK bytes are compared only when both cells have a value. Otherwise
                // compareRows decides, putting Null first.
                if (!text[k].of.empty() && !col.isNull(a) && !col.isNull(b))
                    c = detail::compareGbkFold(text[k].of[a], text[k].of[b]);
                else
                    c = col.compareRows(a, b);
                // The first key that differs decides, reversed for DESC. Equal on every key
                // returns false, which keeps the rows in place.
                if (c != 0) return keys[k].desc ? c > 0 : c < 0;
            }
            return false;
        });
    }

    // Clamps into the visible range, so with 3 rows a request for row 5 lands on index 2. bof is
    // set at index 0. eof is set only when nothing is visible, and Last sets it itself.
    void moveTo(int row) {
        cur = view.empty() ? -1 : std::clamp(row, 0, static_cast<int>(view.size()) - 1);
        bof = cur <= 0;
        eof = view.empty();
    }

    // ---- rows ----
    uint32_t newRow() {
        // Grows every column by one Null cell and returns the new physical index, which is then
        // placed in the indexes by the caller.
        for (auto& c : cols) c.pushNull();
        return physRows++;
    }
    // Removes the row only from the indexes. Its cells stay in the columns unless Cancel pops
    // them.
    void dropRow(uint32_t row) {
        base.erase(std::remove(base.begin(), base.end(), row), base.end());
        view.erase(std::remove(view.begin(), view.end(), row), view.end());
    }
    // The variant with keepRoomFor truncates instead of clearing, keeping room BeginLoad can
    // reuse.
    void clearRows() {
        for (auto& c : cols) c.clear();
        clearIndexes();
    }
    void clearRows(size_t keepRoomFor) {
        for (auto& c : cols) c.truncate(keepRoomFor);
        clearIndexes();
    }
    void clearIndexes() {
        physRows = 0;
        base.clear();
        view.clear();
        cur = -1;
        bof = eof = true;
        // Any pending edit backup refers to rows that are gone, so it is dropped with them.
        editBackup.clear();
    }
    void requireEditing() const {
        if (state != DataSetState::Edit && state != DataSetState::Insert)
            throw DataSetError("Dataset not in edit or insert mode");
    }
    // Writes to currentRow, which also covers a row under OnFilterRecord. Column::set converts the
    // value to the field's type and throws when it cannot. `modified` decides later whether
    // CheckBrowseMode posts the row or cancels it.
    void setValue(int field, const Value& v) {
        requireEditing();
        const int64_t row = currentRow();
        if (row < 0) throw DataSetError("No current record");
        col(field).set(static_cast<uint32_t>(row), v);
        modified = true;
        if (!quiet()) emit q->rowChanged(cur);
    }
    // Emits stateChanged without comparing states, because the state is assigned directly. Then
    // comes the reset with the cursor at the first visible row, and AfterScroll.
    void open() {
        active = true;
        moveTo(0);
        state = DataSetState::Browse;
        if (!quiet()) emit q->stateChanged();
        emitReset();
        afterScroll();
    }
};

// ---- Field ----------------------------------------------------------------------------------------

namespace {
// Turns the conversion errors of valueTo* into DataSetError naming the field. Other exceptions
// pass through unchanged.
template <typename F>
auto convert(const Field& f, F&& fn) {
    try {
        return fn(f.AsValue());
    } catch (const std::invalid_argument& e) {
        throw DataSetError("Field '" + f.FieldName().toStdString() + "': " + e.what());
    } catch (const std::overflow_error& e) {
        throw DataSetError("Field '" + f.FieldName().toStdString() + "': " + e.what());
    }
}
}  // namespace

const FieldDef& Field::Def() const { return ds_->FieldDefAt(index_); }

// With no current row (closed, empty, or the cursor off the rows) the field reads as Null.
bool Field::IsNull() const {
    const int64_t row = ds_->d->currentRow();
    return row < 0 || ds_->d->col(index_).isNull(static_cast<uint32_t>(row));
}

Value Field::AsValue() const {
    const int64_t row = ds_->d->currentRow();
    auto& c = ds_->d->col(index_);
    return row < 0 ? Value(Null{}) : c.value(static_cast<uint32_t>(row));
}

QString Field::AsString() const {
    const int64_t row = ds_->d->currentRow();
    auto& c = ds_->d->col(index_);
    return row < 0 ? QString() : c.string(static_cast<uint32_t>(row));
}

// AsLargeInt converts first, and values outside 32 bits throw rather than wrap.
int Field::AsInteger() const {
    const int64_t v = AsLargeInt();
    if (v < INT32_MIN || v > INT32_MAX)
        throw DataSetError("Field '" + FieldName().toStdString() + "': " + std::to_string(v) + " is out of integer range");
    return static_cast<int>(v);
}
int64_t Field::AsLargeInt() const { return convert(*this, valueToInt); }
double Field::AsFloat() const { return convert(*this, valueToDouble); }
bool Field::AsBoolean() const { return convert(*this, valueToBool); }
QDateTime Field::AsDateTime() const { return convert(*this, valueToDateTime); }

// Null and blank text give an empty Decimal. Non-numeric text throws invalid_argument, which
// convert rewraps. Other types go through double, so a float's binary error carries over.
Decimal Field::AsDecimal() const {
    return convert(*this, [](const Value& v) {
        if (isNull(v)) return Decimal{};
        if (auto d = std::get_if<Decimal>(&v)) return *d;
        if (auto i = std::get_if<int64_t>(&v)) return Decimal::fromInt(*i);
        if (auto s = std::get_if<QString>(&v)) {
            if (s->trimmed().isEmpty()) return Decimal{};
            if (auto d = Decimal::fromString(*s)) return *d;
            throw std::invalid_argument("'" + s->toStdString() + "' is not a valid number");
        }
        return Decimal::fromDouble(valueToDouble(v));
    });
}

// Blobs are returned as stored. Any other value is turned into text and then into GBK bytes, or
// UTF-8 when GBK cannot hold it.
QByteArray Field::AsBytes() const {
    const Value v = AsValue();
    if (auto b = std::get_if<QByteArray>(&v)) return *b;
    if (isNull(v)) return {};
    return QByteArray::fromStdString(detail::comparisonBytes(valueToString(v)));
}

void Field::SetValue(const Value& v) const { ds_->d->setValue(index_, v); }

// Returns a view into the column's arena only for unedited GBK text cells. Otherwise it returns
// nullopt, so callers can fall back to AsString.
std::optional<std::string_view> Field::GbkBytes() const {
    const int64_t row = ds_->d->currentRow();
    const Column& c = ds_->d->col(index_);
    if (row < 0) return std::nullopt;
    return c.gbkBytes(static_cast<uint32_t>(row));
}

// `Row` is a visible position in From, not a physical row.
void Field::Assign(const DataSet& From, int Row, int FromField) const {
    DataSet::Impl& d = *ds_->d;
    d.requireEditing();
    const int64_t row = d.currentRow();
    const int64_t from = From.d->visibleRow(Row);
    // The byte copy succeeds only when the target is the last physical row, still Null, and the
    // source column has the same kind, which is a freshly appended or inserted row. Every other
    // case falls back to SetValue, which converts the value.
    if (row >= 0 && from >= 0 && FromField >= 0 && FromField < From.FieldCount() &&
        d.col(index_).copyBytes(static_cast<uint32_t>(row), From.d->cols[static_cast<size_t>(FromField)],
                                static_cast<uint32_t>(from))) {
        d.modified = true;
        if (!d.quiet()) emit ds_->rowChanged(d.cur);
        return;
    }
    SetValue(From.ValueAt(Row, FromField));
}

bool GbkContains(std::string_view text, std::string_view needle) { return detail::containsGbk(text, needle); }

// ---- DataSet --------------------------------------------------------------------------------------

DataSet::DataSet(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}
DataSet::~DataSet() = default;

// Drops the definitions too. The fields no longer count as a load's, so Close will not keep them
// as spare.
void DataSet::ClearFields() {
    d->checkInactive();
    d->cols.clear();
    d->fromRecordset = false;
}

int DataSet::AddField(const FieldDef& def) { return AddField(FieldDef(def)); }

// all_of is true on an empty name, so an empty name is rejected along with names made only of
// spaces.
int DataSet::AddField(FieldDef&& def) {
    d->checkInactive();
    if (std::all_of(def.name.cbegin(), def.name.cend(), [](QChar c) { return c.isSpace(); }))
        throw DataSetError("A field needs a name");
    // A recordset's fields come one by one: room for them all at once, not a move of every column per doubling.
    if (d->cols.empty()) {
        // Reserves room for at least as many fields as the spare shape, and at least 16.
        d->cols.reserve(std::max<size_t>(d->spare.size(), 16));
        // Decided once, on the first field of a shape. A spare shape small enough to be kept whole
        // keeps its columns' room.
        d->spareKept = Impl::small(d->spare);
    }
    Column& c = d->cols.emplace_back(std::move(def));
    const size_t at = d->cols.size() - 1;
    std::vector<Column>& pool = d->pool[size_t(c.kind)];
    // A field takes the room of the spare column at the same position when the kinds match, else
    // that of a pooled column of its kind. Failing both, it starts empty.
    if (!d->spareKept && at < d->spare.size() && d->spare[at].kind == c.kind) {
        c.takeRoom(d->spare[at]);
    } else if (!pool.empty()) {
        c.takeRoom(pool.back());
        pool.pop_back();
    }
    return static_cast<int>(at);
}

int DataSet::FieldCount() const { return static_cast<int>(d->cols.size()); }
const FieldDef& DataSet::FieldDefAt(int index) const { return d->col(index).def; }
int DataSet::FieldIndex(QStringView name) const { return d->fieldIndex(name); }

// Opens the defined fields with no rows, as a table not fed by a load.
void DataSet::CreateDataSet() {
    d->checkInactive();
    // A table without fields opens too (a dictionary key without rows gives one).
    d->clearRows();
    d->fromRecordset = false;
    d->open();
}

void DataSet::Close() {
    // Already closed with no rows: fields from a load are only dropped, nothing is emitted.
    if (!d->active && !d->loading && d->physRows == 0) {
        if (d->fromRecordset) d->cols.clear(), d->fromRecordset = false;
        return;
    }
    if (d->fromRecordset) {
        // After the swap `cols` holds the old spare vector, now emptied. The loaded fields keep
        // their rows in `spare` until setSpareAside truncates them.
        std::swap(d->spare, d->cols);  // both vectors keep their blocks
        d->cols.clear();
        d->fromRecordset = false;
    }
    // Resets the indexes and cursor. The columns in `spare` are not touched here.
    d->clearRows();
    d->active = false;
    d->loading = false;
    d->state = DataSetState::Inactive;
    if (!d->quiet()) emit stateChanged();
    d->emitReset();
}

// Shape 0 is the current or spare fields, and shapes 1.. are the earlier ones, most recent first.
int DataSet::KeptShapes() const { return 1 + int(d->earlier.size()); }

const FieldDef* DataSet::KeptFieldDef(int index, int shape) const {
    if (shape < 0 || shape > int(d->earlier.size())) return nullptr;
    const std::vector<Column>& v =
        shape > 0 ? d->earlier[size_t(shape - 1)] : d->cols.empty() ? d->spare : d->cols;
    return index >= 0 && size_t(index) < v.size() ? &v[size_t(index)].def : nullptr;
}

// Works only before any field is defined, and for a non-empty list. Definitions must match one by
// one and in order.
bool DataSet::ReuseFields(const std::vector<FieldDef>& defs) {
    d->checkInactive();
    if (!d->cols.empty() || defs.empty()) return false;
    auto same = [&](const std::vector<Column>& shape) {
        if (shape.size() != defs.size()) return false;
        for (size_t i = 0; i < defs.size(); ++i)
            if (shape[i].def != defs[i]) return false;
        return true;
    };
    if (same(d->spare)) {
        // `cols` was empty, so `spare` is left empty and BeginLoad finds nothing to set aside.
        std::swap(d->cols, d->spare);  // the rows they still hold go when the load begins
        return true;
    }
    for (auto it = d->earlier.begin(); it != d->earlier.end(); ++it) {
        if (!same(*it)) continue;
        // The shape leaves `earlier`. The current spare stays and is set aside by BeginLoad.
        d->cols = std::move(*it);
        d->earlier.erase(it);
        return true;  // the spare fields are set aside when the load begins
    }
    return false;
}

bool DataSet::Active() const { return d->active; }
DataSetState DataSet::State() const { return d->state; }

// Keeps the fields and clears every row. The state goes back to Browse, so a pending edit ends
// without Post or Cancel.
void DataSet::EmptyTable() {
    d->checkActive();
    d->clearRows();
    d->setState(DataSetState::Browse);
    d->emitReset();
    d->afterScroll();
}

// ---- cursor ----

void DataSet::First() {
    // A pending edit is posted or dropped before moving, which can raise Post's errors.
    CheckBrowseMode();
    if (!d->active) return;  // a closed dataset has no rows to visit
    d->moveTo(0);
    d->emitCursor();
    d->afterScroll();
}

void DataSet::Last() {
    CheckBrowseMode();
    if (!d->active) return;  // a closed dataset has no rows to visit
    // On an empty view this gives -1, which moveTo turns into cur -1.
    d->moveTo(static_cast<int>(d->view.size()) - 1);
    // Set after moveTo, so a following Next returns at once.
    d->eof = true;
    d->emitCursor();
    d->afterScroll();
}

// At the last row Next only sets eof. The cursor stays and no notification is sent.
void DataSet::Next() {
    CheckBrowseMode();
    if (d->eof) return;
    if (d->cur + 1 >= static_cast<int>(d->view.size())) {
        d->eof = true;
        return;
    }
    ++d->cur;
    d->bof = false;
    d->emitCursor();
    d->afterScroll();
}

void DataSet::Prior() {
    CheckBrowseMode();
    if (d->bof) return;
    if (d->cur <= 0) {
        d->bof = true;
        return;
    }
    --d->cur;
    d->eof = false;
    d->emitCursor();
    d->afterScroll();
}

// A closed dataset reports both ends.
bool DataSet::Eof() const { return !d->active || d->eof; }
bool DataSet::Bof() const { return !d->active || d->bof; }
// 1-based, and 0 when no row is current.
int DataSet::RecNo() const { return d->cur < 0 ? 0 : d->cur + 1; }

// 1-based and checked against the visible count. Moving to the current row does nothing.
void DataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (recNo < 1 || recNo > RecordCount())
        throw DataSetError("Record number " + std::to_string(recNo) + " out of range");
    if (recNo - 1 == d->cur) return;
    d->cur = recNo - 1;
    d->bof = d->eof = false;
    d->emitCursor();
    d->afterScroll();
}

int DataSet::RecordCount() const { return static_cast<int>(d->view.size()); }

// ---- fields ----

Field DataSet::FieldByName(QStringView name) {
    const int i = d->fieldIndex(name);
    if (i < 0) notFound(name);
    return Field(this, i);
}

std::optional<Field> DataSet::FindField(QStringView name) {
    const int i = d->fieldIndex(name);
    if (i < 0) return std::nullopt;
    return Field(this, i);
}

// Called only for its bounds check, which throws on a bad index.
Field DataSet::Fields(int index) {
    d->col(index);
    return Field(this, index);
}

// Reads by visible position. A bad row or field gives Null instead of throwing, as IsNullAt and
// StringAt do.
Value DataSet::ValueAt(int row, int field) const {
    const int64_t r = d->visibleRow(row);
    if (r < 0 || field < 0 || field >= FieldCount()) return Null{};
    return d->cols[static_cast<size_t>(field)].value(static_cast<uint32_t>(r));
}

bool DataSet::IsNullAt(int row, int field) const {
    const int64_t r = d->visibleRow(row);
    if (r < 0 || field < 0 || field >= FieldCount()) return true;
    return d->cols[static_cast<size_t>(field)].isNull(static_cast<uint32_t>(r));
}

QString DataSet::StringAt(int row, int field) const {
    const int64_t r = d->visibleRow(row);
    if (r < 0 || field < 0 || field >= FieldCount()) return {};
    return d->cols[static_cast<size_t>(field)].string(static_cast<uint32_t>(r));
}

// ---- editing ----

void DataSet::Append() {
    CheckBrowseMode();
    d->checkActive();
    const uint32_t row = d->newRow();
    d->base.push_back(row);
    d->view.push_back(row);
    d->cur = static_cast<int>(d->view.size()) - 1;
    d->bof = d->eof = false;
    if (!d->quiet()) emit rowInserted(d->cur);
    d->modified = false;
    d->setState(DataSetState::Insert);
    d->emitCursor();
    if (AfterInsert) AfterInsert(*this);
    d->afterScroll();
}

void DataSet::Insert() {
    CheckBrowseMode();
    d->checkActive();
    // With no current row the new row goes at position 0.
    const int pos = d->cur < 0 ? 0 : d->cur;
    const uint32_t row = d->newRow();
    if (static_cast<size_t>(pos) < d->view.size()) {
        const uint32_t before = d->view[static_cast<size_t>(pos)];
        // In `base` the row goes just before the current row's load position, so a later re-sort
        // still finds it there.
        d->base.insert(std::find(d->base.begin(), d->base.end(), before), row);
    } else {
        d->base.push_back(row);
    }
    d->view.insert(d->view.begin() + pos, row);
    d->cur = pos;
    d->bof = d->eof = false;
    if (!d->quiet()) emit rowInserted(pos);
    d->modified = false;
    d->setState(DataSetState::Insert);
    d->emitCursor();
    if (AfterInsert) AfterInsert(*this);
    d->afterScroll();
}

// On an empty dataset Edit starts an Insert. The backup keeps each column's raw cell so that
// Cancel can bring back edited values too.
void DataSet::Edit() {
    d->checkActive();
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) return;
    if (d->view.empty()) return Insert();
    const auto row = static_cast<uint32_t>(d->currentRow());
    d->editBackup.clear();
    d->editBackup.reserve(d->cols.size());
    for (const auto& c : d->cols) d->editBackup.push_back(c.raw(row));
    d->modified = false;
    d->setState(DataSetState::Edit);
}

// Required fields are checked after BeforePost, so the hook can still fill them. A throw leaves
// the row in Edit or Insert.
void DataSet::Post() {
    d->checkActive();
    d->requireEditing();
    if (BeforePost) BeforePost(*this);  // Abort propagates: the row stays in its state
    const auto row = static_cast<uint32_t>(d->currentRow());
    for (const auto& c : d->cols)
        if (c.def.required && c.isNull(row))
            throw DataSetError("Field '" + c.def.name.toStdString() + "' must have a value");
    d->editBackup.clear();
    d->setState(DataSetState::Browse);
    if (!d->quiet()) emit rowChanged(d->cur);
    if (AfterPost) AfterPost(*this);
}

// Outside Edit and Insert this does nothing.
void DataSet::Cancel() {
    if (d->state == DataSetState::Insert) {
        const auto row = static_cast<uint32_t>(d->currentRow());
        const int pos = d->cur;
        d->dropRow(row);
        // The pending row is always the last physical one: give its storage back.
        if (row + 1 == d->physRows) {
            for (auto& c : d->cols) c.popBack();
            --d->physRows;
        }
        // moveTo clamps, so cancelling a row at the end moves the cursor to the row before.
        d->moveTo(pos);
        if (!d->quiet()) emit rowRemoved(pos);
        d->setState(DataSetState::Browse);
        d->emitCursor();
        d->afterScroll();
    } else if (d->state == DataSetState::Edit) {
        const auto row = static_cast<uint32_t>(d->currentRow());
        // Restores each column from the backup taken by Edit, in the same column order.
        for (size_t i = 0; i < d->cols.size(); ++i) d->cols[i].restore(row, d->editBackup[i]);
        d->editBackup.clear();
        d->setState(DataSetState::Browse);
        if (!d->quiet()) emit rowChanged(d->cur);
    }
}

// A row being inserted is only cancelled, and BeforeDelete is not called. An Edit is undone before
// the row goes.
void DataSet::Delete() {
    d->checkActive();
    if (d->state == DataSetState::Insert) return Cancel();
    if (d->view.empty()) throw DataSetError("Cannot perform this operation on an empty dataset");
    if (BeforeDelete) BeforeDelete(*this);  // Abort propagates: nothing is removed
    if (d->state == DataSetState::Edit) Cancel();
    const int pos = d->cur;
    // The cells remain in storage: only the indexes forget the row.
    d->dropRow(static_cast<uint32_t>(d->currentRow()));
    d->moveTo(pos);
    if (!d->quiet()) emit rowRemoved(pos);
    d->emitCursor();
    if (AfterDelete) AfterDelete(*this);
    d->afterScroll();
}

// Outside Edit and Insert this does nothing.
void DataSet::CheckBrowseMode() {
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert) return;
    // A row left untouched is dropped rather than posted: a grid that appended a blank row leaves none.
    if (d->modified) Post();
    else Cancel();
}

// ---- filter, sort, locate ----

void DataSet::SetFilter(const QString& expr) {
    // Parsing happens first, so a syntax error changes nothing. An open, filtered dataset applies
    // the filter at once and swaps the old one back if binding fails. Otherwise the text is only
    // stored and takes effect at Refilter, SetFiltered or EndLoad.
    auto parsed = detail::FilterExpr::parse(expr);
    if (d->active && d->filtered) {
        CheckBrowseMode();
        std::swap(d->filter, parsed);
        try {
            d->rebuildView();
        } catch (...) {
            std::swap(d->filter, parsed);
            throw;
        }
        d->filterText = expr;
        d->moveTo(0);
        d->emitReset();
        d->afterScroll();
        return;
    }
    d->filter = std::move(parsed);
    d->filterText = expr;
}

QString DataSet::Filter() const { return d->filterText; }

// The flag reverts when the rebuild throws, so Filtered() matches what is shown.
void DataSet::SetFiltered(bool on) {
    if (d->filtered == on) return;
    d->filtered = on;
    if (!d->active) return;
    try {
        Refilter();
    } catch (...) {
        d->filtered = !on;
        throw;
    }
}

bool DataSet::Filtered() const { return d->filtered; }

// Posts or drops a pending edit, rebuilds the view and puts the cursor on the first visible row.
void DataSet::Refilter() {
    if (!d->active) return;
    CheckBrowseMode();
    d->rebuildView();
    d->moveTo(0);
    d->emitReset();
    d->afterScroll();
}

// A closed dataset stores the text unchecked, and EndLoad validates it. An open one parses first,
// so an unknown field throws before any pending edit is posted.
void DataSet::SetSort(const QString& order) {
    if (!d->active) {
        d->sortText = order;
        return;
    }
    d->parseSort(order);
    CheckBrowseMode();
    const int64_t current = d->currentRow();
    d->sortText = order;
    // Sort the shown rows from their load order, so that equal keys never keep an earlier sort's order.
    std::vector<uint32_t> v;
    v.reserve(d->view.size());
    // Marks the visible rows by physical index, then walks `base` to collect them in load order.
    std::vector<char> shown(d->physRows, 0);
    for (uint32_t r : d->view) shown[r] = 1;
    for (uint32_t r : d->base)
        if (shown[r]) v.push_back(r);
    d->sortRows(v);
    d->view = std::move(v);
    // The cursor follows the row it was on. If that row was dropped by CheckBrowseMode, or there
    // was none, it goes to the first row.
    const auto it = std::find(d->view.begin(), d->view.end(), static_cast<uint32_t>(current));
    d->moveTo(it == d->view.end() ? 0 : static_cast<int>(it - d->view.begin()));
    d->emitReset();
}

QString DataSet::Sort() const { return d->sortText; }

// Returns true and moves the cursor to the first visible row, in view order, where every field
// matches. Otherwise it returns false and leaves the cursor alone.
bool DataSet::Locate(const QStringList& fields, const std::vector<Value>& values, LocateOptions opt) {
    d->checkActive();
    if (static_cast<size_t>(fields.size()) != values.size())
        throw DataSetError("Locate needs one value per field");
    CheckBrowseMode();
    struct Match {
        const Column* col;
        bool null;
        bool asText;
        QString text;
        detail::Key key;
    };
    std::vector<Match> m;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString name = unbracket(fields[i]);
        const int idx = d->fieldIndex(name);
        if (idx < 0) notFound(name);
        const Column& c = d->cols[static_cast<size_t>(idx)];
        // A Null search value matches only Null cells.
        Match x{&c, isNull(values[static_cast<size_t>(i)]), false, {}, {}};
        if (!x.null) {
            // Text fields compare their AsString form, with the case and prefix options.
            x.asText = c.kind == detail::Kind::Text;  // the options apply to texts only
            if (x.asText) {
                x.text = valueToString(values[static_cast<size_t>(i)]);
            } else {
                x.asText = false;
                // A value that normalizes to Null searches for Null cells. A value the field
                // cannot take ends the search with false instead of an error.
                try {
                    const Value n = c.normalize(values[static_cast<size_t>(i)]);
                    if (isNull(n)) x.null = true;
                    else x.key = c.keyOf(n);
                } catch (const std::exception&) {
                    return false;  // a key that the field cannot hold matches no row
                }
            }
        }
        m.push_back(std::move(x));
    }
    const Qt::CaseSensitivity cs = opt.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t pos = 0; pos < d->view.size(); ++pos) {
        const uint32_t r = d->view[pos];
        bool all = true;
        for (const Match& x : m) {
            const bool null = x.col->isNull(r);
            // Null matches Null only, in either direction.
            if (x.null || null) {
                all = x.null && null;
            } else if (x.asText) {
                QString s;
                try {
                    s = x.col->string(r);
                } catch (const std::exception&) {
                    all = false;
                    break;
                }
                // With partialKey the cell text only has to start with the searched text. For
                // example "Wang" finds "Wangfei".
                all = opt.partialKey ? s.startsWith(x.text, cs) : s.compare(x.text, cs) == 0;
            } else {
                all = x.col->compareKey(r, x.key) == 0;
            }
            if (!all) break;
        }
        if (all) {
            d->cur = static_cast<int>(pos);
            d->bof = d->eof = false;
            d->emitCursor();
            d->afterScroll();
            return true;
        }
    }
    return false;
}

// Calls nest. Each must be balanced by EnableControls.
void DataSet::DisableControls() { ++d->disabled; }

// Extra calls are ignored. The outermost one sends stateChanged and a reset, since changes made
// meanwhile were not signalled.
void DataSet::EnableControls() {
    if (d->disabled == 0) return;
    if (--d->disabled == 0) {
        emit stateChanged();
        d->emitReset();
    }
}

bool DataSet::ControlsDisabled() const { return d->disabled > 0; }

// ---- loading ----

DataSet::Loader DataSet::BeginLoad(size_t rowHint) {
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) Cancel();
    if (d->cols.empty()) throw DataSetError("No fields defined");
    // The room the fields took from the last load (or still hold) is kept for this one.
    d->clearRows(rowHint);
    d->active = false;
    d->loading = true;
    d->fromRecordset = true;
    d->state = DataSetState::Inactive;
    d->rowHint = rowHint;
    // Runs after clearRows and ReuseFields, so the set-aside shape can no longer be one of the
    // current fields.
    d->setSpareAside();
    for (auto& c : d->cols) c.reserve(rowHint);
    return Loader(this);
}

// Every column must hold exactly physRows cells. The load order is then 0..n-1, and the kept sort
// and filter are checked against the new fields.
void DataSet::EndLoad() {
    if (!d->loading) throw DataSetError("EndLoad without BeginLoad");
    d->loading = false;
    const uint32_t n = d->physRows;
    for (const auto& c : d->cols)
        if (c.rows() != n)
            throw DataSetError("Field '" + c.def.name.toStdString() + "' holds a value too many or too few");
    d->base.resize(n);
    std::iota(d->base.begin(), d->base.end(), 0u);
    d->view = d->base;
    d->active = true;
    // A filter or sort kept from before that no longer fits the fields is dropped and reported after opening.
    std::exception_ptr failed;
    try {
        // parseSort only validates here. Its result is not kept.
        d->parseSort(d->sortText);
    } catch (...) {
        failed = std::current_exception();
        d->sortText.clear();
    }
    try {
        d->filter.bind(d->cols, [this](QStringView n) { return d->fieldIndex(n); });
    } catch (...) {
        if (!failed) failed = std::current_exception();
        d->filter = {};
        d->filterText.clear();
    }
    try {
        d->rebuildView();
    } catch (...) {  // OnFilterRecord threw
        if (!failed) failed = std::current_exception();
        // The load order is shown unfiltered.
        d->view = d->base;
    }
    // The dataset opens even when a setting failed. The first failure is rethrown only after that.
    d->open();
    if (failed) std::rethrow_exception(failed);
}

size_t DataSet::MemoryUsage() const {
    // The 4 bytes are the size of each uint32_t index in `base` and `view`.
    size_t m = sizeof(Impl) + (d->base.capacity() + d->view.capacity()) * 4;
    for (const auto& c : d->cols) m += sizeof(Column) + c.memory();
    return m;
}

// ---- Loader: the codecs' hot path ----

void DataSet::Loader::appendNull(int field) { ds_->d->loadCol(field).pushNull(); }

// Boolean fields store 0 or 1 directly. Any other type converts through pushValue.
void DataSet::Loader::appendBool(int field, bool v) {
    Column& c = ds_->d->loadCol(field);
    if (c.def.type == FieldType::Boolean) return c.pushI64(v ? 1 : 0);
    c.pushValue(v);
}

// Integer types are stored as is, Float as a double, and Decimal with scale 0. The rest convert
// through pushValue.
void DataSet::Loader::appendInt(int field, int64_t v) {
    Column& c = ds_->d->loadCol(field);
    switch (c.def.type) {
    case FieldType::Integer:
    case FieldType::LargeInt: return c.pushI64(v);
    case FieldType::Float: return c.pushF64(static_cast<double>(v));
    case FieldType::Decimal: return c.pushDec(v, 0);
    default: return c.pushValue(v);
    }
}

void DataSet::Loader::appendDouble(int field, double v) {
    Column& c = ds_->d->loadCol(field);
    if (c.def.type == FieldType::Float) return c.pushF64(v);
    c.pushValue(v);
}

// A Currency field already stores value x 10000, so a scale-4 mantissa that fits int64 carries
// over unchanged: 12.3400 has mantissa 123400. Other scales convert through pushValue.
void DataSet::Loader::appendDecimal(int field, const Decimal& v) {
    Column& c = ds_->d->loadCol(field);
    if (c.def.type == FieldType::Decimal) return c.pushDec(v.mantissa, v.scale);
    if (c.def.type == FieldType::Currency && v.scale == 4 && v.mantissa <= INT64_MAX && v.mantissa >= INT64_MIN)
        return c.pushI64(static_cast<int64_t>(v.mantissa));
    if (c.def.type == FieldType::Float) return c.pushF64(v.toDouble());
    c.pushValue(v);
}

// An invalid date is stored as Null, not as an error. Into a DateTime the date is midnight:
// 2000-01-01, Julian day 2451545, gives 2451545 x 86400000.
void DataSet::Loader::appendDate(int field, int y, int m, int dd) {
    Column& c = ds_->d->loadCol(field);
    const QDate date(y, m, dd);
    if (!date.isValid()) return c.pushNull();
    if (c.def.type == FieldType::Date) return c.pushI64(date.toJulianDay());
    if (c.def.type == FieldType::DateTime) return c.pushI64(date.toJulianDay() * detail::kMsPerDay);
    c.pushValue(date);
}

// An invalid time is stored as Null. Time fields store milliseconds since midnight.
void DataSet::Loader::appendTime(int field, int h, int mi, int s, int msec) {
    Column& c = ds_->d->loadCol(field);
    const QTime t(h, mi, s, msec);
    if (!t.isValid()) return c.pushNull();
    if (c.def.type == FieldType::Time) return c.pushI64(t.msecsSinceStartOfDay());
    c.pushValue(t);
}

// A Date field keeps only the day and a Time field only the time of day. Either part being invalid
// makes the cell Null.
void DataSet::Loader::appendDateTime(int field, int y, int m, int dd, int h, int mi, int s, int msec) {
    Column& c = ds_->d->loadCol(field);
    const QDate date(y, m, dd);
    const QTime t(h, mi, s, msec);
    if (!date.isValid() || !t.isValid()) return c.pushNull();
    switch (c.def.type) {
    case FieldType::DateTime: return c.pushI64(date.toJulianDay() * detail::kMsPerDay + t.msecsSinceStartOfDay());
    case FieldType::Date: return c.pushI64(date.toJulianDay());
    case FieldType::Time: return c.pushI64(t.msecsSinceStartOfDay());
    default: return c.pushValue(QDateTime(date, t));
    }
}

// No validity check here, unlike appendDateTime. The parts are combined as given.
void DataSet::Loader::appendJulianDateTime(int field, int64_t julianDay, int msecOfDay) {
    Column& c = ds_->d->loadCol(field);
    switch (c.def.type) {
    case FieldType::DateTime: return c.pushI64(julianDay * detail::kMsPerDay + msecOfDay);
    case FieldType::Date: return c.pushI64(julianDay);
    case FieldType::Time: return c.pushI64(msecOfDay);
    default:
        return c.pushValue(QDateTime(QDate::fromJulianDay(julianDay), QTime::fromMSecsSinceStartOfDay(msecOfDay)));
    }
}

// Text and blob fields keep the wire bytes, decoded only when read. Other types decode to QString
// first. UTF-16 lengths are in bytes, hence len / 2 characters.
void DataSet::Loader::appendText(int field, const char* bytes, size_t len, TextEncoding enc) {
    Column& c = ds_->d->loadCol(field);
    if (c.kind == detail::Kind::Text || c.kind == detail::Kind::Bytes)
        return c.pushBytes(bytes, len, enc == TextEncoding::Utf16);
    const QByteArrayView b(bytes, static_cast<qsizetype>(len));
    const QString s = enc == TextEncoding::Utf16
                          ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes), static_cast<qsizetype>(len / 2))
                          : text::fromGbk(b);
    c.pushValue(s);
}

// Stored with the GBK flag, since blob bytes are not UTF-16.
void DataSet::Loader::appendBytes(int field, const char* bytes, size_t len) {
    Column& c = ds_->d->loadCol(field);
    if (c.kind == detail::Kind::Text || c.kind == detail::Kind::Bytes) return c.pushBytes(bytes, len, false);
    c.pushValue(QByteArray(bytes, static_cast<qsizetype>(len)));
}

void DataSet::Loader::appendValue(int field, const Value& v) { ds_->d->loadCol(field).pushValue(v); }

// `row` is a visible position in the source. An out-of-range row or field appends Null, so the row
// still gets its one value.
void DataSet::Loader::appendCell(int field, const DataSet& from, int row, int fromField) {
    Column& c = ds_->d->loadCol(field);
    const int64_t r = from.d->visibleRow(row);
    if (r < 0 || fromField < 0 || fromField >= from.FieldCount()) return c.pushNull();
    c.pushCell(from.d->cols[static_cast<size_t>(fromField)], static_cast<uint32_t>(r));
}

// Ends a row by counting it. Each column must then hold exactly that many cells. The message gives
// how many values the field got in this row: with n 3 and 4 cells, it got 2.
void DataSet::Loader::endRow() {
    DataSet::Impl& d = *ds_->d;
    if (!d.loading) throw DataSetError("Loader used outside BeginLoad/EndLoad");
    const uint32_t n = ++d.physRows;
    for (const auto& c : d.cols)
        if (c.rows() != n)
            throw DataSetError("Row " + std::to_string(n) + ": field '" + c.def.name.toStdString() +
                               "' got " + std::to_string(static_cast<long long>(c.rows()) - (n - 1)) + " values");
    // Once the first rows show the average text length, size the arenas for the whole result in one step.
    if (n == 256 && d.rowHint > 512)
        for (auto& c : d.cols)
            if (c.kind == detail::Kind::Text || c.kind == detail::Kind::Bytes)
                c.reserveArena(c.arena.size() / 256 * d.rowHint * 9 / 8 + 64);
}

}  // namespace data
