// A reminder dialog whose confirming button is enabled only after a countdown of one-second ticks: the
// label shows the ticks left, and at the last tick the timer stops, the label hides and the button enables.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class TCountdownTip : public QDialog {
    Q_OBJECT
public:
    int Ticks = 0;

    // One tick of the countdown; the timer calls it, tests may too.
    void Timer1Timer();

    QLabel* lblTime;
    QPushButton* btnOk;
    QTimer* Timer1;

protected:
    // The button is the subclass's; the timer starts at once.
    TCountdownTip(QWidget* parent, int TickCount, const QString& OkCaption);

private:
    int tickCount_;
};
