/*
 * Checks that InstallSettings falls back to built-in defaults when the settings file or its keys
 * are missing. Also checks that LoadSettings reads a GBK-encoded settings.ini from the folder
 * given to SetProgramFolder into the global returned by Settings().
 */
#include "common/Settings.h"

#include "common/ProgramFolder.h"
#include "platform/text/Gbk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InstallSettings, DefaultsWhenFileOrKeysAreMissing)
{
    QTemporaryDir dir;
    // The temporary folder is empty, so load is given a path to a file that does not exist.
    const InstallSettings s = InstallSettings::load(dir.filePath("settings.ini"));
    EXPECT_EQ(s.ProductTitle, QStringLiteral("Orvane销售管理系统"));
    EXPECT_EQ(s.PasswordKey, "73pqwsuTMgZbaxx");
    EXPECT_EQ(s.TelecomHost, "127.0.0.1");
    EXPECT_EQ(s.MobileHost, "127.0.0.1");
    EXPECT_EQ(s.InstallerPath, QStringLiteral("Orvane销售管理系统_升级安装程序.exe"));
    EXPECT_EQ(s.TemplateFolder, QStringLiteral("D:\\QXRT_UPLOADS\\imp_template\\"));
    EXPECT_EQ(s.PrivilegedOperator, "tsczy");
    EXPECT_EQ(s.QualityCompanyCode, "ZIVAR");
    EXPECT_EQ(s.ProducerNameS, "");
    EXPECT_EQ(s.ProducerNameOther, "");
}

TEST(InstallSettings, ReadsTheGbkFileBesideTheProgram)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("settings.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The lower-case mobilehost key with padded spaces still fills MobileHost, so key lookup
        // ignores case and values are trimmed.
        f.write(text::toGbk(QStringLiteral("[install]\r\nProductTitle=测试系统\r\nTelecomHost=10.0.0.1\r\n"
                                           "mobilehost = 10.0.0.2 \r\nPasswordKey=abc\r\nQualityCompanyCode=QA01\r\n"
                                           "ProducerNameS=贝尔米拉医疗科技有限公司\r\n")));
    }
    SetProgramFolder(dir.path());
    LoadSettings();
    // Clearing the folder right after loading shows that Settings() keeps the loaded values rather
    // than rereading the file.
    SetProgramFolder({});
    const InstallSettings& s = Settings();
    EXPECT_EQ(s.ProductTitle, QStringLiteral("测试系统"));
    EXPECT_EQ(s.TelecomHost, "10.0.0.1");
    EXPECT_EQ(s.MobileHost, "10.0.0.2");
    EXPECT_EQ(s.PasswordKey, "abc");
    EXPECT_EQ(s.InstallerPath, InstallSettings::defaults().InstallerPath);
    EXPECT_EQ(s.QualityCompanyCode, "QA01");
    EXPECT_EQ(s.PrivilegedOperator, "tsczy");
    EXPECT_EQ(s.ProducerNameS, QStringLiteral("贝尔米拉医疗科技有限公司"));
    EXPECT_EQ(s.ProducerNameOther, "");
    // Restores the defaults so later tests do not see this file's values.
    SetSettings(InstallSettings::defaults());
}
