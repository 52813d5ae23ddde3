// The adapter address: 12 upper-case hex digits of a real non-loopback adapter, or empty.
#include "platform/os/MacAddress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

TEST(MacAddress, IsTheAddressOfARealAdapter) {
    const QString mac = os::GetMacAddress();
    QStringList adapters;  // what the kernel reports, in the same spelling
    const QDir net(QStringLiteral("/sys/class/net"));
    for (const QString& name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(net.filePath(name + QStringLiteral("/address")));
        if (name != QStringLiteral("lo") && f.open(QIODevice::ReadOnly))
            adapters.append(QString::fromLatin1(f.readAll().trimmed()).remove(QLatin1Char(':')).toUpper());
    }
    adapters.removeAll(QStringLiteral("000000000000"));
    if (mac.isEmpty()) {
        for (const QString& a : adapters)
            EXPECT_NE(a.size(), 12) << "adapter " << a.toStdString() << " was passed over";
        return;
    }
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{12}$")).match(mac).hasMatch()) << mac.toStdString();
    EXPECT_TRUE(adapters.contains(mac)) << mac.toStdString();
}
