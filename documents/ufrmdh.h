// The ordering catalogue ("采购下单"): every live product with central, own and in-transit stock and the
// dealer's price, a group per large class with an item per small class, filters, typed order quantities
// and "确认订购" into the server's cart. The order editor's add-product dialog embeds it without that button.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TRzButtonEdit;
namespace ui {
class GroupBar;
class GroupBarGroup;
class GroupBarItem;
}  // namespace ui

class Tfrmdh : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmdh(QWidget* owner = nullptr);
    ~Tfrmdh() override;
    void initialize();

    // Sender: the group item clicked (its group's caption the large class), a typed name or code (FromEdit:
    // the search then runs across every class), or nothing.
    void dofilter(ui::GroupBarGroup* group = nullptr, ui::GroupBarItem* item = nullptr, bool FromEdit = false);
    void FillSmallClasses(const QString& dl);
    bool tblmainFilterRecord(data::DataSet& ds);
    void tblmainBeforePost(data::DataSet& ds);
    void Button2Click();

    ui::GroupBar* RzGroupBar1;
    QComboBox* edtDl;
    QComboBox* edtXl;
    QComboBox* edtBhlb;
    QComboBox* edtPP;
    QLineEdit* edtCpmc;
    QLineEdit* edtCpbm;
    TRzButtonEdit* edtWk;
    QPushButton* Button2;
    data::DataSet* tblmain;
    data::Query tblxl;  // the (dl, xl) pairs
    ui::DBGrid* grd;
    QMenu* PopupMenu1;

private:
    // One condition of the page's filter: the row's text in Field equals Text, or contains it.
    struct FilterTerm {
        int Field;
        QString Text;
        std::optional<QByteArray> Gbk;  // Text in GBK, for rows that hold their texts so; none when GBK cannot
        bool Contains;
    };
    void refilter();
    // Reads the controls once per refilter rather than once per row.
    std::vector<FilterTerm> filterTerms() const;
    std::vector<FilterTerm> terms_;
    int iKcsl_ = -1, iDgsl_ = -1, iQhsl_ = -1;  // the shortage's fields, found once per load
};

inline constexpr char16_t kInstrumentClass[] = u"器械产品";
