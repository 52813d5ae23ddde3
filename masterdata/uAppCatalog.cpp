/*
 * Builds and reads the app catalogue's class tree and runs the picture tab. Each tree node keeps
 * its id, code and name in item data roles, so AppNodeOf reads them back without parsing the
 * caption, and FillAppClassTree turns class-sorted rows into nested nodes. TfrAppPictures lists
 * pictures in rsData3 and writes through rs. Open records the owner and the list statements, and
 * AddPicture and DeleteCurrent reuse both to reload the list, so Open must run before either of
 * them.
 */
#include "masterdata/uAppCatalog.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPicture.h"
#include "forms/base/ufrmBaseVouch.h"
#include "masterdata/uPageTools.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Private roles on column 0: AddAppNode writes them and AppNodeOf reads them.
enum Role { RoleId = Qt::UserRole + 40, RoleBm, RoleMc };

// A column the rows lack reads as an empty string, which FillAppClassTree treats as no node.
QString text(data::DataSet& ds, QStringView name)
{
    const auto f = ds.FindField(name);
    return f ? f->AsString() : QString();
}

}  // namespace

AppClassNode AppNodeOf(const QTreeWidgetItem* Item)
{
    AppClassNode n;
    // A null item returns Level -1, the struct's default.
    if (!Item) return n;
    n.Id = Item->data(0, RoleId).toString();
    n.Bm = Item->data(0, RoleBm).toString();
    n.Mc = Item->data(0, RoleMc).toString();
    // Level counts the item itself plus its ancestors: a top-level node is 1, its child is 2 and a
    // grandchild is 3.
    for (const QTreeWidgetItem* p = Item->parent(); p; p = p->parent()) ++n.Level;
    ++n.Level;
    return n;
}

QTreeWidgetItem* AddAppNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Id, const QString& Bm,
                            const QString& Mc)
{
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
    item->setText(0, u"【"_s + Bm + u"】"_s + Mc);
    item->setData(0, RoleId, Id);
    item->setData(0, RoleBm, Bm);
    item->setData(0, RoleMc, Mc);
    return item;
}

void FillAppClassTree(QTreeWidget& Tree, data::DataSet& Rows, bool ThreeLevels)
{
    // Signals are blocked while the tree is cleared and rebuilt, so the tree's handlers never see
    // the intermediate current items.
    const QSignalBlocker block(&Tree);
    Tree.clear();
    QString lastDl, lastZl;
    QTreeWidgetItem* dl = nullptr;
    QTreeWidgetItem* zl = nullptr;
    const QString zlId = ThreeLevels ? u"zlid"_s : u"id"_s;
    const QString zlBm = ThreeLevels ? u"zlbm"_s : u"bm"_s;
    const QString zlMc = ThreeLevels ? u"zlmc"_s : u"mc"_s;
    // The rows must be sorted so that equal dlid and zlid values are adjacent, because a node
    // opens only when the id differs from the previous row's. Example: rows (D1,Z1,a), (D1,Z1,b),
    // (D1,Z2,c) give one D1 node, with Z1 holding a and b, and Z2 holding c. The loop leaves the
    // cursor at Eof.
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        const QString dlid = text(Rows, u"dlid");
        if (dlid != lastDl && !dlid.isEmpty()) {
            dl = AddAppNode(Tree, nullptr, dlid, text(Rows, u"dlbm"), text(Rows, u"dlmc"));
            // A new large class drops the previous mid class. A mid-class id repeated under
            // another large class therefore still gets its own node, and no small class lands
            // under the old one.
            zl = nullptr;
            lastZl.clear();
        }
        lastDl = dlid;
        const QString zlid = text(Rows, zlId);
        // A mid class needs a large-class node; mid classes before the first large class are
        // skipped.
        if (zlid != lastZl && !zlid.isEmpty() && dl)
            zl = AddAppNode(Tree, dl, zlid, text(Rows, zlBm), text(Rows, zlMc));
        lastZl = zlid;
        if (!ThreeLevels) continue;
        const QString id = text(Rows, u"id");
        // Small classes are added only under a mid class, one per row that has an id.
        if (!id.isEmpty() && zl) AddAppNode(Tree, zl, id, text(Rows, u"bm"), text(Rows, u"mc"));
    }
    Tree.expandAll();
}

void LoadAppClassTree(data::Query& Query, QTreeWidget& Tree, const QString& Sql, bool ThreeLevels)
{
    // The query is closed before its SQL changes and closed again after filling; the items hold
    // their own copies of the texts.
    Query.Close();
    Query.SQL = QStringList{Sql};
    WebDbTool->OpenSql(Query);
    FillAppClassTree(Tree, Query, ThreeLevels);
    Query.Close();
}

TfrAppPictures::TfrAppPictures(QWidget* parent)
    : QWidget(parent), rsData3(new data::Query(this)), rs(new data::Query(this))
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    DBGridEh1 = new ui::DBGrid(this);
    DBGridEh1->SetReadOnly(true);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->SetDataSet(rsData3);
    AddFixedColumn(*DBGridEh1, u"xh"_s, u"序号"_s, 60);
    BindTitleClick(*DBGridEh1);
    DBGridEh1->setMaximumWidth(140);
    left->addWidget(DBGridEh1, 1);
    BitBtn1 = new QPushButton(u"添加图片"_s, this);
    BitBtn2 = new QPushButton(u"删除图片"_s, this);
    left->addWidget(BitBtn1);
    left->addWidget(BitBtn2);
    layout->addLayout(left);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setMinimumSize(300, 300);
    Image1->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(Image1, 1);
    // A click on a row shows that row's picture.
    connect(DBGridEh1, &QAbstractItemView::clicked, this, [this] { Guarded([this] { ShowCurrent(); }); });
}

void TfrAppPictures::Open(AppPictureOwner Owner, const QString& OwnerId, const QStringList& Sql)
{
    owner_ = Owner;
    ownerId_ = OwnerId;
    // The old picture is cleared first, so an owner without pictures shows an empty image.
    Image1->clear();
    rsData3->Close();
    // The statements stay in rsData3->SQL, and AddPicture and DeleteCurrent reopen the list with
    // them.
    rsData3->SQL = Sql;
    WebDbTool->OpenSql(*rsData3);
    if (rsData3->RecordCount() > 0) {
        rsData3->First();
        ShowCurrent();
    }
}

void TfrAppPictures::Close()
{
    rsData3->Close();
    Image1->clear();
}

void TfrAppPictures::ShowCurrent()
{
    // There is nothing to show on a closed or empty list.
    if (!rsData3->Active() || rsData3->RecordCount() == 0) return;
    // tplj holds the picture's server path.
    const QImage img = FetchServerPicture(rsData3->FieldByName(u"tplj").AsString());
    if (img.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(img));
}

bool TfrAppPictures::AddPicture(const QString& Filter)
{
    const QString path = FileDialogs().OpenFile(Filter);
    if (path.isEmpty()) return false;
    // Only a file that decodes as a picture goes up as one.
    if (!IsPictureFile(path)) {
        ShowWarning(u"所选文件不是图片，不能上传"_s);
        return false;
    }
    // One sequence number names both the prepared temporary file and the server file.
    const QString number = GetSeqValue(u"aid"_s);
    const QString suffix = QFileInfo(path).suffix();
    // The server name keeps the picked file's own suffix with its dot, even though the uploaded
    // content is the prepared .jpg: "a.PNG" gives ".PNG", and a file without a suffix gives none.
    const QString ext = suffix.isEmpty() ? QString() : u"."_s + suffix;
    // The temporary folder and the prepared file are removed when dir goes out of scope at the end
    // of the function, which is after the upload call.
    QTemporaryDir dir;
    const QString upload = PreparePictureFile(path, dir.filePath(number + u".jpg"_s));
    const QString serverPath = AppPictureServerPath(AppCptpPath, ServerTime.date(), number, ext);
    // Next position: three listed pictures give 4, and a closed list gives 1.
    const int position = rsData3->Active() ? rsData3->RecordCount() + 1 : 1;
    rs->Close();
    rs->SQL = QStringList{AppInsertPictureSql(owner_, ownerId_, serverPath, position)};
    // The insert statement and the file go in one call, with the file placed at serverPath.
    WebDbTool->ExecSqlWithFiles(*rs, {upload}, {serverPath});
    ShowInfo(u"上传成功"_s);
    // The list is reloaded with the same statements so that the new picture appears.
    Open(owner_, ownerId_, rsData3->SQL);
    return true;
}

bool TfrAppPictures::DeleteCurrent()
{
    if (!rsData3->Active() || rsData3->RecordCount() == 0) return false;
    if (!AskYesNo(u"确实删除该图片?"_s)) return false;
    rs->Close();
    // The row's xh goes with its id so that the statements can renumber the later pictures.
    rs->SQL = AppDeletePictureSql(owner_, ownerId_, rsData3->FieldByName(u"id").AsString(),
                                  rsData3->FieldByName(u"xh").AsInteger());
    WebDbTool->ExecSql(*rs);
    Image1->clear();
    // Reopening shows the first picture again, not the neighbour of the deleted one.
    Open(owner_, ownerId_, rsData3->SQL);
    return true;
}
