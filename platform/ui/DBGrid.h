// The data-aware grid of every list, editor and picker: a virtual view over a DataSet (no widget per row),
// with columns, a footer row, title-click sorting, incremental search and Ctrl+F find, in-place editing with
// ellipsis buttons and drop-down lists, frozen columns and a pop-up menu.
#pragma once

#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include <QMenu>

class QKeyEvent;

namespace ui {

enum class FooterKind { None, Sum, StaticText, Count, Avg };
enum class SortMarker { None, Up, Down };
enum class ButtonStyle { None, Ellipsis, DropDown };

struct ColumnFooter {
    FooterKind ValueType = FooterKind::None;
    QString Value;          // the static text
    QString DisplayFormat;  // for sums and averages; empty: plain
};

struct GridColumn {
    QString FieldName;
    QString Title;
    Qt::Alignment TitleAlignment = Qt::AlignCenter;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int Width = 64;
    bool Visible = true;
    bool ReadOnly = false;
    QColor Color;            // background; invalid: the grid's
    QString DisplayFormat;   // "0.00", "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss"
    ButtonStyle Buttons = ButtonStyle::None;
    QStringList PickList;    // drop-down values
    bool AutoDropDown = false;
    bool HideZero = false;   // a zero value shows as an empty cell
    ColumnFooter Footer;
    ColumnFooter Footer2;    // the second footer row, shown when any column has one
    SortMarker Marker = SortMarker::None;
};

// Background of read-only columns (the system's "info" colour).
QColor InfoBackground();

// Colours of one row; an invalid colour leaves the grid's own (the column's background, the style's text).
struct RowColours {
    QColor Background;
    QColor Text;
};

// Formats a cell value by a display format of the grids.
QString FormatValue(const data::Value& v, const QString& displayFormat, bool hideZero);

// How a title click cycles the sort: server results up, down, none; in-memory tables up, down, then up
// again without a marker.
enum class TitleSortMode { None, Server, Memory };

class DataSetModel;
class FooterBar;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void SetDataSet(data::DataSet* ds);
    data::DataSet* DataSet() const { return ds_; }

    // The column list; call ColumnsChanged() after editing it in place.
    std::vector<GridColumn>& Columns() { return columns_; }
    const std::vector<GridColumn>& Columns() const { return columns_; }
    void ClearColumns();
    GridColumn& AddColumn(const GridColumn& c = {});
    void ColumnsChanged();
    // The column showing a field (ignoring case); -1 when none.
    int ColumnOfField(QStringView field) const;
    // Columns in their current visual order (after the user dragged them), with current widths.
    std::vector<GridColumn> ColumnsInViewOrder() const;

    // The dictionary key of the grid's column set-up.
    QString Hint;

    void SetFrozenCols(int n);
    int FrozenCols() const { return frozen_; }

    void SetFooterVisible(bool on);
    bool FooterVisible() const;
    // The text the footer shows under a column (what a print or export takes); row 1 is the second row.
    QString FooterText(int column, int row = 0) const;
    // The footer's numeric value (sum, count or average) under a column.
    double FooterNumber(int column, int row = 0) const;
    // The footer's rows: 2 when a column has a second footer cell, else 1.
    int FooterRows() const;
    // Repaints the footer after its static texts changed (the rows and the cursor stay as they are).
    void RefreshFooter();

    void SetTitleSortMode(TitleSortMode m) { sortMode_ = m; }
    // What a title click does; public so that subclasses bind it to further grids.
    void TitleClick(int column);

    void SetReadOnly(bool ro);
    bool ReadOnly() const { return readOnly_; }
    void SetMultiSelect(bool on);
    // Visible rows selected (0-based), in order; the current row when nothing is selected.
    std::vector<int> SelectedRows() const;

    // Colours whole rows (the draw-cell handlers that paint a row by its data): asked with the visible row
    // (0-based) for every painted cell; a row's background covers its columns' colours. The grid's editors
    // and drawing stay as they are. An empty function removes the colours.
    void SetRowColours(std::function<RowColours(int row)> colours);

    void SetPopupMenu(QMenu* m) { popup_ = m; }
    QMenu* PopupMenu() const { return popup_; }

    // Finds text in the current column (or all columns) from the row after the current one; moves there.
    bool FindNext(const QString& text, bool allColumns, bool wholeField, bool matchCase);
    // Incremental search: the first row from the top whose current-column text starts with the prefix.
    bool IncrementalSearch(const QString& prefix);

    // Typed keys the grid and its open cell editor drop: the filter returns true for a key to drop.
    void SetKeyFilter(std::function<bool(const QKeyEvent&)> filter) { keyFilter_ = std::move(filter); }
    bool DropsKey(const QKeyEvent& e) const { return keyFilter_ && keyFilter_(e); }

    // Current column in the column list (-1 when none).
    int CurrentColumn() const;
    void SetCurrentColumn(int column);

signals:
    void EditButtonClick(int column);
    void CellDblClick(int column);
    void TitleClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString& search) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class FooterBar;
    friend class DataSetModel;
    void applyColumns();
    void syncCursorFromDataSet(int row);
    void layoutFrozen();
    void moveToNextCell();
    void showFind();
    bool postPending();

    data::DataSet* ds_ = nullptr;
    std::vector<GridColumn> columns_;
    DataSetModel* model_ = nullptr;
    FooterBar* footer_ = nullptr;
    QTableView* frozenView_ = nullptr;
    QPointer<QMenu> popup_;
    std::function<bool(const QKeyEvent&)> keyFilter_;
    int frozen_ = 0;
    bool readOnly_ = false;
    bool syncing_ = false;
    TitleSortMode sortMode_ = TitleSortMode::None;
    std::function<RowColours(int row)> rowColours_;
    QString searchText_;
    QMetaObject::Connection dsConn_[6];
};

// The table model behind the grid: rows are the dataset's visible rows, columns the grid's columns.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void resetAll() {
        beginResetModel();
        endResetModel();
    }
    int fieldOf(int column) const;
    void refreshFields();

private:
    friend class DBGrid;
    DBGrid* grid_;
    std::vector<int> fields_;  // dataset field index per column, -1 when the field is absent
};

}  // namespace ui
