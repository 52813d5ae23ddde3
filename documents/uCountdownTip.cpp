/*
 * Runs a modal reminder whose OK button stays disabled until a one-second timer has counted down
 * TickCount ticks.
 */
#include "documents/uCountdownTip.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

TCountdownTip::TCountdownTip(QWidget* parent, int TickCount, const QString& OkCaption)
    : QDialog(parent), tickCount_(TickCount) {
    lblTime = new QLabel(QString::number(TickCount), this);
    btnOk = new QPushButton(OkCaption, this);
    btnOk->setEnabled(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TCountdownTip::Timer1Timer);
    Timer1->start();
}

void TCountdownTip::Timer1Timer() {
    // Once the count is reached, later calls return at once. With TickCount 3 the label reads 2,
    // 1, 0; on the third tick the label hides and OK enables.
    if (Ticks >= tickCount_) return;
    ++Ticks;
    lblTime->setText(QString::number(tickCount_ - Ticks));
    if (Ticks >= tickCount_) {
        Timer1->stop();
        lblTime->hide();
        btnOk->setEnabled(true);
    }
}
