/*
 * Describes the host from small system files, environment variables and libc calls, and turns a
 * source that cannot be read into an empty text or a fallback value. One-line files pass through
 * FirstLineOf and os-release files through PrettyName, so callers only test for an empty result.
 * The language override and the machine id are kept between calls, each in a function-local
 * static. InternetReachability owns the interface list and lends it to ReachabilityOf, which only
 * reads it.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/FileIO.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

// A function-local static exists from its first use, so the override can be set before or after
// other globals are built. The reference lets the setter and Language() share one value.
std::optional<SystemLanguage>& Override() {
    static std::optional<SystemLanguage> language;
    return language;
}

std::string Trimmed(std::string text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here: substr with npos as its start would throw.
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string FirstLineOf(const char* path) {
    auto bytes = FileIO::ReadFile(path);
    if (!bytes) return {};
    // Without a newline find gives npos and the whole file is taken. A missing file and a blank
    // first line both come back as "".
    return Trimmed(bytes->substr(0, bytes->find('\n')));
}

// PRETTY_NAME="Debian GNU/Linux 12 (bookworm)" from an os-release file.
std::string PrettyName(const char* path) {
    auto bytes = FileIO::ReadFile(path);
    if (!bytes) return {};
    constexpr std::string_view key = "PRETTY_NAME=";
    for (size_t pos = 0; pos < bytes->size();) {
        size_t end = bytes->find('\n', pos);
        // A last line without a newline ends at the end of the file; pos then becomes size + 1 and
        // the loop stops.
        if (end == std::string::npos) end = bytes->size();
        std::string_view line(bytes->data() + pos, end - pos);
        if (line.starts_with(key)) {
            line.remove_prefix(key.size());
            // The size test comes first because front() needs a character, and it keeps a lone
            // quote from counting as both the opening and the closing one.
            if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front()) {
                line = line.substr(1, line.size() - 2);
            }
            // The view points into `bytes`, which dies on return, so the text is copied.
            return std::string(line);
        }
        pos = end + 1;
    }
    return {};
}

// The address must be AF_INET or AF_INET6: whatever is not AF_INET is read as an IPv6 address.
// ReachabilityOf filters out other families first.
bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) == 0xA9FE;  // 169.254.0.0/16
    }
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return IN6_IS_ADDR_LINKLOCAL(&ip);
}

}  // namespace

SystemLanguage SystemInfo::Language() {
    if (Override()) return *Override();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. The first non-empty one decides even when it is not
        // recognised: LC_ALL=xx_YY gives Unknown although LANG may be de_DE.
        if (const char* value = std::getenv(variable); value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

std::string_view SystemInfo::LanguageCode() { return SystemLanguageCode(Language()); }

void SystemInfo::SetLanguageOverride(std::optional<SystemLanguage> language) { Override() = language; }

std::string SystemInfo::DeviceModel() {
    const std::string vendor = FirstLineOf("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    // A vendor without a product says too little, so that case also falls through to the CPU name.
    if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
    utsname names{};
    ::uname(&names);
    return std::string(names.machine) + " PC";
}

std::string SystemInfo::DeviceName() {
    char name[256] = {};
    // The last byte stays zero, because gethostname need not terminate a name it had to cut.
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::string SystemInfo::DeviceUniqueIdentifier(std::string_view salt) {
    // Runs once, on the first call. A missing id is remembered as well, so a file that appears
    // later is noticed only after a restart.
    static const std::string machine = [] {
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            if (std::string id = FirstLineOf(path); !id.empty()) return id;
        }
        return std::string{};
    }();
    // Hashing the salt alone would give every machine without an id the same identifier, hence the
    // empty result.
    return machine.empty() ? std::string{} : Crypto::Sha1Hex(std::string(salt) + machine);
}

std::string SystemInfo::OperatingSystem() {
    std::string distribution = PrettyName("/etc/os-release");
    // Also tried when the first file exists but holds no name.
    if (distribution.empty()) distribution = PrettyName("/usr/lib/os-release");
    utsname names{};
    ::uname(&names);
    std::string kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    return distribution.empty() ? kernel : distribution + "; " + kernel;
}

NetworkReachability SystemInfo::InternetReachability() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    // The result is a plain value, so the list can be freed before returning.
    const NetworkReachability result = ReachabilityOf(interfaces);
    ::freeifaddrs(interfaces);
    return result;
}

NetworkReachability SystemInfo::ReachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        // getifaddrs lists one entry per address, and an entry may have no address at all or one
        // of another family. The null test must precede the reads of sa_family.
        if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        // A link-local address does not rule out its interface: another entry for the same
        // interface can still count.
        if (!IsLinkLocal(address)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

std::string SystemInfo::HostAddress() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    addrinfo* list = nullptr;
    if (getaddrinfo(host, nullptr, nullptr, &list) != 0) return {};
    std::string address;
    for (addrinfo* a = list; a && address.empty(); a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = a->ai_family == AF_INET
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                          : a->ai_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr)
                              : nullptr;
        if (raw && inet_ntop(a->ai_family, raw, text, sizeof text)) address = text;
    }
    freeaddrinfo(list);
    return address;
}

std::string SystemInfo::GraphicsDeviceId() {
    // As the kernel lists it: "0x1234".
    std::ifstream in("/sys/class/drm/card0/device/device");
    std::string hex;
    // Fails alike for a file that did not open and for a blank one.
    if (!(in >> hex)) return "0";
    // Base 16 accepts the "0x" prefix: "0x1234" becomes "4660".
    return std::to_string(std::strtoul(hex.c_str(), nullptr, 16));
}

}  // namespace engine
