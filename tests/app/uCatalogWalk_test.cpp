// The catalogue walk: for each kind of demo company, log in, click every item the group bar shows and run
// every opener of the table of openers, with every class registered as the program registers it.
// Nothing may throw or show an error box; the items that still open the not-built placeholder are printed.
// A second walk paints every built page of the head office and the outside warehouse with its demo rows into
// <build>/tests/app/screenshots (or VAMORU_SCREENSHOTS).
#include "app/uAllFrames.h"
#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/main/uCatalog.h"
#include "forms/main/ufrmMain.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupBar.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxcTjb.h"
#include "reports/ufrmWkJxc.h"
#include "reports/ufrmWkJxc_cw.h"
#include "reports/ufrmWkKcmxCx.h"
#include "server/uWebDbTool.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/QtApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Records every box of the walk; questions are answered No, so that nothing is deleted or sent.
class WalkBoxes : public ui::MessageBackend {
public:
    WalkBoxes() : previous_(ui::SetMessageBackend(this)) {}
    ~WalkBoxes() override { ui::SetMessageBackend(previous_); }
    WalkBoxes(const WalkBoxes&) = delete;
    WalkBoxes& operator=(const WalkBoxes&) = delete;

    bool showMessage(ui::MessageKind kind, const QString&, const QString& text) override
    {
        boxes.push_back({kind, text});
        return false;
    }
    std::vector<std::pair<ui::MessageKind, QString>> boxes;

private:
    ui::MessageBackend* previous_;
};

// Closes whatever modal window an item opens, as a user dismissing it would.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // done() closes an editor whose close question the walk would answer No.
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->done(QDialog::Rejected);
                else
                    w->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

struct Login {
    const char* company;
    const char* op;
    const char* password;
    const char* kind;
};

const Login kLogins[] = {
    {"0", "999", "admin888", "head office"},
    {"WK01", "999", "wk2026", "outside warehouse"},
    {"JXS01", "999", "jxs1001", "dealer"},
    {"JXS02", "999", "jxs2002", "sub-dealer"},
};

void closeAllButHome(TfrmMain& w)
{
    for (int i = w.pgmain->PageCount() - 1; i >= 0; --i) {
        TTabSheet* page = w.pgmain->Pages(i);
        if (PageFrameClassName(page->Frame()).compare(QLatin1String("TfrmMyHomePage"), Qt::CaseInsensitive) != 0)
            delete page;
    }
}

class CatalogWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureQtApp();
        RegisterAllFrames();  // what the program registers at start-up
    }
};

}  // namespace

TEST_F(CatalogWalk, EveryVisibleItemOpensForEachKindOfDemoCompany)
{
    testsupport::CentraldInstance server;
    QTemporaryDir work;
    TWebDbTool::SetWorkingFolder(work.path());
    QMap<QString, QStringList> placeholders;  // "group / item (class)" -> the logins that reach it
    const auto& catalog = FunctionCatalog();

    for (const Login& login : kLogins) {
        SCOPED_TRACE(login.company);
        ASSERT_EQ(testsupport::LoginAs(server, login.company, login.op, login.password), QString());
        ServerVersion.clear();  // no upgrade hint
        WalkBoxes boxes;
        ModalCloser closer;
        TfrmMain w;
        w.RefreshSession();
        const QString who = QStringLiteral("%1 %2").arg(QLatin1String(login.kind), QLatin1String(login.company));
        int clicked = 0;

        // Every box of one step must be harmless; an error box is a failure of that item.
        const auto step = [&](const QString& what, const std::function<void()>& run) {
            boxes.boxes.clear();
            try {
                run();
            } catch (const std::exception& e) {
                ADD_FAILURE() << who.toStdString() << ": " << what.toStdString() << " threw " << e.what();
            }
            QApplication::processEvents();
            for (const auto& [kind, text] : boxes.boxes)
                if (kind == ui::MessageKind::Error)
                    ADD_FAILURE() << who.toStdString() << ": " << what.toStdString() << " showed the error "
                                  << text.toStdString();
            w.PopupMenu1->hide();
            closeAllButHome(w);
        };

        for (size_t gi = 0; gi < catalog.size(); ++gi) {
            ui::GroupBarGroup* group = w.main_bar->Group(static_cast<int>(gi));
            ASSERT_EQ(group->ItemCount(), static_cast<int>(catalog[gi].Items.size()));
            if (!group->Visible() || !group->Enabled())
                continue;
            for (size_t ii = 0; ii < catalog[gi].Items.size(); ++ii) {
                const CatalogItem& item = catalog[gi].Items[ii];
                ui::GroupBarItem* bar = group->Item(static_cast<int>(ii));
                if (!bar->Visible() || item.Action == ItemAction::Exit)
                    continue;
                const QString what = catalog[gi].Caption + QStringLiteral(" / ") + item.Caption;
                bool placeholder = false;
                step(what, [&] {
                    bar->click();  // the bar's own handler: an exception becomes an error box
                    if (item.Action == ItemAction::Page) {
                        TTabSheet* page = w.pgmain->ActivePage();
                        placeholder = page && FrameClassName(page->Frame()) == QLatin1String("TfrmNotBuilt");
                    } else if (item.Action == ItemAction::ModalForm) {
                        placeholder = item.ClassName != QLatin1String("TfrmModiPassword") &&
                                      !IsModalFormRegistered(item.ClassName);
                    }
                });
                ++clicked;
                if (placeholder)
                    placeholders[what + QStringLiteral(" (") + item.ClassName + u')'] << QLatin1String(login.company);
            }
        }
        EXPECT_GT(clicked, 0) << "no item visible";

        for (const CatalogOpener& opener : UnlistedOpeners()) {
            bool placeholder = false;
            step(opener.Name, [&] {
                ASSERT_TRUE(w.RunOpener(opener.Name));
                if (!opener.Modal) {
                    TTabSheet* page = w.pgmain->ActivePage();
                    placeholder = page && FrameClassName(page->Frame()) == QLatin1String("TfrmNotBuilt");
                } else {
                    placeholder = !IsModalFormRegistered(opener.ClassName);
                }
            });
            if (placeholder)
                placeholders[QStringLiteral("opener ") + opener.Name + QStringLiteral(" (") + opener.ClassName + u')']
                    << QLatin1String(login.company);
        }
        std::cout << who.toStdString() << ": " << clicked << " items clicked\n";
    }

    std::cout << "Still opening the placeholder (" << placeholders.size() << "):\n";
    for (auto it = placeholders.cbegin(); it != placeholders.cend(); ++it)
        std::cout << "  " << it.key().toStdString() << "  [" << it.value().join(u',').toStdString() << "]\n";
    std::cout.flush();
    ResetSession();
    TWebDbTool::SetWorkingFolder({});
}

namespace {

// The rows the page shows: those of its visible grids, or the entries below the roots of its trees where
// a tree is all the page has.
int ShownRows(const QWidget& page)
{
    int rows = 0;
    bool grids = false;
    for (const ui::DBGrid* grid : page.findChildren<ui::DBGrid*>())
        if (grid->isVisibleTo(&page) && grid->model()) {
            grids = true;
            rows += grid->model()->rowCount();
        }
    if (grids) return rows;
    for (const QTreeWidget* tree : page.findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->topLevelItemCount(); ++i) rows += tree->topLevelItem(i)->childCount();
    return rows;
}

// Pages that show no rows for these two logins until the user picks more than the top of a tree: the
// demo gives the head office and WK01 one warehouse each (no transfer); WK01 has no sub-dealers and no service packages of its own. The document reports over
// receipts, return requests, transfers and shipments addressed to these two logins stay empty: such demo
// documents would move the demo stock the other tests read (the report tests bring their own); the head
// office places no orders; the back-office shipment and receipt queries need a dealer picked; return requests are addressed to the head office only, so WK01's sales-side list of them
// is empty; neither login holds consignment stock, so neither has consumption vouchers or lines (JXS02's
// demo rows fill them); a cart is emptied by the server an hour after its last add, so no demo cart lasts;
// the two fee-sheet reports need a sheet picked, and the head office files no fee sheets of its own.
const QStringList kOpensWithoutRows{QStringLiteral("TfrmDbdList"),
                                    QStringLiteral("TfrmKh"),        QStringLiteral("TfrmAppFwb"),
                                    QStringLiteral("TfrmDbdMxb"),    QStringLiteral("TfrmCgddMxb"),
                                    QStringLiteral("TfrmCgthMxb"),   QStringLiteral("TfrmXsthMxb"),
                                    QStringLiteral("TfrmShmxb"),     QStringLiteral("TfrmGysFhmxb"),
                                    QStringLiteral("TfrmShTjb"),     QStringLiteral("TfrmWkDhMxb"),
                                    QStringLiteral("TfrmJxsFhmxb"),  QStringLiteral("TfrmJxsShmxb"),
                                    QStringLiteral("TfrmXsThsqdList"), QStringLiteral("TfrmJckcXHList"),
                                    QStringLiteral("TfrmDXXHmxb"),     QStringLiteral("TfrmGwc"),
                                    QStringLiteral("TfrmFyjscx1"),     QStringLiteral("TfrmFyjsCx2"),
                                    QStringLiteral("TfrmFyjs"),
                                    // Head-office shipments and transfer-outs would move the demo stock of 0 and WK01.
                                    QStringLiteral("Tfrmzcfhd_shqr"), QStringLiteral("TfrmDhdList")};

// Pages whose query needs a choice no default makes (an outside warehouse, the inspection reports' batch):
// a user makes it before pressing 查询, so the walk does not press it for them.
const QStringList kQueryAfterAChoice{QStringLiteral("TfrmZjbg_cx"), QStringLiteral("TfrmWkFhdGl")};

void SelectValue(QComboBox& box, int value)
{
    int i = box.findData(QString::number(value));
    if (i < 0) i = box.findData(QString::number(value).rightJustified(2, u'0'));
    box.setCurrentIndex(i);
}

// The back-office stock pages ask for a company first (and a cut-off or a span of months): the walk picks
// the demo company with two years of movements, the dealer JXS41 or the outside warehouse WK04, and the
// product (the dealer's ledger) or months a user would, before pressing 查询.
void Pick(TRzButtonEdit& edit, const QString& id, const QString& name)
{
    edit.SetSID(id);
    edit.SetMC(name);
}

void PickWhatTheStockPagesAskFor(QWidget& page)
{
    const QString dealer = QStringLiteral("410"), dealerName = QStringLiteral("苏州骨科医疗器械有限公司");
    const QString warehouse = QStringLiteral("130"), warehouseName = QStringLiteral("西南外库");
    const QDate today = ServerTime.date(), twoYearsBack = today.addMonths(-24);
    if (auto* p = qobject_cast<TfrmJxsJxcTjb*>(&page)) Pick(*p->edtKh, dealer, dealerName);
    if (auto* p = qobject_cast<TfrmJxsJxcMxb*>(&page)) {
        Pick(*p->edtKh, dealer, dealerName);
        Pick(*p->edtCp, QStringLiteral("S1001"), QStringLiteral("脊柱椎弓根螺钉"));
    }
    if (auto* p = qobject_cast<TfrmWkJxc*>(&page)) Pick(*p->edtKh, warehouse, warehouseName);
    if (auto* p = qobject_cast<TfrmWkKcmxCx*>(&page)) {
        Pick(*p->edtKh, warehouse, warehouseName);
        SelectValue(*p->edtnd, today.year());
        SelectValue(*p->edtyf, today.month());
    }
    if (auto* p = qobject_cast<TfrmWkJxc_cw*>(&page)) {
        Pick(*p->edtKh, warehouse, warehouseName);
        SelectValue(*p->edtnd1, twoYearsBack.year());
        SelectValue(*p->edtyf1, twoYearsBack.month());
        SelectValue(*p->edtnd2, today.year());
        SelectValue(*p->edtyf2, today.month());
    }
}

// What a user does on a page that opens empty: chooses the top of its category tree, then presses 查询.
void ShowRowsAsAUserWould(QWidget& page)
{
    if (ShownRows(page) > 0) return;
    for (QTreeWidget* tree : page.findChildren<QTreeWidget*>())
        if (tree->isVisibleTo(&page) && tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
    QApplication::processEvents();
    if (ShownRows(page) > 0) return;
    for (QAbstractButton* button : page.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&page) && button->text() == QStringLiteral("查询")) {
            button->click();
            break;
        }
    QApplication::processEvents();
}

}  // namespace

TEST_F(CatalogWalk, BuiltPagesShowDemoRowsForTheHeadOfficeAndTheOutsideWarehouse)
{
    testsupport::CentraldInstance server;
    QTemporaryDir work;
    TWebDbTool::SetWorkingFolder(work.path());
    QString dir = qEnvironmentVariable("VAMORU_SCREENSHOTS");
    if (dir.isEmpty()) dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const auto& catalog = FunctionCatalog();

    for (const Login& login : {kLogins[0], kLogins[1]}) {
        SCOPED_TRACE(login.company);
        ASSERT_EQ(testsupport::LoginAs(server, login.company, login.op, login.password), QString());
        ServerVersion.clear();
        WalkBoxes boxes;
        ModalCloser closer;
        TfrmMain w;
        w.RefreshSession();
        w.show();
        QApplication::processEvents();
        w.resize(1280, 800);  // the size of the demo's virtual display
        QStringList shot;
        for (size_t gi = 0; gi < catalog.size(); ++gi) {
            ui::GroupBarGroup* group = w.main_bar->Group(static_cast<int>(gi));
            if (!group->Visible() || !group->Enabled()) continue;
            for (size_t ii = 0; ii < catalog[gi].Items.size(); ++ii) {
                const CatalogItem& item = catalog[gi].Items[ii];
                ui::GroupBarItem* bar = group->Item(static_cast<int>(ii));
                if (!bar->Visible() || item.Action != ItemAction::Page) continue;
                bar->click();
                QApplication::processEvents();
                TTabSheet* page = w.pgmain->ActivePage();
                if (page && page->Frame() && FrameClassName(page->Frame()) != QLatin1String("TfrmNotBuilt")) {
                    const QString what = catalog[gi].Caption + QStringLiteral(" / ") + item.Caption;
                    const bool choiceFirst = kQueryAfterAChoice.contains(item.ClassName);
                    PickWhatTheStockPagesAskFor(*page->Frame());
                    if (!choiceFirst) ShowRowsAsAUserWould(*page->Frame());
                    if (!choiceFirst && !kOpensWithoutRows.contains(item.ClassName)) {
                        EXPECT_GT(ShownRows(*page->Frame()), 0) << what.toStdString() << " shows no rows";
                    }
                    const QImage img = w.grab().toImage();
                    EXPECT_EQ(img.size(), QSize(1280, 800)) << what.toStdString();
                    const QString file = QStringLiteral("%1/%2_%3.png").arg(dir, QLatin1String(login.company), item.ClassName);
                    EXPECT_TRUE(img.save(file)) << file.toStdString();
                    shot << item.ClassName;
                }
                w.PopupMenu1->hide();
                closeAllButHome(w);
            }
        }
        EXPECT_FALSE(shot.isEmpty());
        std::cout << login.kind << ": " << shot.join(u' ').toStdString() << "\n";
        for (const auto& [kind, text] : boxes.boxes)
            EXPECT_NE(kind, ui::MessageKind::Error) << text.toStdString();
    }
    ResetSession();
    TWebDbTool::SetWorkingFolder({});
}
