#pragma once
// What the game may ask about the machine it runs on. This build is the Linux desktop one;
// answers come from the environment, /etc and the network interfaces, read on each call
// unless noted.
#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>

struct ifaddrs;

namespace engine {

enum class RuntimePlatform { LinuxDesktop };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class SystemInfo {
public:
    /// The override when one is set (--lang), else the user's message language: the first
    /// non-empty of LC_ALL, LC_MESSAGES and LANG, mapped by SystemLanguageFromLocale.
    /// With none of them set the C locale applies, which is English.
    static SystemLanguage Language();
    /// Language() as a BCP 47 tag ("zh-Hans").
    static std::string_view LanguageCode();
    /// nullopt removes the override.
    static void SetLanguageOverride(std::optional<SystemLanguage> language);

    static RuntimePlatform Platform() { return RuntimePlatform::LinuxDesktop; }
    /// The device kind's name: "Desktop".
    static std::string_view DeviceType() { return "Desktop"; }
    /// Vendor and product from the firmware tables (/sys/class/dmi/id), else "<cpu> PC".
    static std::string DeviceModel();
    /// The host name.
    static std::string DeviceName();
    /// 40 lower-case hex characters, the same on every run on this machine: a SHA-1 of `salt`
    /// followed by the systemd machine id (the raw id is not handed out, as systemd asks), so
    /// each application gets an identifier of its own. The id is read once. Empty when the
    /// machine has no machine id.
    static std::string DeviceUniqueIdentifier(std::string_view salt);
    /// The distribution's name and the kernel: "Debian GNU/Linux 12 (bookworm); Linux 6.1.0 x86_64".
    static std::string OperatingSystem();

    /// Desktops have no carrier network: a non-loopback interface that is up and running with
    /// an IPv4 or IPv6 address (link-local ones excepted) counts as the local network.
    /// Whether the internet behind it answers is not known here.
    static NetworkReachability InternetReachability();
    /// The rule of InternetReachability applied to a list from getifaddrs.
    static NetworkReachability ReachabilityOf(const ifaddrs* interfaces);
    /// The first address of this host's name (IPv4 or IPv6 text), "" when none.
    static std::string HostAddress();
    /// The PCI device id of the first display adapter in decimal, "0" when unknown.
    static std::string GraphicsDeviceId();
};

}  // namespace engine
