// Settings of the installation, read at start from settings.ini (GBK) beside the program. A key that is
// absent takes its default; a missing or unreadable file gives the defaults throughout.
#pragma once

#include "platform/text/IniFile.h"

#include <QString>
#include <QStringList>

inline constexpr char kSettingsFileName[] = "settings.ini";
inline constexpr char kSettingsSection[] = "install";

struct InstallSettings {
    QString ProductTitle;   // mutex name, window and box titles after login
    QString TelecomHost;    // server host of the telecom line ("dx")
    QString MobileHost;     // server host of the mobile line ("yd")
    QString PasswordKey;    // key of the password cipher; must be the one the stored passwords were made with
    QString InstallerPath;  // server path of the installer offered by the upgrade hint
    QString TemplateFolder;      // server folder of the Excel import templates
    QString PrivilegedOperator;  // operator code that sees the shipment and sales-confirmation items regardless
    QString MonthEndExemptCustomer;  // customer id whose sales notes outside warehouses may confirm at month end
    QString QualityCompanyCode;  // company code that keeps the quality-record pages
    QString MakerName;            // the maker's full company name: default supplier unit of shipments
    QString TradingLicenceNo;     // the maker's trading-licence number: default JYXKZH of goods-out lines
    QString ProductionLicenceNo;  // the maker's production-licence number: default SCXKZH of goods-out lines
    QString ExemptProvincePrefix;   // region names beginning with it exempt distribution dealers from the
    QString ExemptCompanyFragment;  // receivable check, as do region names containing this fragment
    QString PriceApproverCompany;   // company of the operator who approves pending dealer prices and discounts
    QString PriceApproverOperator;  // that operator's code
    QString NewCompanyAdminCode;    // operator code of the administrator a new company gets
    // Operator names that may correct a return request's dates in head-office mode (comma separated in
    // the file); empty: nobody.
    QStringList AcceptanceDateOperators;
    QString CentralWarehouseCaption;  // the head office as the supplier of orders ("总仓")
    // The producers written on quality acceptance lines: the group company making the products whose code
    // starts with "S", and the one making all others. Empty by default.
    QString ProducerNameS;
    QString ProducerNameOther;
    QString SurgeryPriceCompany;      // company code whose logins see prices in the surgery-registration editor
    QString PackingCompanyName;       // heads the packing-list report
    QString PackingMailingAddress;    // where dealers mail the stamped packing list

    static InstallSettings defaults();
    static InstallSettings fromIni(const text::IniFile& ini);
    static InstallSettings load(const QString& path);
};

// The process's settings: the defaults until LoadSettings or SetSettings.
const InstallSettings& Settings();
// Reads settings.ini of the program folder.
void LoadSettings();
void SetSettings(const InstallSettings& settings);
