/*
 * Checks the language, the network reachability and the device identifier that the engine reports
 * about its system. The language tests set the locale variables through a scoped environment,
 * which restores the old values when the fixture goes. Reachability is judged on hand-made
 * interface lists, so the result does not depend on the network of the machine. The identifier
 * test uses the real machine and is skipped where no machine id exists.
 */
#include "engine/platform/SystemInfo.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <filesystem>
#include <vector>

using engine::NetworkReachability;
using engine::SystemInfo;
using engine::SystemLanguage;

namespace {

// The three variables are listed from the highest priority to the lowest; nullopt leaves one
// unset.
struct LocaleCase {
    std::optional<std::string> lcAll, lcMessages, lang;
    SystemLanguage expected;
};

class SystemInfoTest : public ::testing::Test {
protected:
    // The override is static state and would otherwise carry over into the next test.
    void TearDown() override { SystemInfo::SetLanguageOverride(std::nullopt); }
    // Sets or unsets all three variables every time, so neither the real environment nor the
    // previous case shows through.
    void SetLocale(const LocaleCase& c) {
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
    }
    ScopedEnv env;
};

// A hand-made getifaddrs list.
class Interfaces {
public:
    // Tries the address as IPv4, then as IPv6, and otherwise makes a link-layer entry: "fe80::1"
    // fails the first parse and becomes AF_INET6, while "packet" fails both. Only the pointer to
    // the name is stored, so the text must outlive the list.
    void Add(const char* name, unsigned flags, const char* address) {
        auto& entry = entries.emplace_back();
        auto& storage = addresses.emplace_back();
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        if (inet_pton(AF_INET, address, &reinterpret_cast<sockaddr_in*>(&storage)->sin_addr) == 1) {
            storage.ss_family = AF_INET;
        } else if (inet_pton(AF_INET6, address, &reinterpret_cast<sockaddr_in6*>(&storage)->sin6_addr) == 1) {
            storage.ss_family = AF_INET6;
        } else {
            storage.ss_family = AF_PACKET;  // a link-layer entry, as getifaddrs lists them too
        }
    }
    // The pointers are set here and not in Add, because a growing vector moves its elements and
    // would leave earlier links dangling. For the same reason the returned list is valid only
    // until the next Add. An empty list is a null pointer.
    const ifaddrs* List() {
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i].ifa_addr = reinterpret_cast<sockaddr*>(&addresses[i]);
            entries[i].ifa_next = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
        }
        return entries.empty() ? nullptr : entries.data();
    }

private:
    // Entry i belongs to address i, so both vectors must grow together.
    std::vector<ifaddrs> entries;
    std::vector<sockaddr_storage> addresses;
};

// An interface needs both flags to count: the "cable down" case has IFF_UP alone and is not
// reachable.
constexpr unsigned Up = IFF_UP | IFF_RUNNING;

}  // namespace

TEST_F(SystemInfoTest, LanguageComesFromTheFirstSetLocaleVariable) {
    // The last case shows that "C" counts as set: it gives English, and the Chinese LANG behind it
    // is not consulted.
    const LocaleCase cases[] = {
        {"zh_CN.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", SystemLanguage::ChineseSimplified},
        {std::nullopt, "zh_TW.UTF-8", "en_US.UTF-8", SystemLanguage::ChineseTraditional},
        {"", "", "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},  // empty counts as unset
        {std::nullopt, std::nullopt, "fr_FR.UTF-8", SystemLanguage::French},
        {std::nullopt, std::nullopt, std::nullopt, SystemLanguage::English},
        {"C", std::nullopt, "zh_CN.UTF-8", SystemLanguage::English},
    };
    for (const auto& c : cases) {
        SetLocale(c);
        EXPECT_EQ(SystemInfo::Language(), c.expected) << engine::SystemLanguageName(SystemInfo::Language());
    }
}

TEST_F(SystemInfoTest, TheOverrideWinsUntilRemoved) {
    SetLocale({std::nullopt, std::nullopt, "en_US.UTF-8", SystemLanguage::English});
    SystemInfo::SetLanguageOverride(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(SystemInfo::LanguageCode(), "zh-Hans");
    SystemInfo::SetLanguageOverride(std::nullopt);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::English);
    EXPECT_EQ(SystemInfo::LanguageCode(), "en");
}

TEST_F(SystemInfoTest, ReachableOnlyThroughAnUpNonLoopbackInterface) {
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, unsigned, const char*>> interfaces;
        NetworkReachability expected;
    };
    // Link-local addresses (169.254.x.x and fe80::) do not count by themselves, but one wider
    // address on the same interface is enough, as in "ipv6 only".
    const Case cases[] = {
        {"none", {}, NetworkReachability::NotReachable},
        {"loopback only",
         {{"lo", Up | IFF_LOOPBACK, "127.0.0.1"}, {"lo", Up | IFF_LOOPBACK, "::1"}},
         NetworkReachability::NotReachable},
        {"cable down", {{"eth0", IFF_UP, "192.168.1.5"}, {"eth1", 0, "10.0.0.2"}}, NetworkReachability::NotReachable},
        {"link-local only",
         {{"wlan0", Up, "169.254.3.4"}, {"wlan0", Up, "fe80::1"}},
         NetworkReachability::NotReachable},
        {"link layer only", {{"eth0", Up, "packet"}}, NetworkReachability::NotReachable},
        {"cable",
         {{"lo", Up | IFF_LOOPBACK, "127.0.0.1"}, {"eth0", Up, "192.168.1.5"}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ipv6 only",
         {{"wlan0", Up, "fe80::1"}, {"wlan0", Up, "2001:db8::5"}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        Interfaces list;
        for (const auto& [name, flags, address] : c.interfaces) list.Add(name, flags, address);
        EXPECT_EQ(SystemInfo::ReachabilityOf(list.List()), c.expected) << c.name;
    }
}

TEST_F(SystemInfoTest, TheDeviceIdentifierIsStableHexAndHidesTheMachineId) {
    if (!std::filesystem::exists("/etc/machine-id") && !std::filesystem::exists("/var/lib/dbus/machine-id")) {
        GTEST_SKIP() << "this machine has no machine id";
    }
    const std::string id = SystemInfo::DeviceUniqueIdentifier("app:");
    // 40 characters of lowercase hex stand for 20 bytes.
    ASSERT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier("app:"), id);
    // The prefix goes into the identifier, so two applications on one machine cannot be matched by
    // it.
    EXPECT_NE(SystemInfo::DeviceUniqueIdentifier("other:"), id) << "each application has its own";
}
