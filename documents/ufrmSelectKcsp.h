// TfrmSelectKcsp: the stock picker of the return-request editor. The company's stock by batch (and, on a
// hidden page, by barcode); the user types the quantities to return, "确认" checks them against the stock.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>

class QMenu;
class QPushButton;
class QTabWidget;

class TfrmSelectKcsp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectKcsp(QWidget* parent = nullptr);

    // Reads the stock of DealerId into both tables (the dialog does this when shown).
    void LoadStock();
    // The table of the visible page.
    data::DataSet& VisibleTable();

    void Button1Click();

    QTabWidget* pgc;
    QWidget* tabPh;
    QWidget* tabTxm;
    ui::DBGrid* grdPh;
    ui::DBGrid* grdtxm;
    data::DataSet* tblph;
    data::DataSet* tbltxm;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QMenu* menuPh_;
    QMenu* menuTxm_;
    bool loaded_ = false;
};
