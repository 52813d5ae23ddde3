// The master-data page base: a category tree on the left, the records of the selected category (and of
// every category below it) on the right, over one code table; new category, new record, edit, soft
// delete, query, print, preview and Excel export.
#pragma once

#include "forms/base/uCodeTableSql.h"
#include "forms/base/ufrmSelectTree.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmBaseClassEdit;
class TfrmBaseCodeEdit;

// The record a tree node carries: the same node the pickers' category trees carry.
using TvNode = CategoryNode;

class TfrmBaseCode : public QWidget {
    Q_OBJECT
public:
    // Builds the widgets only; the opener sets any fields, then calls initialize().
    explicit TfrmBaseCode(QWidget* owner = nullptr);
    // Writes the grid's layout back to the column dictionary.
    ~TfrmBaseCode() override;

    // Loading := True, InitFrame, then the frame controller for the edits on pnlTitle.
    void initialize();

    // The page's table and captions (its row of the code-table map); a page that returns an empty row sets
    // the fields itself in its InitFrame.
    virtual CodeTableInfo TableInfo() const { return {}; }

    // Own virtual operations, in slot order.
    virtual void InitFrame();
    virtual void LoadClassTree();
    virtual void LoadData();

    // Handlers (the toolbar, tree and grid are bound to them; subclasses override or call them).
    virtual void btnCxClick();
    virtual void btnNewClsClick();
    virtual void btnNewDtlClick();
    virtual void btnEditClick();
    virtual void btnDelClick();
    virtual void btnPreviewClick();
    virtual void btnPrintClick();
    virtual void btnExpClick();
    virtual void tvClsChange();
    void tvClsDblClick();
    void grdDblClick();

    // The editors the page opens for records and categories (the base's by default).
    virtual TfrmBaseCodeEdit* NewRecordEditor();
    virtual TfrmBaseClassEdit* NewCategoryEditor();

    // Fields.
    QString TableName;
    QString RecordCaption;
    QString CategoryCaption;
    QString CategoryTable;
    QString CategoryId = QStringLiteral("0");  // the selected category, "0" = all
    QString CategoryPath;                      // its sjids + "." + id, "0" for the root
    bool Loading = true;

    // Tree and grid as the design of the page leaves them ("visible" in the design, not on screen).
    bool TreeVisible() const;
    bool GridVisible() const;
    // The tree was the last of tree and grid to hold the focus.
    bool TreeFocused() const;
    static TvNode NodeOf(const QTreeWidgetItem* item);

    QWidget* RzToolbar1;
    // Subclasses may delete the buttons they do not want.
    QPointer<QToolButton> btnCx, btnNewCls, btnNewDtl, btnEdit, btnDel, btnPreview, btnPrint, btnExp;
    // A toolbar button bound to Handler (run guarded), inserted at Index among the buttons the toolbar holds
    // at the time (-1: after them); subclasses add theirs with it.
    QToolButton* addButton(const QString& caption, std::function<void()> handler, int Index = -1);
    QFrame* pnlTitle;
    QLabel* lblTitle;
    QTreeWidget* tvCls;
    QSplitter* Splitter1;
    QWidget* pnlDetail;
    ui::DBGrid* grd;
    data::Query* rsData;
    data::Query* rs;
    QStatusBar* StatusBar1;
    QLabel* StatusPanels[3];
    QMenu* PopupMenu1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens the record editor with the page's table and captions, then reloads the grid.
    void editRecord(uint8_t mode, const QString& id, const QString& categoryId, const QString& categoryPath);
    // Marks the row deleted and logs "删除" + Caption, in one request.
    void softDelete(const QString& id, const QString& caption);
    // Fills the tree from the categories Sql returns (ordered by sjids, id), one level open or all.
    void LoadTree(const QString& Sql, bool OneLevel);
    // Opens rsData on Sql, with Loading set meanwhile.
    void LoadRecords(const QString& Sql);

private:
    // Opens the category editor with the page's table and captions, then reloads the tree.
    void editCategory(uint8_t mode, const QString& id, const QString& parentId, const QString& parentPath,
                      const QString& parentName);
    bool treeFocused_ = false;
};
