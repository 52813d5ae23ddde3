/*
 * Keeps the process-wide install settings in one optional value that is filled with defaults on
 * first read and replaced as a whole by LoadSettings or SetSettings. Loading runs file, then
 * IniFile, then fromIni, which reads each key of the install section with the matching default as
 * fallback. Settings hands out a reference into that value; since later assignments overwrite the
 * same held object, a reference kept from earlier sees the new values.
 */
#include "common/Settings.h"

#include "common/ProgramFolder.h"

#include <optional>

namespace {

std::optional<InstallSettings> g_settings;

// Every key is looked up in the one install section; def comes back when the key is absent.
QString read(const text::IniFile& ini, const char* key, const QString& def)
{
    return ini.value(QString::fromLatin1(kSettingsSection), QString::fromLatin1(key), def);
}

}  // namespace

// Fields not set here start empty, among them the maker name, both licence numbers, the exemption
// texts, the producer names and the acceptance-date operators.
InstallSettings InstallSettings::defaults()
{
    InstallSettings s;
    s.ProductTitle = QStringLiteral("Orvane销售管理系统");
    s.TelecomHost = QStringLiteral("127.0.0.1");
    s.MobileHost = QStringLiteral("127.0.0.1");
    s.PasswordKey = QStringLiteral("73pqwsuTMgZbaxx");
    s.InstallerPath = QStringLiteral("Orvane销售管理系统_升级安装程序.exe");
    s.TemplateFolder = QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\");
    s.PrivilegedOperator = QStringLiteral("tsczy");
    s.MonthEndExemptCustomer = QStringLiteral("5769936");
    s.QualityCompanyCode = QStringLiteral("ZIVAR");
    s.PriceApproverCompany = QStringLiteral("0");
    s.PriceApproverOperator = QStringLiteral("999");
    s.NewCompanyAdminCode = QStringLiteral("999");
    s.CentralWarehouseCaption = QStringLiteral("总仓");
    s.SurgeryPriceCompany = QStringLiteral("0579001C");
    s.PackingCompanyName = QStringLiteral("Orvane医疗科技有限公司");
    s.PackingMailingAddress = QStringLiteral("杭州市滨江区江南大道88号 Orvane医疗科技有限公司财务部（收）");
    return s;
}

InstallSettings InstallSettings::fromIni(const text::IniFile& ini)
{
    // s starts blank rather than as a copy of d, so each field must be read explicitly; a field
    // added to the struct and to defaults() but not read here stays empty after a load.
    const InstallSettings d = defaults();
    InstallSettings s;
    s.ProductTitle = read(ini, "ProductTitle", d.ProductTitle);
    s.TelecomHost = read(ini, "TelecomHost", d.TelecomHost);
    s.MobileHost = read(ini, "MobileHost", d.MobileHost);
    s.PasswordKey = read(ini, "PasswordKey", d.PasswordKey);
    s.InstallerPath = read(ini, "InstallerPath", d.InstallerPath);
    s.TemplateFolder = read(ini, "TemplateFolder", d.TemplateFolder);
    s.PrivilegedOperator = read(ini, "PrivilegedOperator", d.PrivilegedOperator);
    s.MonthEndExemptCustomer = read(ini, "MonthEndExemptCustomer", d.MonthEndExemptCustomer);
    s.QualityCompanyCode = read(ini, "QualityCompanyCode", d.QualityCompanyCode);
    s.MakerName = read(ini, "MakerName", d.MakerName);
    s.TradingLicenceNo = read(ini, "TradingLicenceNo", d.TradingLicenceNo);
    s.ProductionLicenceNo = read(ini, "ProductionLicenceNo", d.ProductionLicenceNo);
    s.ExemptProvincePrefix = read(ini, "ExemptProvincePrefix", d.ExemptProvincePrefix);
    s.ExemptCompanyFragment = read(ini, "ExemptCompanyFragment", d.ExemptCompanyFragment);
    s.PriceApproverCompany = read(ini, "PriceApproverCompany", d.PriceApproverCompany);
    s.PriceApproverOperator = read(ini, "PriceApproverOperator", d.PriceApproverOperator);
    s.NewCompanyAdminCode = read(ini, "NewCompanyAdminCode", d.NewCompanyAdminCode);
    // The list has no default. Pieces are split on commas, trimmed, and blank ones dropped, so "a,
    // ,b" gives the two names "a" and "b".
    for (const QString& name : read(ini, "AcceptanceDateOperators", QString()).split(u',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) s.AcceptanceDateOperators << name.trimmed();
    s.CentralWarehouseCaption = read(ini, "CentralWarehouseCaption", d.CentralWarehouseCaption);
    s.ProducerNameS = read(ini, "ProducerNameS", d.ProducerNameS);
    s.ProducerNameOther = read(ini, "ProducerNameOther", d.ProducerNameOther);
    s.SurgeryPriceCompany = read(ini, "SurgeryPriceCompany", d.SurgeryPriceCompany);
    s.PackingCompanyName = read(ini, "PackingCompanyName", d.PackingCompanyName);
    s.PackingMailingAddress = read(ini, "PackingMailingAddress", d.PackingMailingAddress);
    return s;
}

InstallSettings InstallSettings::load(const QString& path)
{
    text::IniFile ini;
    ini.load(path);  // a failed load leaves the file empty: every key takes its default
    return fromIni(ini);
}

const InstallSettings& Settings()
{
    // A read before any load gets the defaults, so Settings works before LoadSettings has run.
    if (!g_settings)
        g_settings = InstallSettings::defaults();
    return *g_settings;
}

void LoadSettings()
{
    // The path is resolved at call time, so SetProgramFolder must come first for the file to be
    // read from another folder.
    g_settings = InstallSettings::load(ProgramFile(QString::fromLatin1(kSettingsFileName)));
}

void SetSettings(const InstallSettings& settings)
{
    g_settings = settings;
}
