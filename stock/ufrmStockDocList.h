// The list page of a stock document (opening stock, stocktake, transfer): the company's documents of the
// date range; "修改" opens the editor read-only outside the edit window, "删除" refuses there and otherwise
// removes the document with its log line and stock request.
#pragma once

#include "forms/base/ufrmBaseList.h"
#include "stock/StockDocSql.h"

class TfrmStockDocList : public TfrmBaseList {
    Q_OBJECT
public:
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

protected:
    // The texts of the edit window and of the finance-sync mark (empty: the kind has none), for "修改"
    // (a warning, then view mode) and "删除" (an error, nothing deleted).
    struct LockTexts {
        QString EditLate, EditSynced, DeleteLate, DeleteSynced;
    };
    TfrmStockDocList(QWidget* owner, const StockDocKind& Kind, const QString& Title, const QString& DictKey,
                     const LockTexts& Texts);
    // Creates the kind's editor in Mode (0 new, 1 edit, 2 view) for Id and shows it modally.
    virtual void OpenEditor(int Mode, const QString& Id) = 0;

private:
    // Reads the current row's header again; false when it is gone (the list is queried again).
    bool ReadHeader(QString& Id);
    QString LockReasons(const QString& Late, const QString& Synced) const;
    const StockDocKind& kind_;
    LockTexts texts_;
};
