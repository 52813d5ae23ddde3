// Tfrmzjbg_download: the inspection-report download dialog. It polls a batch of zjbg_scjl rows every 2 s
// until the server has processed them all, then downloads the generated PDF files into a chosen folder.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class Tfrmzjbg_download : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmzjbg_download(QWidget* parent = nullptr);
    ~Tfrmzjbg_download() override;

    QString BatchId;        // set by the opener before the dialog is shown
    bool Finished = false;  // every row of the batch has been processed

    // Handlers. A server failure inside a tick or a download ends that step with its message; the timer
    // restarts unless the batch is finished.
    void FormShow();
    void Timer1Timer();
    void btndownLoadClick();
    void Button2Click();
    // The background of a row (grdDrawColumnCell): red for a failed report, white otherwise.
    QColor RowColour(int Row) const;

    ui::DBGrid* grd;
    data::DataSet* tblmain;
    QLabel* Label1;
    QProgressBar* pb;
    QPushButton* Button2;
    QPushButton* btndownLoad;
    QTimer* Timer1;

    // Shows the dialog modally (exec by default); tests drive it instead.
    static std::function<void(Tfrmzjbg_download&)> ShowModalHook;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillFrom(data::DataSet& source);
    void download();
    data::Query* rs;
};

// Creates the dialog for a batch, shows it modally and frees it.
void ShowZjbgDownload(const QString& BatchId);

// Writes bytes fetched from the server into Folder under the plain file name; false (with the error shown)
// when the name is refused or the file cannot be written.
bool SaveDownloadedFile(const QString& Folder, const QString& FileName, const QByteArray& Bytes);
