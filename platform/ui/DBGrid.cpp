// The data-aware grid: model over the dataset's visible rows, footer bar, frozen-column overlay, editors.
#include "platform/ui/DBGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace ui {

// A fixed pale yellow, RGB (255, 255, 225).
QColor InfoBackground() { return QColor(0xFF, 0xFF, 0xE1); }

// Turns a cell value into display text. Null gives "". A numeric zero with hideZero also gives "".
// An empty format uses the plain conversion. The formats "0.00", "YYYY-MM-DD" and "YYYY-MM-DD
// HH:MM:SS" are matched ignoring case. Any other format, or a date format whose value gives no
// valid QDateTime, falls back to valueToString.
QString FormatValue(const data::Value& v, const QString& displayFormat, bool hideZero) {
    if (data::isNull(v)) return {};
    const bool numeric = std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v) ||
                         std::holds_alternative<data::Decimal>(v);
    // The test goes through valueToDouble, so a Decimal 0.00 is hidden just like an int64 0.
    if (numeric && hideZero && data::valueToDouble(v) == 0) return {};
    // Called per painted cell: compare in place rather than building an upper-case copy of the format.
    if (displayFormat.isEmpty()) return data::valueToString(v);
    const auto is = [&displayFormat](QLatin1StringView f) { return displayFormat.compare(f, Qt::CaseInsensitive) == 0; };
    // Only numeric values get two decimals. An int64 5 becomes Decimal::fromInt(5) rescaled to
    // scale 2, so integers and decimals are formatted by the same code, and doubles are rounded to
    // two places by fromDouble.
    if (numeric && is(QLatin1StringView("0.00"))) {
        if (auto d = std::get_if<data::Decimal>(&v)) return d->rescaled(2).toString();
        if (auto i = std::get_if<int64_t>(&v)) return data::Decimal::fromInt(*i).rescaled(2).toString();
        return data::Decimal::fromDouble(std::get<double>(v), 2).toString();
    }
    // The date formats have no numeric check: any value that valueToDateTime can turn into a valid
    // date is shown this way.
    if (is(QLatin1StringView("YYYY-MM-DD"))) {
        const QDateTime dt = data::valueToDateTime(v);
        if (dt.isValid()) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    } else if (is(QLatin1StringView("YYYY-MM-DD HH:MM:SS"))) {
        const QDateTime dt = data::valueToDateTime(v);
        if (dt.isValid()) return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return data::valueToString(v);
}

// ---- model ------------------------------------------------------------------------------------------

int DataSetModel::rowCount(const QModelIndex& parent) const {
    // A flat table: child indexes have no rows, and a missing or inactive dataset shows none.
    if (parent.isValid() || !grid_->ds_ || !grid_->ds_->Active()) return 0;
    // Model row r is the dataset record r, whose 1-based RecNo is r + 1.
    return grid_->ds_->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(grid_->columns_.size());
}

// Gives -1 for a column outside fields_ as well as for a column whose field could not be resolved.
// Callers treat both as "no field".
int DataSetModel::fieldOf(int column) const {
    return column >= 0 && static_cast<size_t>(column) < fields_.size() ? fields_[static_cast<size_t>(column)] : -1;
}

// Caches each column's field index, so data() does no name lookup for each painted cell. It must
// run again whenever the columns or the dataset change, as ColumnsChanged, SetDataSet and the
// dataset's reset signal do. Every entry is -1 while there is no active dataset.
void DataSetModel::refreshFields() {
    fields_.clear();
    for (const auto& c : grid_->columns_)
        fields_.push_back(grid_->ds_ && grid_->ds_->Active() ? grid_->ds_->FieldIndex(c.FieldName) : -1);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !grid_->ds_) return {};
    const auto& col = grid_->columns_[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const int f = fieldOf(index.column());
        // Also guards rows past RecordCount, for when the views ask before a reset has reached
        // them.
        if (f < 0 || index.row() >= grid_->ds_->RecordCount()) return {};
        const data::Value v = grid_->ds_->ValueAt(index.row(), f);
        // The editor text ignores HideZero, so a hidden zero opens as its real value, not as an
        // empty cell.
        if (role == Qt::EditRole) return FormatValue(v, col.DisplayFormat, false);
        return FormatValue(v, col.DisplayFormat, col.HideZero);
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(col.Alignment | Qt::AlignVCenter);
    // The row callback's colour wins over the column colour; an invalid QColor from the callback
    // means "no colour for this row".
    case Qt::BackgroundRole:
        if (grid_->rowColours_) {
            const QColor c = grid_->rowColours_(index.row()).Background;
            if (c.isValid()) return c;
        }
        if (col.Color.isValid()) return col.Color;
        return {};
    case Qt::ForegroundRole:
        if (grid_->rowColours_) {
            const QColor c = grid_->rowColours_(index.row()).Text;
            if (c.isValid()) return c;
        }
        return {};
    default: return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || static_cast<size_t>(section) >= grid_->columns_.size()) return {};
    const auto& col = grid_->columns_[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) {
        // The sort marker set by TitleClick is shown as an arrow appended to the title.
        switch (col.Marker) {
        case SortMarker::Up: return col.Title + QStringLiteral(" ▲");
        case SortMarker::Down: return col.Title + QStringLiteral(" ▼");
        case SortMarker::None: return col.Title;
        }
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col.TitleAlignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid()) return f;
    const auto& col = grid_->columns_[static_cast<size_t>(index.column())];
    // A cell is editable only when the grid and the column are both writable and the column's
    // field resolved. setData relies on this check, so it never writes to field -1.
    if (!grid_->readOnly_ && !col.ReadOnly && fieldOf(index.column()) >= 0) f |= Qt::ItemIsEditable;
    return f;
}

// Writes an edited cell back to the dataset. It first moves the dataset cursor to the row, then
// compares the new text with the current value formatted the same way as the editor text. Empty
// text clears the field; other text goes through the field's SetValue. DataSetError is shown to
// the user; Abort is silent. Both return false, so the view keeps its old value.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    data::DataSet* ds = grid_->ds_;
    const int f = fieldOf(index.column());
    try {
        // RecNo is 1-based: model row 0 is RecNo 1.
        if (ds->RecNo() != index.row() + 1) ds->SetRecNo(index.row() + 1);
        const QString text = value.toString();
        const data::Value current = ds->ValueAt(index.row(), f);
        if (FormatValue(current, grid_->columns_[static_cast<size_t>(index.column())].DisplayFormat, false) == text &&
            ds->State() == data::DataSetState::Browse)
            return true;  // unchanged: do not put the row into edit state
        // Only a Browse dataset is put into Edit; a row already in Edit or Insert is written to as
        // it stands.
        if (ds->State() == data::DataSetState::Browse) ds->Edit();
        if (text.isEmpty()) ds->Fields(f).Clear();
        else ds->Fields(f).SetValue(text);
    } catch (const data::DataSetError& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    } catch (const data::Abort&) {
        return false;
    }
    // The model emits the change itself, because the dataset's rowChanged signal would only cover
    // the row if the dataset sends it.
    emit dataChanged(index, index);
    return true;
}

// ---- footer -------------------------------------------------------------------------------------------

class FooterBar : public QWidget {
public:
    // Draws one or two rows of column footers below the grid's viewport. Sums are cached in
    // values_ and recomputed only after invalidate().
    explicit FooterBar(DBGrid* g) : QWidget(g), grid_(g) {}
    void invalidate() {
        dirty_ = true;
        update();
    }
    // Two rows as soon as any column has a second footer; the other columns then show an empty
    // second cell.
    int rows() const {
        for (const auto& c : grid_->columns_)
            if (c.Footer2.ValueType != FooterKind::None) return 2;
        return 1;
    }
    // Any row other than 1 reads footer row 0. A column outside the range reads 0.
    double number(int column, int row = 0) {
        compute();
        const auto& values = values_[row == 1 ? 1 : 0];
        return column >= 0 && static_cast<size_t>(column) < values.size() ? values[static_cast<size_t>(column)] : 0;
    }
    QString text(int column, int row = 0) {
        const auto& cols = grid_->columns_;
        if (column < 0 || static_cast<size_t>(column) >= cols.size()) return {};
        const auto& c = cols[static_cast<size_t>(column)];
        const ColumnFooter& f = footerOf(c, row);
        switch (f.ValueType) {
        case FooterKind::None: return {};
        case FooterKind::StaticText: return f.Value;
        // A count is shown as a whole number, e.g. 12.0 becomes "12".
        case FooterKind::Count: return QString::number(static_cast<qint64>(number(column, row)));
        case FooterKind::Sum:
        case FooterKind::Avg:
            // A footer without a format of its own shows the sum as the column shows its values.
            return FormatValue(number(column, row), f.DisplayFormat.isEmpty() ? c.DisplayFormat : f.DisplayFormat, false);
        }
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QHeaderView* h = grid_->horizontalHeader();
        p.setPen(palette().color(QPalette::Mid));
        const int n = rows();
        // The footer's height is kFooterHeight times rows(), so each row gets an equal share.
        const int rowHeight = height() / n;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < static_cast<int>(grid_->columns_.size()); ++c) {
                if (h->isSectionHidden(c)) continue;
                // Section positions are relative to the viewport, so the viewport's x offset
                // (vertical header plus frame) is added to line the cells up under the columns.
                // Hidden sections are skipped.
                const int x = h->sectionViewportPosition(c) + grid_->viewport()->x();
                const QRect cell(x, r * rowHeight, h->sectionSize(c), rowHeight - 1);
                p.drawRect(cell.adjusted(0, 0, -1, 0));
                const QString t = text(c, r);
                if (t.isEmpty()) continue;
                const auto& col = grid_->columns_[static_cast<size_t>(c)];
                // Static text is always left-aligned; numbers follow the column's alignment.
                const Qt::Alignment a = footerOf(col, r).ValueType == FooterKind::StaticText ? Qt::AlignLeft : col.Alignment;
                p.setPen(palette().color(QPalette::WindowText));
                p.drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(a | Qt::AlignVCenter), t);
                p.setPen(palette().color(QPalette::Mid));
            }
    }

private:
    static const ColumnFooter& footerOf(const GridColumn& c, int row) { return row == 1 ? c.Footer2 : c.Footer; }

    // Runs lazily on the first number() or text() after invalidate(). It resets both rows to zeros
    // sized to the column list, so a missing or inactive dataset shows zeros. Footers that are not
    // Sum, Avg or Count, and columns without a field, stay 0.
    void compute() {
        if (!dirty_) return;
        dirty_ = false;
        const auto& cols = grid_->columns_;
        for (auto& v : values_) v.assign(cols.size(), 0);
        data::DataSet* ds = grid_->ds_;
        if (!ds || !ds->Active()) return;
        const int rows = ds->RecordCount();
        for (int row = 0; row < 2; ++row)
            for (size_t c = 0; c < cols.size(); ++c) {
                const FooterKind k = footerOf(cols[c], row).ValueType;
                if (k != FooterKind::Sum && k != FooterKind::Avg && k != FooterKind::Count) continue;
                const int f = grid_->model_->fieldOf(static_cast<int>(c));
                if (f < 0) continue;
                if (k == FooterKind::Count) {
                    // Count is the record count, nulls included. Avg divides only by the non-null
                    // values.
                    values_[row][c] = rows;
                    continue;
                }
                // Sums of decimals stay exact; the footer shows them with the column's format.
                data::Decimal sum;
                double fsum = 0;
                int n = 0;
                for (int r = 0; r < rows; ++r) {
                    const data::Value v = ds->ValueAt(r, f);
                    if (data::isNull(v)) continue;
                    ++n;
                    const data::Decimal* d = std::get_if<data::Decimal>(&v);
                    const int64_t* i = std::get_if<int64_t>(&v);
                    if (d || i) {
                        // Integers and decimals are added as Decimal after aligning both to the
                        // larger scale. 1.25 (mantissa 125, scale 2) plus 0.5 (mantissa 5, scale
                        // 1) gives 125 + 50 = 175 at scale 2, which is 1.75. Other types add up in
                        // fsum as doubles.
                        const data::Decimal x = d ? *d : data::Decimal::fromInt(*i);
                        const int scale = std::max(sum.scale, x.scale);
                        sum = data::Decimal{sum.rescaled(scale).mantissa + x.rescaled(scale).mantissa, scale};
                    } else {
                        fsum += data::valueToDouble(v);
                    }
                }
                double total = sum.toDouble() + fsum;
                // For values 1.25, null and 0.5, n is 2 and the average is 1.75 / 2 = 0.875. All
                // nulls give 0, not a division by zero.
                if (k == FooterKind::Avg) total = n ? total / n : 0;
                values_[row][c] = total;
            }
    }

    DBGrid* grid_;
    // Starts dirty, so the first paint computes the values.
    bool dirty_ = true;
    std::vector<double> values_[2];
};

// ---- editors -------------------------------------------------------------------------------------------

namespace {

// Cell editor made of a frameless line edit and a "..." button. Clicking the button emits the
// grid's EditButtonClick with the column; the text itself is read and written by GridDelegate
// through the edit member.
class EllipsisEditor : public QWidget {
public:
    EllipsisEditor(QWidget* parent, DBGrid* grid, int column) : QWidget(parent) {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        edit = new QLineEdit(this);
        edit->setFrame(false);
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        // The button takes no focus, so focus stays in the line edit while it is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(edit);
        l->addWidget(b);
        // The view gives focus to the editor widget; the proxy passes it on to the line edit.
        setFocusProxy(edit);
        QObject::connect(b, &QToolButton::clicked, grid, [grid, column] { emit grid->EditButtonClick(column); });
    }
    QLineEdit* edit;
};

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DBGrid* g) : QStyledItemDelegate(g), grid_(g) {}

    // The style's item look (panel, text colour, vertical placement, eliding) with the text shaped once:
    // the style lays a cell's text out twice, once to elide it and once to draw it. Cells the style draws
    // otherwise (icons, checks, wrapping, several lines, the focus frame) are left to it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // initStyleOption fills in the text, font, alignment and features from the model; the
        // fallback calls the base paint with the untouched option.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        constexpr auto kOwn = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                              QStyleOptionViewItem::WrapText;
        if ((opt.features & kOwn) || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
            opt.text.contains(QChar::LineSeparator))
            return QStyledItemDelegate::paint(p, option, index);
        const QWidget* w = opt.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        p->save();
        p->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            // Like the style: a disabled widget uses Disabled colours, and a widget in an inactive
            // window uses Inactive ones.
            if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
            p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            drawText(p, opt, style);
        }
        p->restore();
    }

    // A pick list or a DropDown button gives an editable combo box, so text outside the list can
    // still be typed. An Ellipsis button gives EllipsisEditor. Any other column gets the default
    // editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        const auto& col = grid_->Columns()[static_cast<size_t>(index.column())];
        if (!col.PickList.isEmpty() || col.Buttons == ButtonStyle::DropDown) {
            auto* cb = new QComboBox(parent);
            cb->setEditable(true);
            cb->addItems(col.PickList);
            // Queued, so the popup opens after the view has placed and shown the editor, not while
            // it is still being created.
            if (col.AutoDropDown) QMetaObject::invokeMethod(cb, &QComboBox::showPopup, Qt::QueuedConnection);
            return cb;
        }
        if (col.Buttons == ButtonStyle::Ellipsis) return new EllipsisEditor(parent, grid_, index.column());
        return QStyledItemDelegate::createEditor(parent, opt, index);
    }
    // The grid's key filter holds inside an open cell too.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Keys that the grid's DropsKey rejects are swallowed before the open editor sees them.
        if (event->type() == QEvent::KeyPress && grid_->DropsKey(*static_cast<QKeyEvent*>(event))) return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString v = index.data(Qt::EditRole).toString();
        // EllipsisEditor has no Q_OBJECT, so qobject_cast cannot recognise it and dynamic_cast is
        // used instead.
        if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setCurrentText(v);
        else if (auto* e = dynamic_cast<EllipsisEditor*>(editor)) e->edit->setText(v);
        else if (auto* le = qobject_cast<QLineEdit*>(editor)) le->setText(v);
        else QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        QString v;
        if (auto* cb = qobject_cast<QComboBox*>(editor)) v = cb->currentText();
        else if (auto* e = dynamic_cast<EllipsisEditor*>(editor)) v = e->edit->text();
        else if (auto* le = qobject_cast<QLineEdit*>(editor)) v = le->text();
        else return QStyledItemDelegate::setModelData(editor, model, index);
        // Text equal to the current edit text is not written, so leaving an untouched cell never
        // calls setData.
        if (v != index.data(Qt::EditRole).toString()) model->setData(index, v, Qt::EditRole);
    }

private:
    // The text is laid out as one line at the full width, with the option's direction and
    // horizontal alignment. Only when its natural width exceeds the width is it replaced by the
    // elided text and laid out a second time. The vertical position comes from alignedRect over
    // the layout's bounding size.
    static void drawText(QPainter* p, const QStyleOptionViewItem& opt, const QStyle* style) {
        // Same horizontal inset as the style's own item text: the focus frame margin plus one
        // pixel on each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption to;
        to.setWrapMode(QTextOption::ManualWrap);
        to.setTextDirection(opt.direction);
        to.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(opt.text, opt.font);
        layout.setTextOption(to);
        const auto layOut = [&layout, &r] {
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(r.width());
            line.setPosition(QPointF(0, 0));
            layout.endLayout();
            return line.naturalTextWidth();
        };
        if (layOut() > r.width()) {
            layout.setText(opt.fontMetrics.elidedText(opt.text, opt.textElideMode, r.width()));
            layOut();
        }
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), r);
        // Horizontal alignment is already applied inside the line's width by the QTextOption, so
        // drawing starts at r.x(); only the vertical offset comes from placed.
        layout.draw(p, QPointF(r.x(), placed.top()));
    }

    DBGrid* grid_;
};

// Height of one footer row in pixels; also used for the viewport's bottom margin.
constexpr int kFooterHeight = 22;

}  // namespace

// ---- grid ----------------------------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    // The delegate and the footer reach the grid's columns, dataset and model through the grid
    // pointer, so the model is created first.
    model_ = new DataSetModel(this);
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click, the edit key or any typed key opens a cell editor; keyboardSearch is reached
    // only where no editor opens.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed 22-pixel rows; the frozen overlay copies this default size.
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumWidth(12);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::TitleClick);
    // Footer cells and the frozen overlay follow section sizes, so a resize repaints the one and
    // relays out the other. A move only needs a footer repaint.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (footer_) footer_->update();
        layoutFrozen();
    });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (footer_) footer_->update();
    });
    // The footer stays hidden until applyColumns finds a footer or SetFooterVisible is called.
    footer_ = new FooterBar(this);
    footer_->hide();
}

DBGrid::~DBGrid() = default;

// Switches to another dataset (or none). Connections to the previous one are dropped first, so its
// signals no longer reach this grid. The dataset's reset, row changes, inserts, removals and
// cursor moves are mapped onto model notifications, footer invalidation and the current cell. The
// model is reset once at the end either way.
void DBGrid::SetDataSet(data::DataSet* ds) {
    for (auto& c : dsConn_) disconnect(c);
    ds_ = ds;
    if (ds_) {
        auto full = [this] {
            model_->refreshFields();
            model_->resetAll();
            footer_->invalidate();
            // After a reset, the current cell follows the dataset's cursor; RecNo 0 means no
            // current record, so nothing is selected.
            if (ds_->Active() && ds_->RecNo() > 0) syncCursorFromDataSet(ds_->RecNo() - 1);
        };
        dsConn_[0] = connect(ds_, &data::DataSet::reset, this, full);
        dsConn_[1] = connect(ds_, &data::DataSet::rowChanged, this, [this](int r) {
            emit model_->dataChanged(model_->index(r, 0), model_->index(r, model_->columnCount() - 1));
            footer_->invalidate();
        });
        dsConn_[2] = connect(ds_, &data::DataSet::rowInserted, this, [this](int r) {
            model_->beginInsertRows({}, r, r);
            model_->endInsertRows();
            footer_->invalidate();
        });
        dsConn_[3] = connect(ds_, &data::DataSet::rowRemoved, this, [this](int r) {
            model_->beginRemoveRows({}, r, r);
            model_->endRemoveRows();
            footer_->invalidate();
        });
        dsConn_[4] = connect(ds_, &data::DataSet::cursorMoved, this, &DBGrid::syncCursorFromDataSet);
        // A destroyed dataset leaves the grid empty rather than holding a dangling pointer.
        dsConn_[5] = connect(ds_, &QObject::destroyed, this, [this] {
            ds_ = nullptr;
            model_->refreshFields();
            model_->resetAll();
        });
    }
    model_->refreshFields();
    model_->resetAll();
    footer_->invalidate();
}

void DBGrid::ClearColumns() {
    columns_.clear();
    ColumnsChanged();
}

GridColumn& DBGrid::AddColumn(const GridColumn& c) {
    columns_.push_back(c);
    ColumnsChanged();
    return columns_.back();
}

// Fields are resolved before the reset, so the views' first queries after it already see the new
// column map; header sizes are applied after the reset has created the sections.
void DBGrid::ColumnsChanged() {
    model_->refreshFields();
    model_->resetAll();
    applyColumns();
    footer_->invalidate();
}

// Puts every section back to its logical position. If logical 0 sits at visual 2, moveSection(2,
// 0) brings it back to position 0. It then applies each column's width and visibility. The footer
// is shown when any column has a footer but is never hidden here.
void DBGrid::applyColumns() {
    QHeaderView* h = horizontalHeader();
    // A new column list starts in its own order.
    for (int i = 0; i < h->count(); ++i) {
        const int from = h->visualIndex(i);
        if (from != i) h->moveSection(from, i);
    }
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        const auto& c = columns_[static_cast<size_t>(i)];
        h->resizeSection(i, c.Width);
        h->setSectionHidden(i, !c.Visible);
    }
    bool anyFooter = false;
    for (const auto& c : columns_)
        anyFooter |= c.Footer.ValueType != FooterKind::None || c.Footer2.ValueType != FooterKind::None;
    if (anyFooter || FooterVisible()) SetFooterVisible(true);
    layoutFrozen();
}

int DBGrid::ColumnOfField(QStringView field) const {
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
        if (columns_[static_cast<size_t>(i)].FieldName.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Copies the columns in the order the user has dragged them to. Visibility is taken from the
// header, and the width only for visible columns, so a hidden column keeps its stored width.
std::vector<GridColumn> DBGrid::ColumnsInViewOrder() const {
    std::vector<GridColumn> out;
    const QHeaderView* h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        GridColumn c = columns_[static_cast<size_t>(logical)];
        c.Visible = !h->isSectionHidden(logical);
        if (c.Visible) c.Width = h->sectionSize(logical);
        out.push_back(c);
    }
    return out;
}

void DBGrid::SetFooterVisible(bool on) {
    footer_->setVisible(on);
    // The bottom margin keeps room for the footer under the viewport: 22 pixels for one row, 44
    // for two.
    setViewportMargins(0, 0, 0, on ? kFooterHeight * footer_->rows() : 0);
    // With a null event only the footer and the overlay are repositioned; the base view's resize
    // handling is skipped.
    resizeEvent(nullptr);
}

bool DBGrid::FooterVisible() const { return !footer_->isHidden(); }
QString DBGrid::FooterText(int column, int row) const { return footer_->text(column, row); }
double DBGrid::FooterNumber(int column, int row) const { return footer_->number(column, row); }
int DBGrid::FooterRows() const { return footer_->rows(); }
void DBGrid::RefreshFooter() { footer_->invalidate(); }

void DBGrid::resizeEvent(QResizeEvent* e) {
    if (e) QTableView::resizeEvent(e);
    const QRect vp = viewport()->geometry();
    // The footer sits directly under the viewport and spans the whole grid width.
    footer_->setGeometry(0, vp.bottom() + 1, width(), kFooterHeight * footer_->rows());
    layoutFrozen();
}

void DBGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Footer cells follow section positions, so only a horizontal scroll repaints the footer.
    if (dx && !footer_->isHidden()) footer_->update();
}

// Negative counts become 0, and 0 removes the overlay. Otherwise an overlay table is created once.
// It shares the model, the selection model and the delegate, so selection, colours and editors
// match the grid. It follows the grid's vertical scroll bar one way, and its title clicks sort as
// the grid's do.
void DBGrid::SetFrozenCols(int n) {
    frozen_ = std::max(0, n);
    if (frozen_ == 0) {
        delete frozenView_;
        frozenView_ = nullptr;
        return;
    }
    if (!frozenView_) {
        frozenView_ = new QTableView(this);
        frozenView_->setModel(model_);
        frozenView_->setSelectionModel(selectionModel());
        frozenView_->setItemDelegate(itemDelegate());
        frozenView_->setFocusPolicy(Qt::NoFocus);
        frozenView_->verticalHeader()->hide();
        frozenView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozenView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozenView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozenView_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        frozenView_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        connect(verticalScrollBar(), &QScrollBar::valueChanged, frozenView_->verticalScrollBar(), &QScrollBar::setValue);
        connect(frozenView_->horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::TitleClick);
    }
    layoutFrozen();
}

// Walks the grid's visual order and shows, in the overlay, the first frozen_ sections that are not
// hidden, at the grid's widths; all others are hidden there. With frozen_ 2 and visual order A,
// hidden B, C, D, the overlay shows A and C. The overlay's width is the sum of those widths, and
// it covers the header plus the viewport height.
void DBGrid::layoutFrozen() {
    if (!frozenView_) return;
    const QHeaderView* h = horizontalHeader();
    int width = 0, shown = 0;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        const bool inFrozen = shown < frozen_ && !h->isSectionHidden(logical);
        if (inFrozen) {
            ++shown;
            width += h->sectionSize(logical);
            frozenView_->setColumnWidth(logical, h->sectionSize(logical));
        }
        frozenView_->setColumnHidden(logical, !inFrozen);
    }
    frozenView_->horizontalHeader()->setFixedHeight(h->height());
    frozenView_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                             viewport()->height() + h->height());
    frozenView_->show();
}

// TitleClicked is emitted for every click. Sorting then cycles through none, ascending ("Field")
// and descending ("Field DESC"). From descending, Server mode sends an empty order, while the
// other modes send the field name again. Markers change only after SetSort succeeds, and all other
// columns lose theirs.
void DBGrid::TitleClick(int column) {
    emit TitleClicked(column);
    if (sortMode_ == TitleSortMode::None || !ds_ || !ds_->Active()) return;
    if (column < 0 || static_cast<size_t>(column) >= columns_.size()) return;
    GridColumn& c = columns_[static_cast<size_t>(column)];
    SortMarker next = SortMarker::Up;
    QString order = c.FieldName;
    if (c.Marker == SortMarker::Up) {
        next = SortMarker::Down;
        order += QStringLiteral(" DESC");
    } else if (c.Marker == SortMarker::Down) {
        next = SortMarker::None;
        if (sortMode_ == TitleSortMode::Server) order.clear();
    }
    try {
        ds_->SetSort(order);
    } catch (const data::DataSetError& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    for (auto& other : columns_) other.Marker = SortMarker::None;
    c.Marker = next;
    emit model_->headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
}

void DBGrid::SetReadOnly(bool ro) {
    readOnly_ = ro;
    // A reset makes the views ask flags() again, so every cell's editability follows the new
    // setting.
    model_->resetAll();
}

void DBGrid::SetRowColours(std::function<RowColours(int row)> colours) {
    rowColours_ = std::move(colours);
    viewport()->update();
    if (frozenView_) frozenView_->viewport()->update();
}

void DBGrid::SetMultiSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// In multi-select mode, the selected rows sorted ascending; otherwise, or when nothing is
// selected, the current row alone. Empty without a current cell.
std::vector<int> DBGrid::SelectedRows() const {
    std::vector<int> rows;
    if (selectionMode() == QAbstractItemView::ExtendedSelection)
        for (const auto& idx : selectionModel()->selectedRows()) rows.push_back(idx.row());
    std::sort(rows.begin(), rows.end());
    if (rows.empty() && currentIndex().isValid()) rows.push_back(currentIndex().row());
    return rows;
}

int DBGrid::CurrentColumn() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void DBGrid::SetCurrentColumn(int column) {
    // Without a current cell, the row follows the dataset cursor (RecNo - 1), falling back to row
    // 0.
    const int row = currentIndex().isValid() ? currentIndex().row() : (ds_ && ds_->RecNo() > 0 ? ds_->RecNo() - 1 : 0);
    setCurrentIndex(model_->index(row, column));
}

// Moves the grid's current cell to a dataset row. syncing_ keeps currentChanged from writing the
// move back to the dataset. The column is kept unless it is hidden; then the first visible column
// in visual order is used. In multi-select mode NoUpdate keeps the user's row selection.
void DBGrid::syncCursorFromDataSet(int row) {
    if (syncing_ || row < 0) return;
    syncing_ = true;
    int col = currentIndex().isValid() ? currentIndex().column() : 0;
    if (horizontalHeader()->isSectionHidden(col)) {
        for (int v = 0; v < horizontalHeader()->count(); ++v) {
            const int l = horizontalHeader()->logicalIndex(v);
            if (!horizontalHeader()->isSectionHidden(l)) {
                col = l;
                break;
            }
        }
    }
    const QModelIndex idx = model_->index(row, col);
    if (idx.isValid()) {
        selectionModel()->setCurrentIndex(idx, selectionMode() == QAbstractItemView::ExtendedSelection
                                                   ? QItemSelectionModel::NoUpdate
                                                   : QItemSelectionModel::ClearAndSelect);
        scrollTo(idx);
    }
    syncing_ = false;
}

// Moves the dataset cursor when the user changes the current cell. If the dataset refuses
// (DataSetError is shown, Abort is silent), the previous row is restored queued, once the
// selection model has finished the current-change notification.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !ds_ || !ds_->Active() || !current.isValid()) return;
    if (ds_->RecNo() == current.row() + 1) return;
    syncing_ = true;
    try {
        ds_->SetRecNo(current.row() + 1);
        // syncing_ is cleared before any message box, so a dialog's event loop cannot find the
        // guard still set.
        syncing_ = false;
    } catch (const data::DataSetError& e) {
        syncing_ = false;
        ShowError(QString::fromUtf8(e.what()));
        QMetaObject::invokeMethod(this, [this, previous] { syncCursorFromDataSet(previous.row()); }, Qt::QueuedConnection);
    } catch (const data::Abort&) {
        syncing_ = false;
        QMetaObject::invokeMethod(this, [this, previous] { syncCursorFromDataSet(previous.row()); }, Qt::QueuedConnection);
    }
}

// Posts or cancels a pending edit through CheckBrowseMode. True when there is nothing to do or it
// succeeded; false after an error or an Abort.
bool DBGrid::postPending() {
    if (!ds_ || !ds_->Active()) return true;
    try {
        ds_->CheckBrowseMode();
        return true;
    } catch (const data::DataSetError& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (const data::Abort&) {
    }
    return false;
}

// Goes to the next visible column in visual order. Past the last one it goes to the first visible
// column of the next row, and it stays put on the last row.
void DBGrid::moveToNextCell() {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    const QHeaderView* h = horizontalHeader();
    for (int v = h->visualIndex(cur.column()) + 1; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (!h->isSectionHidden(l)) {
            setCurrentIndex(model_->index(cur.row(), l));
            return;
        }
    }
    // Past the last column: first visible column of the next row.
    if (cur.row() + 1 >= model_->rowCount()) return;
    for (int v = 0; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (!h->isSectionHidden(l)) {
            setCurrentIndex(model_->index(cur.row() + 1, l));
            return;
        }
    }
}

// Order matters: filtered keys first, then Ctrl+F for the find dialog, then Enter, then Escape.
// Enter commits and closes an open editor before moving on. Escape cancels a pending dataset edit
// only when the dataset is not in Browse; everything else goes to the table view.
void DBGrid::keyPressEvent(QKeyEvent* e) {
    if (DropsKey(*e)) return;
    if (e->key() == Qt::Key_F && (e->modifiers() & Qt::ControlModifier)) {
        showFind();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (state() == QAbstractItemView::EditingState) {
            commitData(focusWidget());
            closeEditor(focusWidget(), QAbstractItemDelegate::NoHint);
        }
        moveToNextCell();
        return;
    }
    if (e->key() == Qt::Key_Escape && ds_ && ds_->Active() && ds_->State() != data::DataSetState::Browse) {
        ds_->Cancel();
        return;
    }
    QTableView::keyPressEvent(e);
}

// Looks through the current column from the first row and goes to the first cell whose display
// text starts with the prefix, ignoring case. Cells with a hidden zero show "" and never match.
bool DBGrid::IncrementalSearch(const QString& prefix) {
    const int col = CurrentColumn();
    if (col < 0 || prefix.isEmpty()) return false;
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (model_->index(r, col).data().toString().startsWith(prefix, Qt::CaseInsensitive)) {
            setCurrentIndex(model_->index(r, col));
            return true;
        }
    }
    return false;
}

void DBGrid::keyboardSearch(const QString& search) {
    // Typing in a grid that cannot be edited searches the current column.
    static QElapsedTimer last;
    // A pause over 1000 ms starts a new prefix: typing "a" then "b" within a second searches for
    // "ab".
    if (!last.isValid() || last.elapsed() > 1000) searchText_.clear();
    last.restart();
    searchText_ += search;
    if (!IncrementalSearch(searchText_)) QApplication::beep();
}

// Searches from the row after the current one down to the end; the current row is not searched and
// there is no wrap. With allColumns the columns are tried in logical order, skipping hidden ones.
// wholeField needs the whole display text to match; otherwise containing the text is enough.
bool DBGrid::FindNext(const QString& text, bool allColumns, bool wholeField, bool matchCase) {
    if (text.isEmpty() || model_->rowCount() == 0) return false;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int startRow = currentIndex().isValid() ? currentIndex().row() + 1 : 0;
    const int curCol = std::max(0, CurrentColumn());
    for (int r = startRow; r < model_->rowCount(); ++r) {
        for (int c = 0; c < model_->columnCount(); ++c) {
            if (!allColumns && c != curCol) continue;
            if (horizontalHeader()->isSectionHidden(c)) continue;
            const QString v = model_->index(r, c).data().toString();
            const bool hit = wholeField ? v.compare(text, cs) == 0 : v.contains(text, cs);
            if (hit) {
                setCurrentIndex(model_->index(r, c));
                return true;
            }
        }
    }
    return false;
}

// Modal find dialog that stays open: each press of the default button searches on from the cell
// the previous hit made current.
void DBGrid::showFind() {
    QDialog dlg(this);
    dlg.setWindowTitle(QStringLiteral("查找"));
    auto* edit = new QLineEdit(&dlg);
    auto* all = new QCheckBox(QStringLiteral("查找所有列"), &dlg);
    auto* whole = new QCheckBox(QStringLiteral("整个字段匹配"), &dlg);
    auto* cased = new QCheckBox(QStringLiteral("区分大小写"), &dlg);
    auto* next = new QPushButton(QStringLiteral("查找下一个"), &dlg);
    auto* close = new QPushButton(QStringLiteral("关闭"), &dlg);
    next->setDefault(true);
    auto* l = new QVBoxLayout(&dlg);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("查找内容："), &dlg));
    row->addWidget(edit);
    l->addLayout(row);
    l->addWidget(all);
    l->addWidget(whole);
    l->addWidget(cased);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(close);
    l->addLayout(buttons);
    connect(close, &QPushButton::clicked, &dlg, &QDialog::reject);
    connect(next, &QPushButton::clicked, &dlg, [&] {
        if (!FindNext(edit->text(), all->isChecked(), whole->isChecked(), cased->isChecked()))
            ShowInfo(QStringLiteral("没有找到：") + edit->text());
    });
    dlg.exec();
}

void DBGrid::contextMenuEvent(QContextMenuEvent* e) {
    // A popup menu set on the grid replaces the view's default context menu.
    if (popup_) popup_->exec(e->globalPos());
    else QTableView::contextMenuEvent(e);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base handling, which may open an editor, runs first; CellDblClick is emitted only over a
    // cell, with that cell's column.
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid()) emit CellDblClick(idx.column());
}

}  // namespace ui
