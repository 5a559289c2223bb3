#include "online_query.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace seerlex {

bool NetworkInterfaceQuery::isOnline()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool online = false;
    // One entry per interface and address: an IPv4 or IPv6 one counts, not the link-layer one.
    for (const ifaddrs* i = interfaces; i && !online; i = i->ifa_next) {
        const bool hasAddress = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        online = hasAddress && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return online;
}

}  // namespace seerlex
