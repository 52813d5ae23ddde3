// The notice pop-up ("通知公告"): the newest live notice's title over its text, shown after each login.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmTzGg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTzGg(QWidget* parent = nullptr);

    QLabel* lblBt;
    QPlainTextEdit* memNr;
    QPushButton* btnClose;  // "关闭": closes the pop-up
};

// Shows one notice modally (the main window's notice hook).
void ShowNotice(const QString& bt, const QString& nr);
// A stored text with its Windows line breaks, as the memos show it.
QString NoticeTextForMemo(const QString& stored);
// The memo's text as stored: lines joined by "\r\n".
QString NoticeTextForStore(const QString& memo);
