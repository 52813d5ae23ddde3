// Adapter address from the link-layer entries of getifaddrs, in interface index order.
#include "platform/os/MacAddress.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <algorithm>
#include <vector>

namespace os {

QString GetMacAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    struct Adapter {
        int index;
        QString hex;
    };
    std::vector<Adapter> found;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        // Tunnels report no address or zeros; other link types have longer addresses: neither is an adapter's MAC.
        if (ll->sll_halen != 6 || std::all_of(ll->sll_addr, ll->sll_addr + 6, [](unsigned char b) { return b == 0; }))
            continue;
        found.push_back({ll->sll_ifindex, QByteArray(reinterpret_cast<const char*>(ll->sll_addr), 6).toHex().toUpper()});
    }
    ::freeifaddrs(list);
    if (found.empty()) return {};
    return std::min_element(found.begin(), found.end(), [](const Adapter& x, const Adapter& y) { return x.index < y.index; })->hex;
}

}  // namespace os
