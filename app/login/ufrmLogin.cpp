/*
 * Drives the login dialog. Login checks the three fields, picks the line and connects, then sends
 * one request. It reads the reply block by block through the single query rs and fills the session
 * globals. It then sends the log and dictionary batch and saves the codes and line. Each refusal
 * goes through Refuse, which shows it, focuses the field and returns the text. The line test
 * button starts the synchronous test and a 500 ms poll, which shows the verdict and checks the
 * advised line.
 */
#include "app/login/ufrmLogin.h"

#include "app/login/uLoginSql.h"
#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "platform/data/Query.h"
#include "platform/net/HttpClient.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool isOne(data::DataSet& ds, const char16_t* field)
{
    // Only exactly 1 counts; any other number, 2 included, gives false.
    return ds.FieldByName(field).AsInteger() == 1;
}

bool hasRow(data::DataSet& ds)
{
    // A closed block (none in the reply) and an empty one both count as having no row.
    return ds.Active() && !ds.IsEmpty();
}

// Column VALUE of the block's first row, empty without one.
QString parameterValue(data::DataSet& ds)
{
    return hasRow(ds) ? ds.FieldByName(u"value").AsString() : QString();
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("系统登录"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    edtJxsbm = new QLineEdit(this);
    edtczybm = new QLineEdit(this);
    edtDLMM = new QLineEdit(this);
    edtDLMM->setEchoMode(QLineEdit::Password);
    BtnLogin = new QPushButton(QStringLiteral("登录"), this);
    BtnCancel = new QPushButton(QStringLiteral("取消"), this);
    // BtnCancel never takes focus, so the tab order below leaves it out.
    BtnCancel->setFocusPolicy(Qt::NoFocus);
    edtdx = new QRadioButton(QStringLiteral("电信"), this);
    edtyd = new QRadioButton(QStringLiteral("移动"), this);
    edtdx->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("线路检测"), this);
    // No button is auto-default, so Return in a field presses nothing; the event filter moves the
    // focus instead.
    for (QPushButton* b : {BtnLogin, BtnCancel, Button1})
        b->setAutoDefault(false);
    for (QLineEdit* e : {edtJxsbm, edtczybm, edtDLMM})
        e->installEventFilter(this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("经销商编码"), this), 0, 0);
    fields->addWidget(edtJxsbm, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("操作员编码"), this), 1, 0);
    fields->addWidget(edtczybm, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("登录密码"), this), 2, 0);
    fields->addWidget(edtDLMM, 2, 1);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("通信线路"), this));
    line->addWidget(edtdx);
    line->addWidget(edtyd);
    line->addWidget(Button1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnLogin);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(line);
    layout->addLayout(buttons);
    setTabOrder(edtJxsbm, edtczybm);
    setTabOrder(edtczybm, edtDLMM);
    setTabOrder(edtDLMM, BtnLogin);
    setTabOrder(BtnLogin, edtdx);
    setTabOrder(edtdx, edtyd);
    setTabOrder(edtyd, Button1);

    // rs carries every request of the dialog; Block moves it from one reply block to another.
    rs = new data::Query(this);
    Timer1 = new QTimer(this);
    // Only the line test starts the timer; each tick polls for its verdict.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfrmLogin::Timer1Timer);
    // The lambda drops clicked's checked flag and the refusal that BtnLoginClick returns.
    connect(BtnLogin, &QPushButton::clicked, this, [this] { BtnLoginClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmLogin::reject);
    connect(Button1, &QPushButton::clicked, this, &TfrmLogin::Button1Click);
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::SetLockMode()
{
    lockMode_ = true;
    BtnCancel->hide();
    // With both codes disabled, FormShow puts the focus on the password.
    edtJxsbm->setEnabled(false);
    edtczybm->setEnabled(false);
}

void TfrmLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TfrmLogin::FormShow()
{
    edtJxsbm->setText(ReadConfig(QStringLiteral("dlm")));
    const QString op = ReadConfig(QStringLiteral("czybm"));
    // An operator code that was never saved defaults to 999.
    edtczybm->setText(op.isEmpty() ? QStringLiteral("999") : op);
    const QString lineKey = ReadConfig(QStringLiteral("network_line"));
    // A saved line other than dx or yd leaves the radio buttons as they are, with telecom checked
    // by the constructor.
    if (lineKey.isEmpty() || lineKey == QLatin1String("dx"))
        edtdx->setChecked(true);
    else if (lineKey == QLatin1String("yd"))
        edtyd->setChecked(true);
    (edtJxsbm->isEnabled() ? edtJxsbm : edtDLMM)->setFocus();
}

bool TfrmLogin::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // Only the three edits have this filter. Return or Enter moves to the next field and is
        // consumed there.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmLogin::reject()
{
    if (!lockMode_)
        QDialog::reject();
}

QString TfrmLogin::Refuse(const QString& text, QWidget* field)
{
    ShowError(text);
    if (field)
        field->setFocus();
    // Returning the text lets Login pass the refusal straight back through BtnLoginClick.
    return text;
}

QString TfrmLogin::BtnLoginClick()
{
    // A failure of the server or the transport reaches the user as the application's error box.
    try {
        // A DbError shows its own Message; any other std::exception shows its what() text, decoded
        // as UTF-8.
        return Login();
    } catch (const DbError& e) {
        return Refuse(e.Message(), nullptr);
    } catch (const std::exception& e) {
        return Refuse(QString::fromUtf8(e.what()), nullptr);
    }
}

QString TfrmLogin::Login()
{
    // The blank checks use trimmed text, but the request below sends the texts as typed.
    if (edtJxsbm->text().trimmed().isEmpty())
        return Refuse(QStringLiteral("经销商编码不能为空"), edtJxsbm);
    if (edtczybm->text().trimmed().isEmpty())
        return Refuse(QStringLiteral("操作员编码不能为空"), edtczybm);
    if (edtDLMM->text().trimmed().isEmpty())
        return Refuse(QStringLiteral("用户密码不能为空"), edtDLMM);
    const QString company = edtJxsbm->text();
    const QString op = edtczybm->text();

    const InstallSettings& settings = Settings();
    // The line must be set before ConnectServer, which builds its clients from DbUrl.
    SetNetworkLine(edtyd->isChecked() ? QStringLiteral("yd") : QStringLiteral("dx"), settings.TelecomHost,
                   settings.MobileHost);
    IsOutWarehouse = false;
    // Every attempt rebuilds the server clients and scratch queries.
    ConnectServer();

    rs->SetFiltered(false);
    rs->Close();
    rs->SQL = LoginRequestSql(company, op, DesEncryptHex(edtDLMM->text(), settings.PasswordKey));
    // The company check reads rs as OpenSql leaves it; the operator and password checks load
    // blocks 2 and 3.
    WebDbTool->OpenSql(*rs);
    if (!hasRow(*rs))
        return Refuse(QStringLiteral("经销商不正确"), edtJxsbm);
    if (!hasRow(Block(2)))
        return Refuse(QStringLiteral("操作员编码不正确"), edtczybm);
    if (!hasRow(Block(3)))
        return Refuse(QStringLiteral("登录密码不正确"), edtDLMM);

    // LoadOperator must come first because it reads rs while rs still holds block 3, and
    // LoadCompany moves rs to other blocks.
    LoadOperator();
    LoadCompany();
    const QString refusal = LoadParameters();
    if (!refusal.isEmpty())
        return Refuse(refusal, nullptr);
    ClientIP = WebDbTool->GetMyIP();

    rs->SetFiltered(false);
    rs->Close();
    // The SQL is cleared so the batch holds only what AddSysLog and the dictionary copy add.
    rs->SQL.clear();
    AddSysLog(*rs, QStringLiteral("系统登录"));
    rs->SQL << DictCopySql(DealerId);
    try {
        WebDbTool->ExecSql(*rs);
    } catch (const std::exception&) {
        return Refuse(QStringLiteral("请升级系统后再登录。"), nullptr);
    }

    // config.ini is written only after the batch succeeds, so a failed login keeps the saved codes
    // and line.
    WriteConfig(QStringLiteral("dlm"), company);
    WriteConfig(QStringLiteral("czybm"), op);
    if (edtdx->isChecked())
        WriteConfig(QStringLiteral("network_line"), QStringLiteral("dx"));
    else if (edtyd->isChecked())
        WriteConfig(QStringLiteral("network_line"), QStringLiteral("yd"));
    accept();
    return {};
}

data::DataSet& TfrmLogin::Block(int n)
{
    // Every block loads into the same rs, so a reference from an earlier Block call then shows the
    // later block.
    WebDbTool->SelectResult(n, *rs);
    return *rs;
}

void TfrmLogin::LoadOperator()
{
    // rs holds block 3: the operator with this password.
    OperatorId = rs->FieldByName(u"id").AsString();
    OperatorCode = rs->FieldByName(u"bm").AsString();
    OperatorName = rs->FieldByName(u"mc").AsString();
    IsAdmin = rs->FieldByName(u"glybz").AsString() == QLatin1String("1");
    try {
        MacAddress = GetMacAddress();
    } catch (const std::exception&) {
        // If the MAC address cannot be read, it stays empty and the login goes on.
        MacAddress.clear();
    }
}

void TfrmLogin::LoadCompany()
{
    data::DataSet& company = Block(1);
    DealerId = company.FieldByName(u"id").AsString();
    // First set from the company row, then replaced below by block 4's id, or by 0 when block 4 is
    // empty.
    ParentDealerId = company.FieldByName(u"did").AsString();
    DealerCode = company.FieldByName(u"bm").AsString();
    DealerName = company.FieldByName(u"mc").AsString();
    DealerCzxz = company.FieldByName(u"czxz").AsInteger();
    // A company is out-of-warehouse only when wkbz is 1 and it has no parent (did 0).
    IsOutWarehouse = isOne(company, u"wkbz") && ParentDealerId == QLatin1String("0");
    IsBackOffice = IsBackOfficeId(DealerId);
    DealerSpbvsb = isOne(company, u"spbvsb");
    DealerYsdbz = isOne(company, u"ysdbz");
    DealerDdjzbz = company.FieldByName(u"ddjzbz").AsInteger();
    DealerProductLines = company.FieldByName(u"cpxs").AsString();
    DealerType = company.FieldByName(u"lx").AsInteger();

    // From here on, company also shows block 4, so every company field must be read above.
    data::DataSet& parent = Block(4);
    if (!hasRow(parent)) {
        ParentDealerId = QStringLiteral("0");
        ParentDealerName.clear();
        ParentIsOutWarehouse = false;
    } else {
        ParentDealerId = parent.FieldByName(u"id").AsString();
        ParentDealerName = parent.FieldByName(u"mc").AsString();
        ParentIsOutWarehouse = isOne(parent, u"wkbz") && parent.FieldByName(u"did").AsString() == QLatin1String("0");
    }
}

QString TfrmLogin::LoadParameters()
{
    FileUploadPath = parameterValue(Block(5));
    // Only the text 1 turns the flag on; a missing row gives empty text and so false.
    ShowAdv = parameterValue(Block(6)) == QLatin1String("1");
    data::DataSet& address = Block(7);
    DealerAddress = hasRow(address) ? address.FieldByName(u"dz").AsString() : QString();
    ZxdUploadPath = parameterValue(Block(8));
    AppCptpPath = parameterValue(Block(9));
    JckcxhdUploadPath = parameterValue(Block(10));
    JxsShqrts = parameterValue(Block(11));
    JxsShqrKssj = parameterValue(Block(12));
    AppUploadPath = parameterValue(Block(13));
    CanExportPdfZjbg = parameterValue(Block(14)) == QLatin1String("1");
    const QString licenceStart = parameterValue(Block(15));
    // Uses the FmtSettings that ConnectServer set. An empty or missing value is invalid too and
    // gives the refusal with empty quotes.
    const QDateTime licenceDate = FmtSettings.StrToDateTime(licenceStart);
    if (!licenceDate.isValid())
        return QStringLiteral("'%1' is not a valid date and time").arg(licenceStart);
    ZzzlKsxzsj = licenceDate;
    return {};
}

void TfrmLogin::Button1Click()
{
    // Started before the test because Run runs to its end before returning; the first tick after
    // that shows the verdict.
    Timer1->start();
    try {
        // The ICMP source is made once and kept; a source set beforehand is used as it is.
        if (!Echo)
            Echo = IcmpEchoSource();
        const InstallSettings& settings = Settings();
        LineTest.Run(settings.TelecomHost, settings.MobileHost, Echo);
    } catch (const std::exception& e) {
        // A test that cannot run stops the polling and shows the error.
        Timer1->stop();
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmLogin::Timer1Timer()
{
    const std::optional<LineVerdict> verdict = LineTest.Verdict();
    // While either line has fewer than 64 replies, polling continues.
    if (!verdict)
        return;
    Timer1->stop();
    // The advised line is then checked, but config.ini changes only with a successful login.
    ShowInfo(verdict->text);
    (verdict->preferMobile ? edtyd : edtdx)->setChecked(true);
}
