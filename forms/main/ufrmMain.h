// The client's one main window: the group bar, the page control in which every function runs as a frame
// on its own page, the status bar, re-login, lock and exit, the notice and poll timers, the import-template
// menu, and the components other units borrow (xls, sd, openExcel, pgmain with NewTabSheet, ColumnMenuClick).
#pragma once

#include "forms/main/uCatalog.h"
#include "forms/main/uRefreshSession.h"
#include "forms/main/uTimer.h"
#include "platform/data/Query.h"
#include "platform/workbook/Workbook.h"

#include <QMainWindow>
#include <QTabWidget>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
namespace ui {
class DBGrid;
class GroupBar;
class GroupBarGroup;
class GroupBarItem;
}  // namespace ui

// A page of pgmain: holds exactly one frame, which fills it; Hint holds the frame's class name.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr);
    QString Hint;
    QString Caption() const;
    void SetCaption(const QString& caption);
    // The frame the page holds (its first child widget); nullptr for an empty page.
    QWidget* Frame() const;
    // Parents Frame to the page and makes it fill the page.
    void SetFrame(QWidget* frame);
};

// The page control: a close button on the active tab only, a tab menu button, tabs that can be dragged.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);

signals:
    void CloseClicked();    // the active tab's close button
    void TabsDblClicked();  // a double click on the tabs

protected:
    void tabInserted(int index) override;

private:
    void showCloseButtonOnActiveTab();
};

// A file dialog in the role of the window's save and open dialog components. Filter in the system's form
// "描述|*.A;*.B".
struct TFileDialog {
    enum Kind { Save, Open };
    Kind DialogKind = Save;
    QString Filter;
    QString DefaultExt;  // "*.xlsx"
    QString FileName;    // proposed before Execute, chosen after it
    // True when the user confirmed; FileName then holds the chosen file.
    bool Execute(QWidget* parent = nullptr);
    // Answers in place of the dialog (tests); empty: the real dialog.
    std::function<bool(TFileDialog&)> OnExecute;
};

// The frame of any catalogue class that is not built yet: says so plainly. Its page is identified by the
// class it stands for.
class TfrmNotBuilt : public QWidget {
    Q_OBJECT
public:
    TfrmNotBuilt(QWidget* owner, const QString& className, const QString& title);
    const QString TargetClass;
};

// The class a page is identified by: the frame's class name, or the class a placeholder stands for.
QString PageFrameClassName(const QWidget* frame);

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- components --------------------------------------------------------------------------------------
    QWidget* RzPanel1;
    QLabel* Image1;
    QLabel* lblRelogin;
    QLabel* lblLock;
    QLabel* lblClose;
    QSplitter* RzSplitter1;
    ui::GroupBar* main_bar;
    TPageControl* pgmain;
    QStatusBar* RzStatusBar1;
    QLabel* lblGsmc;
    QLabel* lblGsbm;
    QLabel* lblVersion;
    QPushButton* btnAbout;
    TTimer* Timer1;  // one-shot notice, 2 s after each session refresh
    TTimer* Timer2;  // server time and new-order poll
    QMenu* PopupMenu1;
    std::vector<QAction*> TemplateItems;  // N10, N37, N34, N40, N35, N38, N36, N39 in menu order
    workbook::Workbook xls;               // every Excel import loads its file here
    TFileDialog sd;                       // exports and template downloads
    TFileDialog openExcel;                // imports
    data::Query rs;                       // the window's own requests

    // ---- page model --------------------------------------------------------------------------------------
    // Activates the first page holding a control of that class (ignoring case); false when none does.
    bool FindPage(const QString& className);
    // A new last page of pgmain, made active.
    TTabSheet* NewTabSheet();
    // The opener template: activates the page of the class, or makes a page titled Title with the frame
    // (the registered class, else the not-built placeholder). Returns the page's frame. A frame whose set-up
    // throws takes its page with it; the error goes on to the caller.
    QWidget* OpenPage(const QString& className, const QString& title);
    void OpenHomePage();
    // The ordering page (also opened by the cart page).
    void Show_Dh_List();
    // An opener that no item invokes, by name ("Show_KcTjb"); false for an unknown name.
    bool RunOpener(const QString& name);
    // What a click on the catalogue item does.
    void ItemClick(const CatalogItem& item);
    // The bar's item of a catalogue caption (found also after renaming); nullptr when none.
    ui::GroupBarItem* BarItem(const QString& catalogCaption) const;

    // Closing pages: the close button refuses the home page; true when the page went.
    bool pgmainClose();
    void pgmainDblClick();

    // ---- commands ----------------------------------------------------------------------------------------
    void ModifyPassWord();
    void btnAboutClick();
    void lblReloginClick();
    void lblLockClick();
    void lblCloseClick();
    void SystemExit();
    void group_sysItems4Click();
    // One of the import-template items: proposes the file name, fetches the template into the chosen file.
    void DownloadTemplate(QAction* item);
    // Shows or hides the grid column of a column-menu item and stores the state in userdict.
    void ColumnMenuClick(QAction* item, ui::DBGrid* grid);

    // Prepares the window for the session the login has just filled. Raises the server client's error of
    // the rights request (the pages are freed by then).
    void RefreshSession();
    // Where maximising had no effect (no window manager, as on a virtual display) the window takes the
    // screen's available geometry, and the group bar its share of the new width. Run after the first show.
    void FillScreenIfNotMaximized();
    void Timer1Timer();
    void Timer2Timer();

    // ---- seams -------------------------------------------------------------------------------------------
    // Shows the login dialog (TfrmLogin) modally; Lock: cancel hidden, company and operator fixed. True for OK.
    std::function<bool(bool lock)> LoginDialog;
    // Shows the upgrade hint and ends the program (server version differs from the program's).
    std::function<void()> UpdateHint;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildGroupBar();
    void buildTemplateMenu();
    void placeLinks();
    void applyMenuState(const MenuState& state, bool withEnabling);

    std::vector<std::vector<ui::GroupBarItem*>> barItems_;  // parallel to the catalogue
    bool shown_ = false;
    std::function<QString(const QString&)> previousOpenFile_;
    std::function<QString(const QString&, const QString&)> previousSaveFile_;
};

extern TfrmMain* frmMain;

// Shows a notice (title, text) modally. The notices page registers its dialog here; until then a plain
// dialog shows it.
extern std::function<void(const QString& bt, const QString& nr)> ShowNoticeForm;
