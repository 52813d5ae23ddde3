// What the small pickers share.
#include "forms/base/ufrmSelectGrid.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// Server title sort mode hands title-click sorting to the rows' query, not the grid.
void SetupPickerGrid(ui::DBGrid& Grid, data::DataSet& Rows)
{
    Grid.SetReadOnly(true);
    Grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid.setToolTip(QStringLiteral("直接输入定位内容或Ctrl+F 查询"));
    Grid.SetTitleSortMode(ui::TitleSortMode::Server);
    Grid.SetDataSet(&Rows);
}

bool PassCursorKey(ui::DBGrid& Grid, QEvent* event)
{
    // Only key presses of the four cursor keys are forwarded. sendEvent delivers the same event to
    // the grid synchronously, and returning true lets the caller's filter stop the edit from also
    // handling it.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    QCoreApplication::sendEvent(&Grid, event);
    return true;
}

TfrmSelectGrid::TfrmSelectGrid(QWidget* parent, const QString& Caption, const QString& OkCaption,
                               const QString& CancelCaption)
    : QDialog(parent)
{
    setWindowTitle(Caption);
    resize(600, 400);
    auto* outer = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    outer->addLayout(body_, 1);
    grd = new ui::DBGrid(this);
    // rsData is a member, so it exists before this body runs and the grid can be bound to it here.
    SetupPickerGrid(*grd, rsData);
    body_->addWidget(grd, 1);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    btnOk = new QPushButton(OkCaption, this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(CancelCaption, this);
    buttons_->addWidget(btnOk);
    buttons_->addWidget(btnCancel);
    outer->addLayout(buttons_);
    // OK and a double click both dispatch to the subclass's btnOkClick, which decides whether to
    // accept.
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { btnOkClick(); });
}

int TfrmSelectGrid::ShowModal()
{
    // The rows are loaded before the loop starts, so a server error escapes before the dialog
    // appears.
    FormShow();
    return ::ShowModal(*this);
}

TfrmSelectQueried::TfrmSelectQueried(QWidget* parent, const QString& Caption, const QString& DictKey,
                                     const QString& NothingChosen)
    : TfrmSelectGrid(parent, Caption, QStringLiteral("选取(&O)"), QStringLiteral("取消(&C)")),
      nothingChosen_(NothingChosen), layoutOwner_(DealerId)
{
    SetupGridColumns(DictKey, *grd, nullptr);
}

TfrmSelectQueried::~TfrmSelectQueried()
{
    // A destructor cannot pass the server's failure on; the layout is then simply not stored.
    try {
        // The layout is saved only if the current DealerId is still the one the columns were read
        // for.
        if (WebDbTool && SharedQuery && DealerId == layoutOwner_)
            SaveGridLayout(*grd);
    } catch (const std::exception&) {
    }
}

void TfrmSelectQueried::FormShow()
{
    // Re-queried on every show, so the fields the caller set since the last use take effect.
    rsData.Close();
    rsData.SQL = QStringList{ListSql()};
    WebDbTool->OpenSql(rsData);
}

void TfrmSelectQueried::btnOkClick()
{
    if (!rsData.Active() || rsData.IsEmpty()) {
        ShowWarning(nothingChosen_);
        return;
    }
    // TakeRow copies the chosen row's values before accept, so they are ready when ShowModal
    // returns.
    TakeRow();
    accept();
}
