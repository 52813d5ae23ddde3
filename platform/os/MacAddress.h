// The machine's network adapter address, as the system log records it.
#pragma once

#include <QString>

namespace os {

// The hardware address of the first network adapter that is not a loopback, as 12 upper-case hex digits
// without separators ("0A1B2C3D4E5F"); empty when there is none.
QString GetMacAddress();

}  // namespace os
