// Adapter address through QNetworkInterface.
#include "platform/os/MacAddress.h"

#include <QNetworkInterface>

namespace os {

QString GetMacAddress() {
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : all) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QString hex = i.hardwareAddress();
        hex.remove(QLatin1Char(':'));
        // Tunnels report no address or zeros; other link types have longer addresses: neither is an adapter's MAC.
        if (hex.size() != 12 || hex == QStringLiteral("000000000000"))
            continue;
        return hex.toUpper();
    }
    return {};
}

}  // namespace os
