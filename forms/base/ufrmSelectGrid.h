// What the small pickers share: a result grid over rsData with a row of buttons below, double click = OK,
// and, for the batch, serial and consignee pickers, a query on every show with the fields the caller set.
#pragma once

#include "common/upublic.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QString>

class QEvent;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A picker's result grid over its rows: read-only rows, the hint "直接输入定位内容或Ctrl+F 查询",
// title-click sorting.
void SetupPickerGrid(ui::DBGrid& Grid, data::DataSet& Rows);
// Passes Page Up, Page Down, Up and Down typed into a filter edit on to the grid; true when passed.
bool PassCursorKey(ui::DBGrid& Grid, QEvent* event);

// A cached picker (a variable such as ProductPicker), created with no parent on first use.
template <class T>
T& EnsurePicker(T*& Instance)
{
    if (!Instance)
        Instance = new T(nullptr);
    return *Instance;
}

// Lets FreePickers free and clear a cached picker variable.
template <class T>
void RegisterCachedPicker(const char* Name, T*& Instance)
{
    RegisterPicker(QString::fromLatin1(Name), [&Instance] {
        delete Instance;
        Instance = nullptr;
    });
}

class TfrmSelectGrid : public QDialog {
    Q_OBJECT
public:
    TfrmSelectGrid(QWidget* parent, const QString& Caption, const QString& OkCaption, const QString& CancelCaption);

    // FormShow, then the modal loop (through the shared modal runner, which tests replace). A server failure raises the server client's DbError before the dialog
    // shows. Returns QDialog::Accepted on a pick; the picked row is then rsData's current row.
    int ShowModal();
    virtual void FormShow() {}
    // Accepts with the current row, or tells what is missing and stays open.
    virtual void btnOkClick() = 0;

    ui::DBGrid* grd = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    data::Query rsData;

protected:
    QVBoxLayout* body_ = nullptr;  // grid and whatever a picker adds above or beside it
    QHBoxLayout* buttons_ = nullptr;
};

// The batch, serial and consignee pickers: columns from DictKey at creation, ListSql() run on every show,
// the layout saved at destruction into the company's dictionary it was read from (a picker freed after a
// re-login as another company leaves that company's layout alone).
class TfrmSelectQueried : public TfrmSelectGrid {
    Q_OBJECT
public:
    TfrmSelectQueried(QWidget* parent, const QString& Caption, const QString& DictKey, const QString& NothingChosen);
    ~TfrmSelectQueried() override;

    void FormShow() override;
    void btnOkClick() override;

protected:
    virtual QString ListSql() const = 0;
    // Copies what the caller reads from the chosen row.
    virtual void TakeRow() {}

private:
    QString nothingChosen_;
    QString layoutOwner_;  // DealerId whose dictionary rows the columns came from
};
