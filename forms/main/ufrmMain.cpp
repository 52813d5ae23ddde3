/*
 * Builds and runs the main window: a header with relogin, lock and exit links, a group bar filled
 * from the function catalogue, a closable tab control of pages and a status bar. A bar click is
 * mapped back to its catalogue item by position, which then opens a page, a modal form or the
 * template menu, or closes the window. RefreshSession runs on first show and after a relogin. It
 * reloads the rights lists from the server, recomputes the menu state and arms the notice and poll
 * timers. The constructor installs the window's own file dialogs into the shared hooks, and the
 * destructor puts the previous ones back.
 */
#include "forms/main/ufrmMain.h"

#include "app/login/ufrmLogin.h"
#include "app/login/ufrmUpdateHint.h"
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/uColumnDict.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/main/ufrmMyHomePage.h"
#include "platform/os/FileVersion.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TfrmMain* frmMain = nullptr;

namespace {

// Default notice display: a bold, enlarged title above read-only text in a modal dialog, reached
// through the replaceable ShowNoticeForm.
void showPlainNotice(const QString& bt, const QString& nr)
{
    QDialog dialog;
    dialog.setWindowTitle(Settings().ProductTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(bt, &dialog);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* memo = new QPlainTextEdit(nr, &dialog);
    memo->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(title);
    layout->addWidget(memo, 1);
    layout->addWidget(buttons);
    dialog.resize(520, 360);
    dialog.exec();
}

// Handlers run from the event loop: a failure shows its message and the window stays usable.
template <class F>
void reportErrors(F&& f)
{
    // Only std::exception and its subclasses are caught and shown; anything else propagates.
    try {
        f();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

QString notBuiltText(const QString& title, const QString& className)
{
    return QStringLiteral("“%1”功能尚未实现（%2）。").arg(title, className);
}

struct TemplateEntry {
    const char* name;
    const char16_t* caption;
    const char16_t* serverFile;
    const char16_t* proposed;  // nullptr: the caption up to "板" + ".xlsx"
};

// DownloadTemplate looks entries up by name, so each name must be unique; several entries fetch
// the same server file under different proposed names.
const TemplateEntry kTemplates[] = {
    {"N10", u"库存期初导入模板(条码+数量)", u"库存期初导入模板.xlsx", nullptr},
    {"N37", u"库存期初导入模板(产品编码+批号+数量)", u"导入格式.xlsx", nullptr},
    {"N34", u"收货单导入模板", u"导入格式.xlsx", nullptr},
    {"N40", u"收货单导入模板(条码)", u"库存期初导入模板.xlsx", u"收货单导入模板(条码).xlsx"},
    {"N35", u"发货单导入模板", u"导入格式.xlsx", nullptr},
    {"N38", u"发货单导入模板(条码)", u"库存期初导入模板.xlsx", u"发货单导入模板(条码).xlsx"},
    {"N36", u"订单导入模板", u"订单导入表.xlsx", nullptr},
    {"N39", u"盘点单导入模板(条码)", u"盘点单导入模板(条码).xlsx", u"盘点单导入模板(条码).xlsx"},
};

QString qtFilter(const QString& filter)
{
    // "EXCEL文件|*.XLSX;*.XLS" -> "EXCEL文件 (*.XLSX *.XLS *.xlsx *.xls)"
    const QString description = filter.section(u'|', 0, 0);
    // Lower-case variants are appended only when absent, so a pattern already in lower case is not
    // doubled. A filter without "|" gives an empty pattern list.
    QStringList patterns = filter.section(u'|', 1).split(u';', Qt::SkipEmptyParts);
    const QStringList given = patterns;
    for (const QString& p : given)
        if (!patterns.contains(p.toLower()))
            patterns << p.toLower();
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

}  // namespace

// Timer1Timer shows the newest notice through this; setting it to null suppresses the notice.
std::function<void(const QString& bt, const QString& nr)> ShowNoticeForm = showPlainNotice;

// ---- pages -------------------------------------------------------------------------------------------------

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent)
{
    // No margins: the frame that SetFrame adds to this layout fills the whole page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

static QTabWidget* tabsOf(const QWidget* w)
{
    // Walks up the parents, because QTabWidget keeps its pages in an internal stacked widget, so
    // the tab widget is not the direct parent.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p))
            return tabs;
    return nullptr;
}

QString TTabSheet::Caption() const
{
    const QTabWidget* tabs = tabsOf(this);
    // Empty while the sheet is outside any tab widget.
    return tabs ? tabs->tabText(tabs->indexOf(const_cast<TTabSheet*>(this))) : QString();
}

void TTabSheet::SetCaption(const QString& caption)
{
    if (QTabWidget* tabs = tabsOf(this))
        tabs->setTabText(tabs->indexOf(this), caption);
}

QWidget* TTabSheet::Frame() const
{
    // The first direct child widget counts as the frame; the layout is not a widget, so it is not
    // counted.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? nullptr : children.first();
}

void TTabSheet::SetFrame(QWidget* frame)
{
    // Reparents the frame into the sheet and adds it to the page's layout.
    frame->setParent(this);
    layout()->addWidget(frame);
    frame->show();
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabsClosable(true);
    setMovable(true);
    setDocumentMode(true);
    auto* menuButton = new QToolButton(this);
    menuButton->setArrowType(Qt::DownArrow);
    menuButton->setAutoRaise(true);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton);
    menuButton->setMenu(menu);
    // Rebuilt each time it opens, so the list matches the current titles, order and active tab;
    // choosing an entry activates that tab.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        for (int i = 0; i < count(); ++i) {
            QAction* a = menu->addAction(tabText(i));
            a->setCheckable(true);
            a->setChecked(i == currentIndex());
            connect(a, &QAction::triggered, this, [this, i] { setCurrentIndex(i); });
        }
    });
    setCornerWidget(menuButton, Qt::TopRightCorner);
    // Only the active tab shows its close button; this is reapplied when the current tab changes,
    // a tab moves or a tab is inserted.
    connect(this, &QTabWidget::currentChanged, this, [this] { showCloseButtonOnActiveTab(); });
    connect(tabBar(), &QTabBar::tabMoved, this, [this] { showCloseButtonOnActiveTab(); });
    // Requests for other tabs are ignored, since CloseClicked carries no index and the window
    // closes the active page.
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (index == currentIndex())
            emit CloseClicked();
    });
    connect(this, &QTabWidget::tabBarDoubleClicked, this, [this] { emit TabsDblClicked(); });
}

TTabSheet* TPageControl::Pages(int index) const
{
    return qobject_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    setCurrentWidget(page);
}

void TPageControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    showCloseButtonOnActiveTab();
}

void TPageControl::showCloseButtonOnActiveTab()
{
    for (int i = 0; i < count(); ++i)
        if (QWidget* button = tabBar()->tabButton(i, QTabBar::RightSide))
            button->setVisible(i == currentIndex());
}

bool TFileDialog::Execute(QWidget* parent)
{
    // A set OnExecute replaces the native dialog entirely, including the default-extension step
    // below.
    if (OnExecute)
        return OnExecute(*this);
    const QString filter = qtFilter(Filter);
    const QString chosen = DialogKind == Save ? QFileDialog::getSaveFileName(parent, QString(), FileName, filter)
                                              : QFileDialog::getOpenFileName(parent, QString(), FileName, filter);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    // "*.xlsx" becomes ".xlsx", appended only when saving a name without a suffix: "report"
    // becomes "report.xlsx", while "report.xls" is kept.
    const QString ext = QString(DefaultExt).remove(u'*');
    if (DialogKind == Save && !ext.isEmpty() && QFileInfo(FileName).suffix().isEmpty())
        FileName += ext;
    return true;
}

// Shown when no frame is registered for a class; TargetClass keeps the requested name, so FindPage
// and the page hint treat it as that class.
TfrmNotBuilt::TfrmNotBuilt(QWidget* owner, const QString& className, const QString& title)
    : QWidget(owner), TargetClass(className)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(notBuiltText(title, className), this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

QString PageFrameClassName(const QWidget* frame)
{
    if (auto* placeholder = qobject_cast<const TfrmNotBuilt*>(frame))
        return placeholder->TargetClass;
    return FrameClassName(frame);
}

// ---- the window --------------------------------------------------------------------------------------------

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    // Set before anything else is built, so everything later in this constructor already reaches
    // the window through frmMain.
    frmMain = this;
    setWindowTitle(Settings().ProductTitle);
    setFont(QFont(QStringLiteral("微软雅黑"), 10));
    setWindowState(Qt::WindowMaximized);
    buildLayout();
    buildGroupBar();
    buildTemplateMenu();

    // Timer1 is created disabled: RefreshSession enables it and its handler disables it again.
    // Timer2 runs from construction, and its handler returns while the query tools are missing.
    Timer1 = new TTimer(this);
    Timer1->SetInterval(kNoticeDelayMs);
    Timer1->OnTimer = [this] { reportErrors([this] { Timer1Timer(); }); };
    Timer2 = new TTimer(this);
    Timer2->SetInterval(kPollMs);
    Timer2->SetEnabled(true);
    Timer2->OnTimer = [this] { reportErrors([this] { Timer2Timer(); }); };

    sd.DialogKind = TFileDialog::Save;
    sd.DefaultExt = QStringLiteral("*.xlsx");
    sd.Filter = QStringLiteral("EXCEL文件|*.XLSX");
    openExcel.DialogKind = TFileDialog::Open;
    openExcel.Filter = QStringLiteral("Excel文件|*.XLSX;*.XLS");
    rs.Name = QStringLiteral("rs");

    // Grid exports take their save name from sd; an empty string means the dialog was cancelled.
    SetSaveFileNameProvider([this](const QString& defaultName, const QString&) {
        sd.FileName = defaultName;
        return sd.Execute(this) ? sd.FileName : QString();
    });
    // The document editors' imports and report downloads go through the window's own dialogs.
    previousOpenFile_ = FileDialogs().OpenFile;
    previousSaveFile_ = FileDialogs().SaveFile;
    FileDialogs().OpenFile = [this](const QString& filter) {
        openExcel.Filter = filter;
        // The last name is cleared, so every import starts with an empty file name.
        openExcel.FileName.clear();
        return openExcel.Execute(this) ? openExcel.FileName : QString();
    };
    FileDialogs().SaveFile = [this](const QString& proposedName, const QString& filter) {
        // The caller's filter is used for this one dialog only; sd gets its own filter back
        // afterwards for the other callers.
        const QString keptFilter = sd.Filter;
        sd.Filter = filter;
        sd.FileName = proposedName;
        const bool chosen = sd.Execute(this);
        sd.Filter = keptFilter;
        return chosen ? sd.FileName : QString();
    };
    ColumnMenuHandler = [this](QAction* item, ui::DBGrid* grid) {
        reportErrors([&] { ColumnMenuClick(item, grid); });
    };
    // Returns whether the login was accepted; the lock link uses lock mode.
    LoginDialog = [](bool lock) {
        TfrmLogin login;
        if (lock)
            login.SetLockMode();
        return login.exec() == QDialog::Accepted;
    };
    // The hook, when set, takes over entirely. Otherwise the hint is shown modally and the quit is
    // queued, so the application ends once the event loop resumes.
    UpdateHint = [] {
        if (TWebDbTool::UpgradeHintHook) {
            TWebDbTool::UpgradeHintHook();  // the start-up's: the hint, then the end of the program
            return;
        }
        TfrmUpdateHint hint;
        hint.raise();
        hint.exec();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };

    OpenHomePage();  // FormCreate
}

TfrmMain::~TfrmMain()
{
    // The global hooks capture this window, so they are cleared or restored before it goes away.
    ColumnMenuHandler = nullptr;
    SetSaveFileNameProvider(nullptr);
    FileDialogs().OpenFile = previousOpenFile_;
    FileDialogs().SaveFile = previousSaveFile_;
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::buildLayout()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    RzPanel1 = new QWidget(central);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    // The header has a fixed height, and its links are placed absolutely by placeLinks on every
    // resize.
    RzPanel1->setFixedHeight(65);
    RzPanel1->setAttribute(Qt::WA_StyledBackground);
    RzPanel1->setStyleSheet(QStringLiteral("#RzPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                           " stop:0 #2f6fb5, stop:1 #1d4f8c); }"));
    Image1 = new QLabel(Settings().ProductTitle, RzPanel1);
    Image1->setStyleSheet(QStringLiteral("color: white; font-size: 22px; font-weight: bold;"));
    Image1->move(18, 14);
    Image1->adjustSize();
    auto makeLink = [this](const QString& text) {
        auto* label = new QLabel(text, RzPanel1);
        label->setStyleSheet(QStringLiteral("color: white; text-decoration: underline;"));
        label->setCursor(Qt::PointingHandCursor);
        label->adjustSize();
        // QLabel has no click signal, so clicks on the links are handled in eventFilter.
        label->installEventFilter(this);
        return label;
    };
    lblRelogin = makeLink(QStringLiteral("重新登录"));
    lblLock = makeLink(QStringLiteral("锁定"));
    lblClose = makeLink(QStringLiteral("退出系统"));
    layout->addWidget(RzPanel1);

    RzSplitter1 = new QSplitter(Qt::Horizontal, central);
    main_bar = new ui::GroupBar(RzSplitter1);
    main_bar->setMinimumWidth(120);
    pgmain = new TPageControl(RzSplitter1);
    RzSplitter1->addWidget(main_bar);
    RzSplitter1->addWidget(pgmain);
    RzSplitter1->setStretchFactor(1, 1);
    // Initial split only; the first show recomputes it from the window width.
    RzSplitter1->setSizes({177, 1000});
    layout->addWidget(RzSplitter1, 1);
    setCentralWidget(central);
    connect(pgmain, &TPageControl::CloseClicked, this, [this] { pgmainClose(); });
    connect(pgmain, &TPageControl::TabsDblClicked, this, [this] { pgmainDblClick(); });

    RzStatusBar1 = new QStatusBar(this);
    lblGsmc = new QLabel(RzStatusBar1);
    lblGsbm = new QLabel(RzStatusBar1);
    lblVersion = new QLabel(RzStatusBar1);
    for (QLabel* pane : {lblGsmc, lblGsbm, lblVersion}) {
        pane->setMinimumWidth(160);
        pane->setFrameShape(QFrame::StyledPanel);
        RzStatusBar1->addWidget(pane);
    }
    btnAbout = new QPushButton(QStringLiteral("关于"), RzStatusBar1);
    btnAbout->setFlat(true);
    // Hidden until RefreshSession decides from the session facts.
    btnAbout->setVisible(false);
    RzStatusBar1->addPermanentWidget(btnAbout);
    setStatusBar(RzStatusBar1);
    connect(btnAbout, &QPushButton::clicked, this, [this] { reportErrors([this] { btnAboutClick(); }); });
}

void TfrmMain::buildGroupBar()
{
    for (const CatalogGroup& group : FunctionCatalog()) {
        // barItems_ mirrors the catalogue group by group and item by item; the click handler,
        // BarItem and applyMenuState all rely on these indices matching.
        ui::GroupBarGroup* g = main_bar->AddGroup(group.Name, group.Caption);
        std::vector<ui::GroupBarItem*> items;
        for (const CatalogItem& item : group.Items) {
            ui::GroupBarItem* it = g->AddItem(item.Caption, item.Hint);
            it->SetVisible(item.DesignVisible());
            items.push_back(it);
        }
        barItems_.push_back(std::move(items));
    }
    connect(main_bar, &ui::GroupBar::ItemClicked, this, [this](ui::GroupBarGroup*, ui::GroupBarItem* clicked) {
        const auto& catalog = FunctionCatalog();
        // The clicked widget is found by a linear search and mapped back to its catalogue item
        // through the shared indices.
        for (size_t gi = 0; gi < barItems_.size(); ++gi)
            for (size_t ii = 0; ii < barItems_[gi].size(); ++ii)
                if (barItems_[gi][ii] == clicked) {
                    const CatalogItem& item = catalog[gi].Items[ii];
                    reportErrors([&] { ItemClick(item); });
                    return;
                }
    });
}

void TfrmMain::buildTemplateMenu()
{
    PopupMenu1 = new QMenu(this);
    for (const TemplateEntry& t : kTemplates) {
        // The object name carries the template code, which DownloadTemplate uses to find the
        // entry.
        QAction* a = PopupMenu1->addAction(QString::fromUtf16(t.caption));
        a->setObjectName(QString::fromLatin1(t.name));
        connect(a, &QAction::triggered, this, [this, a] { reportErrors([&] { DownloadTemplate(a); }); });
        TemplateItems.push_back(a);
    }
}

void TfrmMain::placeLinks()
{
    const int w = width();
    // Offsets from the right edge keep the links at the top right: in a 1200-pixel-wide window
    // they sit at x = 998, 1070 and 1118.
    lblRelogin->move(w - 202, 24);
    lblLock->move(w - 130, 24);
    lblClose->move(w - 82, 24);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on button release and consumes the event; other events and watched objects go to the
    // base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblRelogin) {
            lblReloginClick();
            return true;
        }
        if (watched == lblLock) {
            lblLockClick();
            return true;
        }
        if (watched == lblClose) {
            lblCloseClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first-show work runs once; later show events skip it.
    if (shown_)
        return;
    shown_ = true;  // FormShow
    // The bar gets 13% of the width but at least 177 pixels: 1920 gives 249, while 1024 gives 133,
    // which is raised to 177.
    const int barWidth = std::max(177, width() * 13 / 100);
    RzSplitter1->setSizes({barWidth, std::max(1, RzSplitter1->width() - barWidth)});
    // A window manager maximises on mapping; what it has not done by the next turn of the loop it never does.
    QTimer::singleShot(0, this, [this] { FillScreenIfNotMaximized(); });
    reportErrors([this] { RefreshSession(); });
}

void TfrmMain::FillScreenIfNotMaximized()
{
    QScreen* s = screen();
    // Acts only when the window claims to be maximised, is not minimised or full screen, and its
    // frame is smaller than the screen's available area.
    if (!s || !(windowState() & Qt::WindowMaximized) || isMinimized() || isFullScreen())
        return;
    const QRect available = s->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.width() >= available.width() && frame.height() >= available.height())
        return;
    // The available area is shrunk by the frame's margin on each side, so that the outer frame,
    // not the client area, fills it.
    setGeometry(available.adjusted(geometry().left() - frame.left(), geometry().top() - frame.top(),
                                   geometry().right() - frame.right(), geometry().bottom() - frame.bottom()));
    const int barWidth = std::max(177, available.width() * 13 / 100);
    RzSplitter1->setSizes({barWidth, std::max(1, available.width() - barWidth)});
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeLinks();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Every close path (the exit link, the Exit item, the title bar) asks here. Answering no keeps
    // the window, and pickers are freed only when the close goes ahead.
    if (!AskYesNo(QStringLiteral("是否确认退出系统？"))) {
        event->ignore();
        return;
    }
    FreePickers();
    event->accept();
}

// ---- page model --------------------------------------------------------------------------------------------

bool TfrmMain::FindPage(const QString& className)
{
    // Matches every direct child widget of each page by class name, ignoring case, and activates
    // the first page that matches. Without a match it returns false and leaves the active page
    // unchanged.
    for (int i = 0; i < pgmain->PageCount(); ++i) {
        TTabSheet* page = pgmain->Pages(i);
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (PageFrameClassName(child).compare(className, Qt::CaseInsensitive) == 0) {
                pgmain->SetActivePage(page);
                return true;
            }
    }
    return false;
}

TTabSheet* TfrmMain::NewTabSheet()
{
    auto* sheet = new TTabSheet(pgmain);
    // Added with an empty title and made active; callers set the caption.
    pgmain->addTab(sheet, QString());
    pgmain->SetActivePage(sheet);
    return sheet;
}

QWidget* TfrmMain::OpenPage(const QString& className, const QString& title)
{
    // An open page of the class is activated and its frame returned, so no second page of a class
    // is created.
    if (FindPage(className))
        return pgmain->ActivePage()->Frame();
    TTabSheet* sheet = NewTabSheet();
    QWidget* frame = nullptr;
    try {
        // If the frame constructor throws, the new tab is deleted and the error rethrown to the
        // caller's reportErrors.
        frame = CreateRegisteredFrame(className, sheet);
    } catch (...) {
        delete sheet;  // no empty page is left behind
        throw;
    }
    // An unregistered class still opens a page, with a placeholder frame under the intended title.
    if (!frame)
        frame = new TfrmNotBuilt(sheet, className, title);
    sheet->SetFrame(frame);
    sheet->SetCaption(title);
    // The hint holds the class name, the placeholder's target included.
    sheet->Hint = PageFrameClassName(frame);
    return frame;
}

void TfrmMain::OpenHomePage()
{
    // At most one home page exists; an open one is activated.
    if (FindPage(QStringLiteral("TfrmMyHomePage")))
        return;
    TTabSheet* sheet = NewTabSheet();
    auto* frame = new TfrmMyHomePage(sheet);
    sheet->SetFrame(frame);
    sheet->SetCaption(QStringLiteral("主页"));
    sheet->Hint = FrameClassName(frame);
}

void TfrmMain::Show_Dh_List()
{
    OpenPage(QStringLiteral("Tfrmdh"), QStringLiteral("采购下单"));
}

// Returns true for any known name, even when its modal form is unregistered and only the notice
// appears; false only for an unknown name.
bool TfrmMain::RunOpener(const QString& name)
{
    for (const CatalogOpener& opener : UnlistedOpeners()) {
        if (opener.Name != name)
            continue;
        if (!opener.Modal)
            OpenPage(opener.ClassName, opener.PageTitle);
        else if (!OpenRegisteredModalForm(opener.ClassName))
            ShowInfo(notBuiltText(opener.Name, opener.ClassName));
        return true;
    }
    return false;
}

void TfrmMain::ItemClick(const CatalogItem& item)
{
    switch (item.Action) {
    case ItemAction::Page:
        // RuleN items take their title from ShipmentPageTitle, so it depends on the session rather
        // than the catalogue.
        OpenPage(item.ClassName,
                 item.Has(RuleN) ? ShipmentPageTitle(IsOutWarehouse, ParentDealerId) : item.PageTitle);
        break;
    case ItemAction::ModalForm:
        // The password form goes through ModifyPassWord. Other modal forms open by class name, or
        // show the unbuilt notice when none is registered.
        if (item.ClassName == QLatin1String("TfrmModiPassword"))
            ModifyPassWord();
        else if (!OpenRegisteredModalForm(item.ClassName))
            ShowInfo(notBuiltText(item.Caption, item.ClassName));
        break;
    case ItemAction::Exit:
        SystemExit();
        break;
    case ItemAction::TemplateMenu:
        group_sysItems4Click();
        break;
    }
}

// Matches the catalogue's captions, not the bar's current ones, so a renamed item is still found
// by its catalogue caption.
ui::GroupBarItem* TfrmMain::BarItem(const QString& catalogCaption) const
{
    const auto& catalog = FunctionCatalog();
    for (size_t gi = 0; gi < catalog.size(); ++gi)
        for (size_t ii = 0; ii < catalog[gi].Items.size(); ++ii)
            if (catalog[gi].Items[ii].Caption == catalogCaption)
                return barItems_[gi][ii];
    return nullptr;
}

static bool isHomePage(const TTabSheet* page)
{
    // Case-insensitive, and the placeholder's target class counts too; a null page is never the
    // home page.
    return page && PageFrameClassName(page->Frame()).toLower() == QLatin1String("tfrmmyhomepage");
}

bool TfrmMain::pgmainClose()
{
    TTabSheet* page = pgmain->ActivePage();
    // The home page cannot be closed, and with no page there is nothing to close.
    if (!page || isHomePage(page))
        return false;
    const int index = pgmain->currentIndex();
    delete page;
    // The tab to the left becomes active: closing index 3 activates 2, while closing index 0
    // activates the new first tab.
    if (pgmain->PageCount() > 0)
        pgmain->setCurrentIndex(index > 0 ? index - 1 : 0);
    return true;
}

void TfrmMain::pgmainDblClick()
{
    TTabSheet* page = pgmain->ActivePage();
    if (pgmain->PageCount() == 0 || !page || isHomePage(page))
        return;
    // Here the tab that slides into the closed one's place becomes active instead: closing index 3
    // of 5 activates the new index 3, and closing the last activates the one before it.
    const int index = pgmain->currentIndex();
    delete page;
    if (pgmain->PageCount() > 0)
        pgmain->setCurrentIndex(std::min(index, pgmain->PageCount() - 1));
}

// ---- commands ----------------------------------------------------------------------------------------------

void TfrmMain::ModifyPassWord()
{
    if (!OpenRegisteredModalForm(QStringLiteral("TfrmModiPassword")))
        ShowInfo(notBuiltText(QStringLiteral("修改密码"), QStringLiteral("TfrmModiPassword")));
}

void TfrmMain::btnAboutClick()
{
    if (!OpenRegisteredModalForm(QStringLiteral("Tfrmabout")))
        ShowInfo(notBuiltText(QStringLiteral("关于"), QStringLiteral("Tfrmabout")));
}

void TfrmMain::lblReloginClick()
{
    // A cancelled login changes nothing; an accepted one refreshes the whole session, which also
    // closes every page.
    if (LoginDialog && LoginDialog(false))
        reportErrors([this] { RefreshSession(); });
}

void TfrmMain::lblLockClick()
{
    if (!LoginDialog)
        return;
    // Cancelling shows the lock dialog again; the method returns only once the login is accepted.
    while (!LoginDialog(true)) {
    }
}

void TfrmMain::lblCloseClick()
{
    close();
}

void TfrmMain::SystemExit()
{
    // Goes through closeEvent, so the exit confirmation applies.
    close();
}

void TfrmMain::group_sysItems4Click()
{
    PopupMenu1->popup(QCursor::pos());
}

void TfrmMain::DownloadTemplate(QAction* item)
{
    const auto tpl = std::find_if(std::begin(kTemplates), std::end(kTemplates),
                                   [&](const TemplateEntry& t) { return item->objectName() == QLatin1String(t.name); });
    if (tpl == std::end(kTemplates))
        return;
    const QString caption = item->text();
    // Without a proposed name the file takes the caption up to and including the first "板", plus
    // ".xlsx": "库存期初导入模板(条码+数量)" gives "库存期初导入模板.xlsx". A caption without "板" gives ".xlsx".
    sd.FileName = tpl->proposed ? QString::fromUtf16(tpl->proposed)
                                 : caption.left(caption.indexOf(u'板') + 1) + QStringLiteral(".xlsx");
    if (!sd.Execute(this))
        return;
    QByteArray stream;
    // Fetched only after a name is chosen, so a cancelled dialog downloads nothing.
    WebDbTool->GetFile(Settings().TemplateFolder + QString::fromUtf16(tpl->serverFile), stream);
    QFile file(sd.FileName);
    // A failed open or a short write is reported with the file's error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stream) != stream.size())
        ShowError(sd.FileName + QStringLiteral(": ") + file.errorString());
}

void TfrmMain::ColumnMenuClick(QAction* item, ui::DBGrid* grid)
{
    // The action's data holds the field name, and its checked state is the new visibility.
    const QString field = item->data().toString();
    const bool checked = item->isChecked();
    const int column = grid->ColumnOfField(field);
    if (column >= 0) {
        ui::GridColumn& c = grid->Columns()[static_cast<size_t>(column)];
        c.Visible = checked;
        // A column being shown is reset to width 100.
        if (checked)
            c.Width = 100;
        grid->ColumnsChanged();
    }
    // The choice is stored per grid Hint, dealer and field, even when the grid has no column for
    // that field.
    SharedQuery->Close();
    SharedQuery->SQL = QStringList{QStringLiteral("update userdict set visible=") +
                                   QuotedStr(checked ? QStringLiteral("1") : QStringLiteral("0")) +
                                   QStringLiteral(" where DictKey=") + QuotedStr(grid->Hint) +
                                   QStringLiteral(" and ryid=") + QuotedStr(DealerId) +
                                   QStringLiteral(" and fldname=") + QuotedStr(field)};
    WebDbTool->ExecSql(*SharedQuery);
}

// ---- session -----------------------------------------------------------------------------------------------

void TfrmMain::applyMenuState(const MenuState& state, bool withEnabling)
{
    // State, bar groups and barItems_ share indices because all three come from the same
    // catalogue.
    for (size_t gi = 0; gi < state.size(); ++gi) {
        ui::GroupBarGroup* group = main_bar->Group(static_cast<int>(gi));
        group->SetVisible(state[gi].Visible);
        if (withEnabling) {
            group->SetEnabled(state[gi].Enabled);
            group->SetColor(state[gi].Enabled ? EnabledGroupColor() : palette().color(QPalette::Button));
        }
        for (size_t ii = 0; ii < state[gi].Items.size(); ++ii) {
            barItems_[gi][ii]->SetVisible(state[gi].Items[ii].Visible);
            // Captions are rewritten on every call, so the first application in RefreshSession
            // resets any earlier renaming.
            barItems_[gi][ii]->SetCaption(state[gi].Items[ii].Caption);
        }
    }
}

void TfrmMain::RefreshSession()
{
    lblGsmc->setText(DealerName + QStringLiteral("【") + DealerCode + QStringLiteral("】"));
    lblGsbm->setText(OperatorName + QStringLiteral("【") + OperatorCode + QStringLiteral("】"));
    lblVersion->setText(QStringLiteral("程序版本:") + AppVersion);
    placeLinks();

    // Every page goes, the home page included, and a new home page is then opened.
    for (int i = pgmain->PageCount() - 1; i >= 0; --i)
        delete pgmain->Pages(i);
    OpenHomePage();  // the home page survives the refresh as a fresh page

    rs.Close();
    // Two statements in one request: every menu entry of xtcd with a four-character bm (the
    // controlled list), and those linked to this operator through czyqx (the grants), read back
    // with SelectResult(2).
    rs.SQL = QStringList{QStringLiteral("select * from Xtcd where length(bm)=4"),
                         QStringLiteral("select cd.* from xtcd cd , czyqx qx, czy where length(cd.bm)=4 and "
                                        "cd.bm = qx.cdbm and qx.czyid = czy.id and czy.id=") +
                             QuotedStr(OperatorId)};
    WebDbTool->OpenSql(rs);
    QStringList controlled, granted;
    for (rs.First(); !rs.Eof(); rs.Next())
        controlled << rs.FieldByName(u"mc").AsString();
    WebDbTool->SelectResult(2, rs);
    // Without a second result the grant list stays empty, which hides every controlled item from
    // ordinary operators.
    if (rs.Active())
        for (rs.First(); !rs.Eof(); rs.Next())
            granted << rs.FieldByName(u"mc").AsString();

    const auto& catalog = FunctionCatalog();
    const SessionFacts facts = CurrentSessionFacts();
    // Updates are batched. The state is applied without enabling, then pickers are freed and all
    // groups closed, then MenuPassC's enabling and captions are applied.
    main_bar->BeginUpdate();
    MenuState state = DesignMenuState(catalog);
    MenuPassA(state, catalog, facts, controlled);
    MenuPassB(state, catalog, facts, controlled, granted);
    MenuBackOfficeGroups(state, catalog, facts);
    applyMenuState(state, false);
    FreePickers();
    main_bar->CloseAll();
    MenuPassC(state, catalog, facts);
    applyMenuState(state, true);
    main_bar->EndUpdate();

    btnAbout->setVisible(AboutButtonVisible(facts));

    // A version mismatch shows the update hint and returns before the timers are set. An empty
    // server version skips the check.
    if (!ServerVersion.isEmpty() &&
        !os::SameVersion(ServerVersion, os::GetFileVersion(QCoreApplication::applicationFilePath()))) {
        if (UpdateHint)
            UpdateHint();
        return;
    }

    // Outside warehouses poll every 7.5 minutes, other sessions every 30. A changed interval
    // restarts Timer2's count, and enabling Timer1 starts its two-second delay.
    Timer2->SetInterval(PollIntervalMs(IsOutWarehouse));
    Timer1->SetEnabled(true);
    Timer2->SetEnabled(true);
}

void TfrmMain::Timer1Timer()
{
    // Runs once per refresh: it disables itself first, so a failing query below does not make it
    // fire again.
    Timer1->SetEnabled(false);
    if (!WebDbTool)
        return;
    // Dealer id "0" with operator code "999" also gets a count of dealers with a positive dszk or
    // dsjg value in any of the three tables.
    const bool headOfficeAdmin = DealerId == QLatin1String("0") && OperatorCode == QLatin1String("999");
    rs.Close();
    // Ids come from a sequence: ordered as numbers, so "10" is newer than "9".
    rs.SQL = QStringList{QStringLiteral(
        "select * from (select * from tzgg where scbz=0 order by to_number(id) desc) where rownum<=1")};
    if (headOfficeAdmin)
        rs.SQL << QStringLiteral(
            "select count(*) c from dealer where (exists (select * from dealer_abczk zk where zk.did = dealer.id and "
            "nvl(zk.dszk,0)>0)  or  exists (select * from dealer_abczk2 zk2 where zk2.did = dealer.id and "
            "nvl(zk2.dszk,0)>0)  or  exists(select * from cpjg   where cpjg.did = dealer.id and nvl(cpjg.dsjg,0)>0))");
    WebDbTool->OpenSql(rs);
    // Only the newest tzgg row with scbz 0 is shown, and it is shown again after every refresh.
    if (!rs.IsEmpty() && ShowNoticeForm)
        ShowNoticeForm(rs.FieldByName(u"bt").AsString(), rs.FieldByName(u"nr").AsString());
    if (!headOfficeAdmin)
        return;
    WebDbTool->SelectResult(2, rs);
    // The count is the request's second result set.
    if (rs.Active() && rs.FieldByName(u"c").AsInteger() > 0)
        ShowInfo(QStringLiteral("经销商有待审价格（折扣），请到“经销商管理”审核！"));
}

void TfrmMain::Timer2Timer()
{
    // Timer2 runs from construction, so it can fire before the login has created these tools.
    if (!TimeDbTool || !SharedQuery3)
        return;  // no session yet
    SharedQuery3->Close();
    SharedQuery3->SQL = QStringList{QStringLiteral("select sysdate from dual")};
    // Outside warehouses also count dd orders whose sjdid is their dealer id and whose ddzt is 0
    // or null; sjdid "0" never counts.
    if (IsOutWarehouse)
        SharedQuery3->SQL << QStringLiteral("select count(*) cnt from dd where nvl(ddzt,0)=0 and sjdid=") +
                                 QuotedStr(DealerId) + QStringLiteral(" and sjdid<>'0'");
    TimeDbTool->OpenSql(*SharedQuery3);
    // ServerTime follows the database clock, updated on every poll.
    ServerTime = SharedQuery3->FieldByName(u"sysdate").AsDateTime();
    if (!IsOutWarehouse)
        return;
    TimeDbTool->SelectResult(2, *SharedQuery3);
    if (SharedQuery3->Active() && SharedQuery3->FieldByName(u"cnt").AsInteger() > 0)
        ShowInfo(QStringLiteral("您有新的订单，请及时处理！"));
}
