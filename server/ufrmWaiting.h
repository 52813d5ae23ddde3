// TfrmWaiting: the waiting form of TWebDbTool2, with a bar that keeps moving while a request runs.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;
class TWebDbTool2;

class TfrmWaiting : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWaiting(QWidget* parent = nullptr);

    TWebDbTool2* Tool = nullptr;  // the client it waits for; the timer does nothing without one

    QLabel* Label1;
    QProgressBar* pb;  // 0..100
    QTimer* Timer1;    // 500 ms

    // One tick: the bar advances by one and wraps to 0 at 100; the form stays shown and in front while the
    // client is busy, otherwise the timer stops and the form hides.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
};
