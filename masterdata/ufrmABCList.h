// The class lists of the back office: ABC classes ("ABC分类") and the trauma and spine purchase-price classes
// ("创伤带采价格类别", "脊柱带采价格类别"); columns from the form, new and edit through their dialogs.
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <utility>
#include <vector>

// What the three class lists share: the columns, "select * from <table> order by bm", 新增 and 修改.
class TClassListPage : public TfrmBaseList {
    Q_OBJECT
public:
    // Only the grid's fixed colour: no column dictionary, no date range.
    void InitFrame() override;
    void QueryData() override;
    void btnNewClick() { openEditor(0); }
    void btnEditClick();

protected:
    TClassListPage(QWidget* owner, const QString& Table, const QString& Title,
                   std::vector<std::pair<QString, QString>> Columns);
    // Shows the class editor (Mode 0 new, 1 the current row) modally.
    virtual void openEditor(int Mode) = 0;
    QString table_;
};

class TfrmABCList : public TClassListPage {
    Q_OBJECT
public:
    explicit TfrmABCList(QWidget* owner = nullptr);

protected:
    void openEditor(int Mode) override;
};

class TfrmDcjgList : public TClassListPage {
    Q_OBJECT
public:
    explicit TfrmDcjgList(QWidget* owner = nullptr);

protected:
    TfrmDcjgList(QWidget* owner, const QString& Table, const QString& Title);
    void openEditor(int Mode) override;
};

class TfrmDcjg2List : public TfrmDcjgList {
    Q_OBJECT
public:
    explicit TfrmDcjg2List(QWidget* owner = nullptr);
};

// Hides the date range of a list page's filter panel.
void HideDateRange(TfrmBaseGridPage& Page);
