// The client's working context: who is logged in, the company's flags, the system parameters, the server's
// time, the server base URLs, and the shared server clients and scratch queries every form talks through.
// The login fills them; ConnectServer builds the clients; everything else only reads them.
#pragma once

#include "platform/data/Query.h"
#include "server/uWebDbTool.h"
#include "server/uWebDbTool2.h"

#include <QDateTime>
#include <QString>
#include <memory>

// ---- company and operator (from the login's request) ---------------------------------------------------
extern QString DealerId;
extern QString DealerCode;
extern QString DealerName;
extern int DealerType;
extern QString ParentDealerId;
extern QString ParentDealerName;
extern bool ParentIsOutWarehouse;
extern bool IsOutWarehouse;
extern bool IsBackOffice;
extern int DealerCzxz;
extern int DealerDdjzbz;
extern bool DealerSpbvsb;
extern bool DealerYsdbz;
extern QString DealerProductLines;
extern QString DealerAddress;
extern QString OperatorId;
extern QString OperatorCode;
extern QString OperatorName;
extern bool IsAdmin;
extern QString ClientIP;
extern QString MacAddress;

// ---- system parameters (table XTCS) ---------------------------------------------------------------------
extern QString FileUploadPath;
extern bool ShowAdv;
extern QString ZxdUploadPath;
extern QString AppCptpPath;
extern QString JckcxhdUploadPath;
extern QString JxsShqrts;
extern QString JxsShqrKssj;
extern QString AppUploadPath;
extern bool CanExportPdfZjbg;
extern QDateTime ZzzlKsxzsj;

// ---- server access --------------------------------------------------------------------------------------
extern QString DbUrl;
extern QString UpgradeUrl;
extern QString EsappUrl;
extern QString DhptUrl;
extern TWebDbTool* WebDbTool;
extern TWebDbTool* TimeDbTool;
extern TWebDbTool2* WebDbTool2;
extern TWebDbTool* EsappDbTool;
extern TWebDbTool* DhptDbTool;
extern data::Query* SharedQuery;
extern data::Query* SharedQuery2;
extern data::Query* SharedQuery3;
extern QDateTime ServerTime;
// The worth of one promotion service of the fee sheet open in the editor (500 or 300).
extern int FyjsUnitAmount;
extern QString AppVersion;
extern QString ServerVersion;

// Converts texts from the server into dates: date separator "-", short date "yyyy-mm-dd", time separator
// ":", short time "hh:mm:ss".
struct TFormatSettings {
    QChar DateSeparator;
    QString ShortDateFormat;
    QChar TimeSeparator;
    QString ShortTimeFormat;
    // "2026-01-05", "2026-01-05 09:30:12" (also "2026-1-5 9:30:12"); invalid QDateTime otherwise.
    QDateTime StrToDateTime(const QString& text) const;
};
extern TFormatSettings FmtSettings;

// The server's port; a host setting that names its own port ("127.0.0.1:18899") keeps it.
inline constexpr int kServerPort = 8899;

// Base URL of a host: "http://<host>:8899".
QString ServerRoot(const QString& host);

// Chooses the line: "yd" the mobile host, anything else (the default "dx" and empty) the telecom host.
// Sets DbUrl, UpgradeUrl, EsappUrl and DhptUrl together.
void SetNetworkLine(const QString& line, const QString& telecomHost, const QString& mobileHost);

// (Re)builds the five clients and three scratch queries and reads the server time; sets AppVersion and
// FmtSettings. Raises the server client's DbError unchanged (then the ERP and ordering-platform clients
// are not made).
void ConnectServer();

// ServerTime from the server, through TimeDbTool and SharedQuery.
void RefreshServerTime();

// Clears every global of the session (process start; tests).
void ResetSession();

// True when the company id sorts before "10" byte for byte: the head office's own logins ("0", "1", "09").
bool IsBackOfficeId(const QString& dealerId);
