// Session globals, the line's URLs, ConnectServer and RefreshServerTime.
#include "app/session/Session.h"

#include "platform/os/FileVersion.h"
#include "platform/text/Gbk.h"

#include <QCoreApplication>

QString DealerId, DealerCode, DealerName;
int DealerType = 0;
QString ParentDealerId, ParentDealerName;
bool ParentIsOutWarehouse = false, IsOutWarehouse = false, IsBackOffice = false;
int DealerCzxz = 0, DealerDdjzbz = 0;
bool DealerSpbvsb = false, DealerYsdbz = false;
QString DealerProductLines, DealerAddress;
QString OperatorId, OperatorCode, OperatorName;
bool IsAdmin = false;
QString ClientIP, MacAddress;

QString FileUploadPath;
bool ShowAdv = false;
QString ZxdUploadPath, AppCptpPath, JckcxhdUploadPath, JxsShqrts, JxsShqrKssj, AppUploadPath;
bool CanExportPdfZjbg = false;
// Starts at 300; ResetSession returns it to 300.
int FyjsUnitAmount = 300;
QDateTime ZzzlKsxzsj;

QString DbUrl, UpgradeUrl, EsappUrl, DhptUrl;
TWebDbTool* WebDbTool = nullptr;
TWebDbTool* TimeDbTool = nullptr;
TWebDbTool2* WebDbTool2 = nullptr;
TWebDbTool* EsappDbTool = nullptr;
TWebDbTool* DhptDbTool = nullptr;
data::Query* SharedQuery = nullptr;
data::Query* SharedQuery2 = nullptr;
data::Query* SharedQuery3 = nullptr;
QDateTime ServerTime;
QString AppVersion, ServerVersion;
TFormatSettings FmtSettings;

namespace {

// Deleting then nulling makes a second release harmless, since deleting a null pointer does
// nothing.
template <typename T>
void release(T*& p) {
    delete p;
    p = nullptr;
}

// Both ConnectServer and ResetSession call this, so a rebuild deletes the previous clients and
// queries first.
void releaseConnection() {
    release(WebDbTool);
    release(TimeDbTool);
    release(WebDbTool2);
    release(EsappDbTool);
    release(DhptDbTool);
    release(SharedQuery);
    release(SharedQuery2);
    release(SharedQuery3);
}

// Replaces only the first match, case-sensitive; without a match the text comes back unchanged.
QString replaceFirst(QString s, const QString& what, const QString& with) {
    const qsizetype at = s.indexOf(what, 0, Qt::CaseSensitive);
    if (at >= 0) s.replace(at, what.size(), with);
    return s;
}

QDateTime sysdateOf(data::Query& q) {
    const data::Value v = q.FieldByName(u"sysdate").AsValue();
    // sysdate may arrive as a date value or as text. Text goes through StrToDateTime, so
    // unreadable text leaves an invalid time.
    if (auto dt = std::get_if<QDateTime>(&v)) return *dt;
    return FmtSettings.StrToDateTime(data::valueToString(v));
}

// Leaves the result in SharedQuery for the caller to read, so SharedQuery must already exist.
void openSysdate(TWebDbTool& tool) {
    SharedQuery->Close();
    SharedQuery->SQL = QStringList{QStringLiteral("select sysdate from dual")};
    tool.OpenSql(*SharedQuery);
}

}  // namespace

QDateTime TFormatSettings::StrToDateTime(const QString& text) const {
    const QString t = text.trimmed();
    // Tries the longest format first, so a full timestamp is not cut to its date. Each format uses
    // the set separators; a null separator means the default one.
    for (const char* f : {"yyyy-M-d H:m:s", "yyyy-M-d H:m", "yyyy-M-d"}) {
        QString fmt = QString::fromLatin1(f);
        fmt.replace('-', DateSeparator.isNull() ? QChar('-') : DateSeparator);
        fmt.replace(':', TimeSeparator.isNull() ? QChar(':') : TimeSeparator);
        const QDateTime dt = QDateTime::fromString(t, fmt);
        if (dt.isValid()) return dt;
    }
    return {};
}

QString ServerRoot(const QString& host) {
    const QString h = host.trimmed();
    if (h.contains(':')) return QStringLiteral("http://") + h;
    return QStringLiteral("http://%1:%2").arg(h).arg(kServerPort);
}

void SetNetworkLine(const QString& line, const QString& telecomHost, const QString& mobileHost) {
    const QString root = ServerRoot(line == QLatin1String("yd") ? mobileHost : telecomHost);
    DbUrl = root + QStringLiteral("/ro?db=mirovell");
    UpgradeUrl = root + QStringLiteral("/upgrade");
    // EsappUrl and DhptUrl differ from DbUrl only in the database name, which is swapped at its
    // first occurrence.
    EsappUrl = replaceFirst(DbUrl, QStringLiteral("mirovell"), QStringLiteral("esapp"));
    DhptUrl = replaceFirst(DbUrl, QStringLiteral("mirovell"), QStringLiteral("dhpt"));
}

void ConnectServer() {
    releaseConnection();
    WebDbTool = new TWebDbTool(DbUrl);
    SharedQuery = new data::Query;
    SharedQuery2 = new data::Query;
    SharedQuery3 = new data::Query;
    TimeDbTool = new TWebDbTool(DbUrl);
    WebDbTool2 = new TWebDbTool2(DbUrl);
    openSysdate(*WebDbTool);
    EsappDbTool = new TWebDbTool(EsappUrl);
    DhptDbTool = new TWebDbTool(DhptUrl);
    // Must come before sysdateOf, which parses a text sysdate with these separators.
    FmtSettings = TFormatSettings{QChar('-'), QStringLiteral("yyyy-mm-dd"), QChar(':'), QStringLiteral("hh:mm:ss")};
    ServerTime = sysdateOf(*SharedQuery);
    AppVersion = os::GetFileVersion(QCoreApplication::applicationFilePath());
}

void RefreshServerTime() {
    // Needs ConnectServer to have run first, and overwrites whatever SharedQuery held.
    openSysdate(*TimeDbTool);
    ServerTime = sysdateOf(*SharedQuery);
}

bool IsBackOfficeId(const QString& dealerId) {
    // Uses the GBK bytes, or the UTF-8 bytes when the text has no GBK form. Example: "2" sorts
    // after "10" because 2 > 1, and "100" sorts after it as the longer text.
    const QByteArray id = text::tryToGbk(dealerId).value_or(dealerId.toUtf8());
    return id < QByteArray("10");
}

void ResetSession() {
    // Releases the clients first, so cleared URLs never sit beside a live client.
    releaseConnection();
    DealerId = DealerCode = DealerName = ParentDealerId = ParentDealerName = QString();
    DealerType = DealerCzxz = DealerDdjzbz = 0;
    ParentIsOutWarehouse = IsOutWarehouse = IsBackOffice = DealerSpbvsb = DealerYsdbz = IsAdmin = false;
    DealerProductLines = DealerAddress = OperatorId = OperatorCode = OperatorName = ClientIP = MacAddress = QString();
    FileUploadPath = ZxdUploadPath = AppCptpPath = JckcxhdUploadPath = JxsShqrts = JxsShqrKssj = AppUploadPath = QString();
    ShowAdv = CanExportPdfZjbg = false;
    FyjsUnitAmount = 300;
    ZzzlKsxzsj = QDateTime();
    DbUrl = UpgradeUrl = EsappUrl = DhptUrl = QString();
    ServerTime = QDateTime();
    AppVersion = ServerVersion = QString();
    FmtSettings = TFormatSettings{};
}
