// What the app catalogue pages share: the class tree's nodes, and the picture tab that lists the pictures of
// a small class or a package, shows one, adds (prepared and uploaded) and deletes them.
#pragma once

#include "masterdata/AppCatalogSql.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct AppClassNode {
    QString Id, Bm, Mc;
    int Level = -1;  // AppClassLevel; -1 no node
};
AppClassNode AppNodeOf(const QTreeWidgetItem* Item);
// A node "【code】name" carrying its class, under Parent (top level when null).
QTreeWidgetItem* AddAppNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Id, const QString& Bm,
                            const QString& Mc);
// Fills Tree from rows of dlid, dlbm, dlmc, zlid, zlbm, zlmc and (three levels) id, bm, mc: a node whenever the
// large or mid class differs from the previous row's and is not empty, a small class for every row with one.
// A two-level tree reads the mid class from id, bm, mc.
void FillAppClassTree(QTreeWidget& Tree, data::DataSet& Rows, bool ThreeLevels);
// Opens Sql in Query (closed again afterwards) and fills Tree from it.
void LoadAppClassTree(data::Query& Query, QTreeWidget& Tree, const QString& Sql, bool ThreeLevels);

class TfrAppPictures : public QWidget {
    Q_OBJECT
public:
    explicit TfrAppPictures(QWidget* parent = nullptr);

    // Opens the pictures of the owner with the statements Sql (the picture list first; further blocks stay with
    // the server client for SelectResult) and shows the first one.
    void Open(AppPictureOwner Owner, const QString& OwnerId, const QStringList& Sql);
    bool IsOpen() const { return rsData3->Active(); }
    void Close();
    // The current row's picture; a picture that cannot be fetched or read leaves the image empty.
    void ShowCurrent();
    // Asks for a file (Filter for the open dialog), refuses one that is no picture, takes the number of its
    // server name from "aid", prepares a .jpg and uploads it as the next position. True when uploaded.
    bool AddPicture(const QString& Filter);
    // The current picture after "确实删除该图片?"; the later ones move up.
    bool DeleteCurrent();

    ui::DBGrid* DBGridEh1;
    QLabel* Image1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    data::Query* rsData3;
    data::Query* rs;

private:
    AppPictureOwner owner_ = AppPictureOwner::SmallClass;
    QString ownerId_;
};
