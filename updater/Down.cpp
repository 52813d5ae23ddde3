// The updater's window.
#include "updater/Down.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// btnDownClick reads these at click time, so they must be set before the upgrade starts.
QString TargetFile;
QString BaseUrl;
QStringList ExtraArgs;

TfrmUpGrade::TfrmUpGrade(QString folder, Fetch fetch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      folder_(std::move(folder)),
      fetch_(std::move(fetch)) {
    setWindowTitle(QStringLiteral("在线升级"));
    setFont(QFont(QStringLiteral("宋体"), 9));

    lblinfo1 = new QLabel(QStringLiteral("点击“开始升级”进行更新"), this);
    lblInfo2 = new QLabel(this);
    prgbar1 = new QProgressBar(this);
    prgbar1->setTextVisible(false);
    prgbar1->setRange(0, 100);
    prgbar1->setValue(0);
    btnDown = new QPushButton(QStringLiteral("开始升级"), this);
    btnClose = new QPushButton(QStringLiteral("退出"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDown);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblinfo1);
    layout->addWidget(lblInfo2);
    layout->addWidget(prgbar1);
    layout->addLayout(buttons);
    // The fixed size leaves the window no room to be resized.
    setFixedSize(380, 140);

    connect(btnDown, &QPushButton::clicked, this, &TfrmUpGrade::btnDownClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmUpGrade::btnCloseClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(680);
    connect(Timer1, &QTimer::timeout, this, &TfrmUpGrade::Timer1Timer);
    // The marker is polled every 680 ms from construction on, whether the window is shown or not.
    Timer1->start();

    // The defaults leave the event loop and show a modal box; tests replace both.
    EndProgram = [] { QCoreApplication::exit(0); };
    ShowMessage = [this](const QString& text, const QString& title) {
        QMessageBox::information(this, title, text);
    };
}

QString TfrmUpGrade::markerPath() const { return QDir(folder_).filePath(QStringLiteral("autodown")); }

void TfrmUpGrade::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centres the window in the screen area left free by panels.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    if (QFile::exists(markerPath())) {
        lblinfo1->setText(QStringLiteral("发现有更新版本，正准备升级....."));
        // Lets the new text paint before a timer tick can start the blocking upgrade.
        QCoreApplication::processEvents();
    }
}

void TfrmUpGrade::Timer1Timer() {
    if (!QFile::exists(markerPath()))
        return;
    // The marker is removed first, so that later ticks cannot start a second run.
    QFile::remove(markerPath());
    raise();
    activateWindow();
    Timer1->stop();
    QCoreApplication::processEvents();
    // click() calls btnDownClick synchronously; the run blocks here, and the processEvents
    // callback keeps the window painting.
    btnDown->click();
}

void TfrmUpGrade::btnDownClick() {
    Timer1->stop();
    btnDown->setEnabled(false);
    UpgradeView view;
    view.setInfo1 = [this](const QString& s) { lblinfo1->setText(s); };
    view.setInfo2 = [this](const QString& s) { lblInfo2->setText(s); };
    view.setProgress = [this](qint64 value, qint64 maximum) {
        // The bar counts in int; large files are shown in KiB so the range still fits.
        const int shift = maximum > 0x7fffffff ? 10 : 0;
        prgbar1->setRange(0, static_cast<int>(std::max<qint64>(maximum, 0) >> shift));
        prgbar1->setValue(static_cast<int>(value >> shift));
    };
    view.processEvents = [] { QCoreApplication::processEvents(); };
    view.bringToFront = [this] {
        raise();
        activateWindow();
    };
    view.showMessage = [this](const QString& text, const QString& title) { ShowMessage(text, title); };
    Upgrader run(folder_, TargetFile, BaseUrl, ExtraArgs, fetch_, view);
    LastOutcome = run.run();
    // The program ends after every outcome, including up to date and failed.
    btnCloseClick();
}

void TfrmUpGrade::btnCloseClick() {
    // Close, Esc and both buttons all lead here; the flag makes EndProgram run only once.
    if (ending_)
        return;
    ending_ = true;
    Timer1->stop();
    EndProgram();
}

// Esc takes the same path as the exit button instead of just hiding the dialog.
void TfrmUpGrade::reject() { btnCloseClick(); }

void TfrmUpGrade::closeEvent(QCloseEvent* e) {
    btnCloseClick();
    e->accept();
}
