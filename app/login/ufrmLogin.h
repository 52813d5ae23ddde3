// TfrmLogin: the modal dialog that opens a session: company, operator, password and network line, one
// request that checks them and loads the session, the login batch and config.ini. The main block shows it
// at start; the main window shows it again to log in anew and, with the codes locked, as its lock screen.
#pragma once

#include "app/login/uLineTest.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
namespace data {
class DataSet;
class Query;
}

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);
    ~TfrmLogin() override;

    QLineEdit* edtJxsbm;    // company code
    QLineEdit* edtczybm;    // operator code
    QLineEdit* edtDLMM;     // password
    QPushButton* BtnLogin;
    QPushButton* BtnCancel;
    QRadioButton* edtdx;    // telecom line
    QRadioButton* edtyd;    // mobile line
    QPushButton* Button1;   // line test
    data::Query* rs;        // carries the requests
    QTimer* Timer1;         // 500 ms, runs while a line test waits for its verdict

    // The lock screen: BtnCancel hidden, company and operator codes disabled; only a successful login
    // closes the dialog then.
    void SetLockMode();
    bool LockMode() const { return lockMode_; }
    // Cancel (Esc, BtnCancel); ignored on the lock screen.
    void reject() override;

    // Fills the fields from config.ini ("dlm", "czybm" or "999", "network_line"); run when shown.
    void FormShow();

    // The login, as the OK button runs it. On success the session globals are set, the batch sent,
    // config.ini written and the dialog accepted; returns empty. Otherwise the error box has shown the
    // refusal, which is returned; the dialog stays open with the offending field focused. Server and
    // transport failures are shown and returned the same way.
    QString BtnLoginClick();

    // The line test: the echoes now, the verdict at the next timer tick after both lines have 64 replies.
    void Button1Click();
    void Timer1Timer();
    // Where the line test's echoes come from (ICMP by default).
    EchoSource Echo;
    TLineTest LineTest;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString Login();
    // Block n of the login's reply, loaded into rs (closed, so empty, when the reply has no such block).
    data::DataSet& Block(int n);
    // The globals of the operator (rs at block 3), the company and its parent, the system parameters; the
    // last returns the refusal of a licence date that does not convert.
    void LoadOperator();
    void LoadCompany();
    QString LoadParameters();
    QString Refuse(const QString& text, QWidget* field);

    bool lockMode_ = false;
};
