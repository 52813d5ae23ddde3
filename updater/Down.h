// The updater's window: the upgrade started by the user or, with the "autodown" marker, by itself.
#pragma once

#include "updater/Upgrader.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The command line: program file to upgrade, the upgrade folder's URL, and what is passed on to the program
// started at the end.
extern QString TargetFile;
extern QString BaseUrl;
extern QStringList ExtraArgs;

class TfrmUpGrade : public QDialog {
    Q_OBJECT
public:
    // Works in `folder` (the working folder) and fetches with `fetch`.
    TfrmUpGrade(QString folder, Fetch fetch, QWidget* parent = nullptr);

    void btnDownClick();
    void btnCloseClick();
    void Timer1Timer();

    QLabel* lblinfo1;
    QLabel* lblInfo2;
    QProgressBar* prgbar1;
    QPushButton* btnDown;
    QPushButton* btnClose;
    QTimer* Timer1;

    // How the program ends and how the box is shown; tests replace both.
    std::function<void()> EndProgram;
    std::function<void(const QString& text, const QString& title)> ShowMessage;

    Upgrader::Outcome LastOutcome = Upgrader::Outcome::UpToDate;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QString markerPath() const;

    QString folder_;
    Fetch fetch_;
    bool ending_ = false;
};
