// The cart page ("已选购产品"): the dealer's cart from the server, quantities changed in the grid, rows
// deleted, and "提交订单" turning the whole cart into one order through the submission dialog.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

#include <QWidget>
#include <functional>

class QMenu;
class QPushButton;
class TfrmShrxx;

// The local-stock columns are shown to outside warehouses under the head office only; the central-stock
// column is never shown.
void ShowOrderStockColumns(ui::DBGrid& Grid, QMenu& Menu);

class TfrmGwc : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGwc(QWidget* owner = nullptr);
    ~TfrmGwc() override;
    void initialize();

    void LoadCart();
    void Button1Click();
    void Button3Click();
    void Button4Click();

    // How the submission dialog is shown (its ShowModal by default); tests fill and confirm it.
    static std::function<int(TfrmShrxx&)> SubmitDialog;

    data::DataSet* tblmain;
    ui::DBGrid* grd;
    QMenu* PopupMenu1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};
