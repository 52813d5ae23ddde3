// TfrmWaiting: caption, label, progress bar and the half-second timer.
#include "server/ufrmWaiting.h"

#include "server/uWebDbTool2.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfrmWaiting::TfrmWaiting(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      Label1(new QLabel(QString::fromUtf16(u"服务器正在准备数据，请稍候......"), this)),
      pb(new QProgressBar(this)),
      Timer1(new QTimer(this)) {
    setWindowTitle(QString::fromUtf16(u"等待服务器返回数据"));
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfrmWaiting::Timer1Timer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(pb);
    // The dialog is fixed at its layout's size hint, grown to at least 360 by 90 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(360, 90)));
}

void TfrmWaiting::showEvent(QShowEvent* event) {
    // Centers on the primary screen's available area; the move is skipped when there is no primary
    // screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Showing the form starts the ticks, and each tick then decides whether the form stays.
    Timer1->start();
    QDialog::showEvent(event);
}

void TfrmWaiting::Timer1Timer() {
    // With no Tool the tick returns at once: the bar stays still and the timer keeps running.
    if (!Tool) return;
    const int next = pb->value() + 1;
    // From 99 the next value is 100, which is set as 0, so the bar loops.
    pb->setValue(next >= 100 ? 0 : next);
    if (Tool->Busy()) {
        if (!isVisible()) show();
        raise();
    } else {
        Timer1->stop();
        hide();
    }
}
