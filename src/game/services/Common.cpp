/*
 * Turns amounts, times and text into each other and wraps the file system and the engine's
 * platform calls for game code. Amounts go from FormatMoney through Short to Tenths, which does
 * the rounding on decimal digits. The parsers answer nullopt for bad text, while most file
 * operations use the error_code overloads and end in LogError, so a caller often learns of a
 * failure only from the log. Battery queries share ReadPower. Nothing is remembered between calls,
 * so no order is required.
 */
#include "services/Common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Power.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Url.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

// Salts the machine id into this game's device identifier. Records and servers already hold
// identifiers made with it: changing it would make every player a new device.
constexpr std::string_view DeviceIdSalt = "kelpmoor:";

// `value` rounded to tenths the way "0.#" formats a single-precision number: first to the
// float's 7 significant digits, then half away from zero. Answers tenths as an integer.
std::int64_t Tenths(float value) {
    // Expects a value of 0 or more, since a minus sign would shift every digit position. Example:
    // 12.345 prints as 1.234500e+01, so the mantissa is 1234500, the exponent 1 and the shift -4;
    // (1234500 + 5000) / 10000 gives 123 tenths.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(value));  // d.dddddde±XX
    std::int64_t mantissa = digits[0] - '0';
    // Index 1 is the decimal point, so the six decimals are at 2 to 7 and the signed exponent
    // starts at 9.
    for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (digits[i] - '0');
    const int exponent = std::atoi(digits + 9);  // value = mantissa * 10^(exponent - 6)
    int shift = exponent - 5;                    // tenths = mantissa * 10^shift
    if (shift >= 0) {
        while (shift-- > 0) mantissa *= 10;
        return mantissa;
    }
    // Anything this small rounds to 0 tenths; leaving here also bounds the divisor.
    if (shift < -8) return 0;
    std::int64_t divisor = 1;
    while (shift++ < 0) divisor *= 10;
    // Adding half the divisor before the integer division rounds halves up.
    return (mantissa + divisor / 2) / divisor;
}

std::string Short(float value, char unit) {
    const std::int64_t tenths = Tenths(value);
    // Whole results lose their decimal: 1950 becomes 1.95, rounds to 20 tenths and reads "2K", not
    // "2.0K".
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

// The result is a view into the caller's text and must not outlive it. Only ASCII white space is
// removed.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

void LogError(std::string_view operation, const std::string& reason) {
    engine::Log::Error("{} ERROR:{}", operation, reason);
}

}  // namespace

// Created on the first call. Only GetRandomCode needs the object, for its alphabet; the other
// operations are static.
Common& Common::Single() {
    static Common single;
    return single;
}

std::string Common::FormatMoney(int num) {
    if (num < 0) num = 0;
    if (num <= 999) return std::to_string(num);
    // Each range scales the amount to its own unit: 12345 reads "12.3K", 1234567 reads "1.2M" and
    // 150000000 reads "1.5B".
    if (num <= 999999) return Short(static_cast<float>(num) * 0.001f, 'K');
    if (num <= 99999999) return Short(static_cast<float>(num) * 0.000001f, 'M');
    return Short(static_cast<float>(num) * 0.00000001f, 'B');
}

std::optional<int> Common::StringToInt(std::string_view str) {
    // Only truly empty text counts as 0; text of nothing but white space is refused below.
    if (str.empty()) return 0;
    const std::string text(Trim(str));
    if (text.empty()) return std::nullopt;
    size_t at = 0;
    if (text[0] == '+' || text[0] == '-') at = 1;
    // Checked by hand because strtoll stops quietly at the first foreign character and would read
    // "12abc" as 12. A sign with no digits is refused too.
    if (at == text.size() ||
        !std::all_of(text.begin() + static_cast<long>(at), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // The 64-bit result is checked against the 32-bit range, so "2147483648" is refused instead of
    // wrapping.
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> Common::StringToFloat(std::string_view str) {
    if (str.empty()) return 0.0f;
    const std::string text(Trim(str));
    // The character list keeps out words and hexadecimal forms that strtof would accept, such as
    // "nan", "inf" and "0x10".
    if (text.empty() || text.find_first_not_of("+-.0123456789eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The whole text has to be used up: "1.2.3" stops at the second point and is refused.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

void Common::LookUpForXY(engine::Node* trans, engine::Vec3 target) {
    if (!trans) return;
    const engine::Vec3 from = trans->Position();
    const float dx = target.x - from.x, dy = target.y - from.y;
    if (dx == 0 && dy == 0) return;
    // atan2 measures from the x axis while up is the y axis, hence the quarter turn: a target
    // straight to the right gives 0 - 90 = -90 degrees. Rotation about x and y is reset to 0.
    trans->SetEulerAngles({0, 0, std::atan2(dy, dx) * engine::Rad2Deg - 90.0f});
}

void Common::Vibrate() {
    std::string error;
    // Only a Failed result is logged; the others pass silently.
    if (engine::Haptics::Rumble(0.75f, 200, error) == engine::Haptics::Result::Failed)
        engine::Log::Error("震动出错...{}", error);
}

std::string Common::Platform() { return "win"; }

std::string Common::GetRandomCode(int min, int max) const {
    if (min <= 0) return {};
    // The upper bound is exclusive, so 4 and 7 give a length of 4, 5 or 6.
    const int length = engine::Random::Range(min, max);
    std::string code;
    for (int i = 0; i < length; ++i)
        code.push_back(strs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(strs.size())))]);
    return code;
}

// A shuffle stopped early: each step swaps a random remaining number into place i, so no number
// comes twice. With 5 and 2, two swaps are made and the first two entries kept. Negative lengths
// give an empty list.
std::vector<int> Common::RandomList(int sourceLen, int getLen) {
    std::vector<int> pool;
    for (int i = 0; i < sourceLen; ++i) pool.push_back(i);
    const int count = std::max(0, std::min(sourceLen, getLen));
    for (int i = 0; i < count; ++i)
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(engine::Random::Range(i, sourceLen))]);
    pool.resize(static_cast<size_t>(count));
    return pool;
}

std::string Common::DoubleToDecimal(double value) { return fmt::format("{:.2f}", value); }

std::int64_t Common::GetNowTimeSeconds() { return engine::WallClock::NowSeconds(); }

// The clock counts seconds with a fraction; the cast drops what is left below a millisecond.
std::int64_t Common::GetNowTimeMilliseconds() { return static_cast<std::int64_t>(engine::WallClock::Now() * 1000.0); }

std::string Common::FormatTime(int num) {
    if (num <= 0) return "00:00:00";
    // Hours wrap at 24: 90061 seconds are 25 hours, 1 minute and 1 second, and read "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", num / 3600 % 24, num / 60 % 60, num % 60);
}

std::string Common::MD5(std::string_view str) { return str.empty() ? std::string{} : engine::Crypto::Md5Hex(str); }

std::string Common::SHA1(std::string_view str) { return str.empty() ? std::string{} : engine::Crypto::Sha1Hex(str); }

// An empty file is still hashed, unlike empty text in MD5, so an empty result here means the read
// failed.
std::string Common::Md5file(const fs::path& file) {
    const auto bytes = engine::FileIO::ReadFile(file);
    if (!bytes) {
        engine::Log::Error("Md5file ERROR（no such file）：{}", file.string());
        return {};
    }
    return engine::Crypto::Md5Hex(*bytes);
}

std::string Common::ToBase64(std::string_view input) {
    return input.empty() ? std::string{} : engine::Crypto::Base64Encode(input);
}

std::optional<std::string> Common::FromBase64(std::string_view input) {
    // Kept apart from nullopt so that callers can tell empty input from malformed input.
    if (input.empty()) return std::string{};
    return engine::Crypto::Base64Decode(input);
}

std::vector<std::uint8_t> Common::UTF8Bytes(std::string_view str) { return {str.begin(), str.end()}; }

std::string Common::UTF8String(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

void Common::MergeDictionaryInt(std::map<std::string, int>& sourceDic, const std::map<std::string, int>& cache) {
    // A key missing from sourceDic is created with 0 by the lookup, so its sum is just the added
    // value.
    for (const auto& [key, value] : cache) sourceDic[key] += value;
}

void Common::MergeDictionaryFloat(std::map<std::string, float>& sourceDic, const std::map<std::string, float>& cache) {
    for (const auto& [key, value] : cache) sourceDic[key] += value;
}

// The children are not detached first, so they can still be found under the parent until the frame
// ends; Thorns::Layout detaches its spines for that reason.
void Common::DestroyAllChild(engine::Node* parent) {
    if (!parent) return;
    const auto children = parent->Children();
    for (engine::Node* child : children) engine::World::Get().Destroy(*child);
}

float Common::Angle360(engine::Vec3 axis, engine::Vec3 vector) {
    vector.z = 0;
    const double lengths = static_cast<double>(axis.Length()) * vector.Length();
    if (lengths < 1e-15) return 0;
    const double dot = static_cast<double>(axis.x) * vector.x + static_cast<double>(axis.y) * vector.y +
                       static_cast<double>(axis.z) * vector.z;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN, hence the clamp.
    const float angle = static_cast<float>(std::acos(std::clamp(dot / lengths, -1.0, 1.0))) * engine::Rad2Deg;
    // From the x axis, (0, 1) gives 90 and (0, -1) gives -90. Exactly opposite vectors have a
    // cross product of 0 and give -180.
    return axis.x * vector.y - axis.y * vector.x > 0 ? angle : -angle;
}

// The point lies on the circle's edge, not inside it.
engine::Vec2 Common::RandomPointOnCircleUnit(engine::Vec2 center, float radius) {
    const float t = engine::Random::Range(0.0f, 2.0f * engine::Pi);
    return {center.x + radius * std::cos(t), center.y + radius * std::sin(t)};
}

// The point is relative to the origin; a caller with another centre has to add it.
engine::Vec2 Common::GetAnglePoint(float radius, float angle) {
    const float a = angle * engine::Deg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

void Common::GCClear() { engine::Memory::ReturnFreed(); }

void Common::UnloadUnusedAssets() { engine::Resources::ClearCache(); }

// A folder answers false, and so does a path that cannot be queried.
bool Common::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void Common::FileDelet(const fs::path& path) {
    std::error_code ec;
    // A path that is already gone is not an error and logs nothing.
    if (fs::exists(path, ec)) fs::remove(path, ec);
    if (ec) LogError("FileDelet", ec.message());
}

bool Common::FileRename(const fs::path& path, const fs::path& newpath) {
    std::error_code ec;
    // With no source there is nothing to move, which counts as success.
    if (!fs::exists(path, ec)) return true;
    FileDelet(newpath);
    fs::rename(path, newpath, ec);
    if (ec) {
        LogError("FileRename", ec.message());
        return false;
    }
    return true;
}

void Common::DirectoryCreate(const fs::path& path) {
    // Everything after the last separator is taken as the file name: "save/a.txt" creates "save",
    // and a bare "a.txt" needs no folder.
    const fs::path folder = path.parent_path();
    if (folder.empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) LogError("DirectoryCreate", ec.message());
}

void Common::FileWriteString(const fs::path& path, std::string_view content) {
    // A failure here is logged and the write is still tried, so one bad path can log two errors.
    DirectoryCreate(path);
    std::string error;
    if (!engine::FileIO::WriteFileAtomic(path, content, &error)) LogError("FileWriteString", error);
}

void Common::FileWriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    DirectoryCreate(path);
    std::string error;
    // Views the vector's memory without copying it.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::FileIO::WriteFileAtomic(path, view, &error)) LogError("FileWriteBytes", error);
}

// Differs from the other writers: it does not create the folder, and it throws instead of logging.
// The last line gets a line break too, and an empty list writes an empty file.
void Common::FileWriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) content += line + "\n";
    std::string error;
    if (!engine::FileIO::WriteFileAtomic(path, content, &error))
        throw std::runtime_error("FileWriteLines ERROR:" + error);
}

// Any failed read gives "", just like an empty file; FileReadBytes tells the two apart.
std::string Common::FileReadString(const fs::path& path) {
    return engine::FileIO::ReadFile(path).value_or(std::string{});
}

std::optional<std::vector<std::uint8_t>> Common::FileReadBytes(const fs::path& path) {
    const auto bytes = engine::FileIO::ReadFile(path);
    if (!bytes) return std::nullopt;
    return UTF8Bytes(*bytes);
}

void Common::DirectoryDelete(const fs::path& path) {
    std::error_code ec;
    // A plain file at this path is left alone.
    if (fs::is_directory(path, ec)) fs::remove_all(path, ec);
    if (ec) LogError("DirectoryDelete", ec.message());
}

// Merges into the target: files found only there stay. The copy is skipped when the target folder
// cannot be created, and one message covers both steps.
void Common::DirectoryCopy(const fs::path& sourceDirectory, const fs::path& targetDirectory) {
    std::error_code ec;
    fs::create_directories(targetDirectory, ec);
    if (!ec)
        fs::copy(sourceDirectory, targetDirectory, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
    if (ec) engine::Log::Error("拷贝文件夹异常:{}", ec.message());
}

std::string Common::EscapeURL(std::string_view url) { return engine::Url::Escape(url); }

void Common::CopyString(const std::string& str) {
    if (std::string error; !engine::Clipboard::SetText(str, error)) engine::Log::Warning("CopyString: {}", error);
}

std::shared_ptr<engine::Sprite> Common::TextureToSprite(std::shared_ptr<engine::Texture> texture) {
    if (!texture) {
        LogError("TextureToSprite", "no texture");
        return nullptr;
    }
    return engine::Sprite::FromTexture(std::move(texture));
}

bool Common::NetAvailable() {
    return engine::SystemInfo::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool Common::IsWIFI() {
    // The state tested is a local area network, which need not be wireless.
    return engine::SystemInfo::InternetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

namespace {

struct PowerFacts {
    float level;
    const char* status;
};

PowerFacts ReadPower() {
    const engine::PowerInfo info = engine::Power::Read();
    // A negative percentage means no reading and counts as full; 45 becomes 0.45.
    const float level = info.percent < 0 ? 1.0f : info.percent / 100.0f;
    switch (info.state) {
        case engine::PowerState::OnBattery: return {level, "Discharging"};
        case engine::PowerState::Charging: return {level, "Charging"};
        case engine::PowerState::Charged: return {1.0f, "Full"};
        case engine::PowerState::NoBattery: return {1.0f, "NotCharging"};
        case engine::PowerState::Unknown: break;
    }
    // Also reached by any state not listed above, so the level is 1 whatever the percentage was.
    return {1.0f, "Unknown"};
}

}  // namespace

float Common::GetBattery() { return ReadPower().level; }

std::string Common::GetIPAddress() { return engine::SystemInfo::HostAddress(); }

DeviceInfoClass Common::GetDeviceInfo() {
    // Read once, so that level and status describe the same moment.
    const PowerFacts power = ReadPower();
    DeviceInfoClass info;
    info.batteryLevel = power.level;
    info.batteryStatus = power.status;
    info.deviceModel = engine::SystemInfo::DeviceModel();
    info.deviceName = engine::SystemInfo::DeviceName();
    info.deviceType = std::string(engine::SystemInfo::DeviceType());
    info.deviceUniqueIdentifier = engine::SystemInfo::DeviceUniqueIdentifier(DeviceIdSalt);
    info.graphicsDeviceID = engine::SystemInfo::GraphicsDeviceId();
    return info;
}
