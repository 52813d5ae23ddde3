// The class dialogs of the app catalogue: a mid class under a large one ("增加产品分类_中类") and a small
// class under a mid one with its description ("增加产品分类_小类"). New mode stays open for the next class;
// an edit closes after its save.
#pragma once

#include "masterdata/AppCatalogSql.h"

#include <QDialog>

class QPushButton;
class TRzEdit;
class TRzMemo;

class TfrmCpfl_Add : public QDialog {
    Q_OBJECT
public:
    // Edit mode reads the class.
    void FormShow();
    void Button1Click();
    void Button2Click();

    int Mode = 0;  // 0 new, 1 edit
    QString RecordId;
    QString DlId, DlBm, DlMc;
    QString ZlId, ZlBm, ZlMc;  // the small-class dialog's mid class

    TRzEdit* edtbm;
    TRzEdit* edtmc;
    TRzEdit* edtdl;
    // The small-class dialog's mid class and description (null in the mid-class dialog).
    TRzEdit* edtzl = nullptr;
    TRzMemo* edtsm = nullptr;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    TfrmCpfl_Add(QWidget* parent, const QString& Caption, bool SmallClass);
    virtual QString readSql() const = 0;
    virtual QString insertSql(const AppClassRecord& r) const = 0;
    virtual QString updateSql(const AppClassRecord& r) const = 0;

private:
    void loadRecord();
    AppClassRecord record() const;
};

class TfrmCpfl_Add_zl : public TfrmCpfl_Add {
    Q_OBJECT
public:
    explicit TfrmCpfl_Add_zl(QWidget* parent = nullptr);

protected:
    QString readSql() const override;
    QString insertSql(const AppClassRecord& r) const override;
    QString updateSql(const AppClassRecord& r) const override;
};

class TfrmCpfl_Add_xl : public TfrmCpfl_Add {
    Q_OBJECT
public:
    explicit TfrmCpfl_Add_xl(QWidget* parent = nullptr);

protected:
    QString readSql() const override;
    QString insertSql(const AppClassRecord& r) const override;
    QString updateSql(const AppClassRecord& r) const override;
};
