// Return-to-stock line picker ("选择发货产品"): the open lines of a goods-out document, with the quantity to
// return typed per line or set to the whole open quantity by "全部返库". Used by the shipment list's return
// to stock and by the consignment lists.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QString>

class QMenu;
class QPushButton;

class TfrmSelectFhcp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectFhcp(QWidget* parent = nullptr);
    ~TfrmSelectFhcp() override;

    // Set by the caller before ShowModal. On Accepted tblmain holds the offered lines with the chosen
    // quantity in sl (the caller takes the rows with sl > 0) and the open quantity in fhsl.
    QString FhdId;
    data::DataSet* tblmain;

    // FormShow (the open lines replace tblmain's rows), then the modal loop.
    int ShowModal();
    void FormShow();
    void btnAllClick();
    void btnOkClick();

    ui::DBGrid* grd;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnAll;

private:
    data::Query rs_;
    QMenu* menu_;
};

// The document's lines with an open quantity (shipped minus received, returned and sold).
QString OpenShipmentLinesSql(const QString& FhdId);
