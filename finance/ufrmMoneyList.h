// The list pages of the money rows: sales invoices ("销售开票管理"), purchase invoices ("采购发票管理"),
// receipts ("收款管理") and payments ("付款管理") of the company in a date range, with new, edit and
// delete through the row's editor.
#pragma once

#include "finance/InvoiceSql.h"
#include "forms/base/ufrmBaseList.h"

#include <memory>

class TfrmMoneyEdit;

class TfrmMoneyList : public TfrmBaseList {
    Q_OBJECT
public:
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

protected:
    TfrmMoneyList(MoneyTable Table, const QString& Key, const QString& Title, const QString& DeleteQuestion,
                  QWidget* owner);
    virtual std::unique_ptr<TfrmMoneyEdit> NewEditor() = 0;
    virtual QStringList DeleteSql() const;
    MoneyTable Table_;

private:
    void openEditor(uint8_t Mode, const QString& Id);
    QString deleteQuestion_;
};

class TfrmXsFpList : public TfrmMoneyList {
    Q_OBJECT
public:
    explicit TfrmXsFpList(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TfrmMoneyEdit> NewEditor() override;
    // The note of the invoice loses its mark with it.
    QStringList DeleteSql() const override;
};

class TfrmCgFpList : public TfrmMoneyList {
    Q_OBJECT
public:
    explicit TfrmCgFpList(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TfrmMoneyEdit> NewEditor() override;
};

class TfrmSkList : public TfrmMoneyList {
    Q_OBJECT
public:
    explicit TfrmSkList(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TfrmMoneyEdit> NewEditor() override;
};

class TfrmFkList : public TfrmMoneyList {
    Q_OBJECT
public:
    explicit TfrmFkList(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TfrmMoneyEdit> NewEditor() override;
};
