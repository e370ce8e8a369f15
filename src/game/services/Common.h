#pragma once
// A stateless toolbox shared by the game: number and time formatting, number parsing, time
// stamps, hashes and Base64, file and folder operations, 2D geometry and device queries.
// File operations catch their errors and log them as "<operation> ERROR:<reason>".
// The machine itself (rumble, clipboard, power, network, URL escaping, the heap) is reached
// through src/engine/platform; this class keeps the game's names and messages over it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
struct Sprite;
class Texture;
}  // namespace engine

/// What GetDeviceInfo reports.
struct DeviceInfoClass {
    float batteryLevel = 1;     ///< 0 to 1; 1 on a machine without battery
    std::string batteryStatus;  ///< "Unknown", "Charging", "Discharging", "NotCharging", "Full"
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;  ///< "Desktop"
    std::string deviceUniqueIdentifier;
    std::string graphicsDeviceID;  ///< the graphics device's PCI id in decimal, "0" when unknown
};

class Common {
public:
    static Common& Single();

    /// The alphabet of GetRandomCode.
    const std::string strs = "abcdefghijklmnopqrstuvwxyz0123456789";

    /// The short text of an amount: digits up to 999, then at most one decimal with K
    /// (thousands), M (millions) or B (hundred millions). Negative reads as 0.
    static std::string FormatMoney(int num);
    /// 0 for empty text; a decimal 32-bit integer (sign and surrounding white space allowed);
    /// nullopt for anything else.
    static std::optional<int> StringToInt(std::string_view str);
    /// 0 for empty text; a decimal number with "." as point; nullopt for anything else.
    static std::optional<float> StringToFloat(std::string_view str);
    /// Turns `trans` about z so that its up axis points at `target` in the XY plane; nothing
    /// for a null node or a target at its own position.
    static void LookUpForXY(engine::Node* trans, engine::Vec3 target);

    /// A short vibration of a rumble device when one is connected; errors log "震动出错...".
    static void Vibrate();
    /// "ios", "android", "web" or "win" (every other platform, this desktop build included).
    static std::string Platform();
    /// Empty when min <= 0; otherwise min to max - 1 characters drawn from `strs`.
    std::string GetRandomCode(int min, int max) const;
    /// min(sourceLen, getLen) distinct numbers of 0..sourceLen-1 in random order.
    static std::vector<int> RandomList(int sourceLen, int getLen);
    /// Fixed point with two decimals ("F").
    static std::string DoubleToDecimal(double value);
    static std::int64_t GetNowTimeSeconds();
    static std::int64_t GetNowTimeMilliseconds();
    /// "HH:MM:SS" of the day part of `num` seconds (whole days dropped); "00:00:00" for <= 0.
    static std::string FormatTime(int num);
    /// Lower-case hex digests of the UTF-8 bytes; empty for empty input.
    static std::string MD5(std::string_view str);
    static std::string SHA1(std::string_view str);
    /// Lower-case hex MD5 of the file's bytes; empty (logged) when it cannot be read.
    static std::string Md5file(const std::filesystem::path& file);
    static std::string ToBase64(std::string_view input);
    /// The decoded text; "" for empty input, nullopt for text that is not Base64.
    static std::optional<std::string> FromBase64(std::string_view input);
    static std::vector<std::uint8_t> UTF8Bytes(std::string_view str);
    static std::string UTF8String(const std::vector<std::uint8_t>& bytes);
    /// Adds each entry of `cache` to `sourceDic` (summing where the key exists).
    static void MergeDictionaryInt(std::map<std::string, int>& sourceDic, const std::map<std::string, int>& cache);
    static void MergeDictionaryFloat(std::map<std::string, float>& sourceDic,
                                     const std::map<std::string, float>& cache);
    /// Destroys every child of `parent` (at the end of the frame); nothing for null.
    static void DestroyAllChild(engine::Node* parent);
    /// Degrees from `axis` to `vector` (its z taken as 0), signed by the z of their cross
    /// product; 0 when either is (nearly) zero.
    static float Angle360(engine::Vec3 axis, engine::Vec3 vector);
    static engine::Vec2 RandomPointOnCircleUnit(engine::Vec2 center, float radius);
    /// radius * (cos a, sin a), `angle` in degrees.
    static engine::Vec2 GetAnglePoint(float radius, float angle);
    /// Hands freed heap memory back to the system.
    static void GCClear();
    /// Drops the resource loader's cache, so assets nothing else holds are freed.
    static void UnloadUnusedAssets();

    static bool FileExists(const std::filesystem::path& path);
    static void FileDelet(const std::filesystem::path& path);
    /// Replaces `newpath` by `path` when `path` exists; true unless that failed.
    static bool FileRename(const std::filesystem::path& path, const std::filesystem::path& newpath);
    /// Creates the folder that holds the file `path`.
    static void DirectoryCreate(const std::filesystem::path& path);
    static void FileWriteString(const std::filesystem::path& path, std::string_view content);
    static void FileWriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    /// One line each; throws std::runtime_error "FileWriteLines ERROR:<reason>" on failure.
    static void FileWriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
    /// The file's text, "" when it does not exist.
    static std::string FileReadString(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> FileReadBytes(const std::filesystem::path& path);
    static void DirectoryDelete(const std::filesystem::path& path);
    /// Copies every file and folder of `sourceDirectory` into `targetDirectory`, overwriting.
    static void DirectoryCopy(const std::filesystem::path& sourceDirectory,
                              const std::filesystem::path& targetDirectory);
    /// Percent-encoding (RFC 3986 unreserved characters kept); empty for empty input.
    static std::string EscapeURL(std::string_view url);
    /// Puts `str` on the system clipboard (needs the video subsystem).
    static void CopyString(const std::string& str);
    /// A sprite of the whole texture, pivot at the centre; nullptr (logged) for none.
    static std::shared_ptr<engine::Sprite> TextureToSprite(std::shared_ptr<engine::Texture> texture);
    static bool NetAvailable();
    static bool IsWIFI();
    /// 0 to 1; 1 on a machine without battery.
    static float GetBattery();
    /// The first address of this host's name, "" when none.
    static std::string GetIPAddress();
    static DeviceInfoClass GetDeviceInfo();

private:
    Common() = default;
};
