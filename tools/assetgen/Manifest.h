#pragma once
// The art and sound manifests: one line per generated file, read from assets/manifest/*.txt.
//
// Picture line:  <resource key> <source> <W>x<H> [hue=<degrees>] [tint=#RRGGBB] [flipx]
//                [recolour=#RRGGBB] [marks=<mark>+<mark>...] [accent=#RRGGBB] [key=value ...]
//   <source> is "emoji:<icon name>" (the pinned vector art) or "draw:<painter name>" (our own code);
//   recolour recolours the picture keeping its shading; marks are our own patterns painted over it
//   (SpeciesMarks.h), in accent where they take a colour; key=value pairs other than these are
//   painter parameters and are only allowed with draw:.
// Sound line:    <resource key> synth:<recipe name> [seconds=<length>]
// A '#' at the start of a field starts a comment (tint=#RRGGBB is not one); blank lines are
// ignored; fields are separated by spaces or tabs.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

/// A colour with 8-bit channels, written #RRGGBB in the manifests.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

/// Where a manifest line came from, for messages of the form "<file>:<line>: <reason>".
struct Origin {
    std::string file;
    int line = 0;
    std::string Describe() const { return file + ":" + std::to_string(line); }
};

/// A defective manifest line. what() is "<file>:<line>: <reason>".
class ManifestError : public std::runtime_error {
public:
    ManifestError(const Origin& origin, const std::string& reason)
        : std::runtime_error(origin.Describe() + ": " + reason) {}
};

enum class SourceKind { Emoji, Draw };

struct PictureEntry {
    std::string key;  ///< resource key, e.g. "Image/fish/1/11001"
    SourceKind kind = SourceKind::Draw;
    std::string source;         ///< icon name (emoji) or painter name (draw)
    int width = 0, height = 0;  ///< output size in pixels
    std::optional<double> hue;  ///< hue rotation in degrees
    std::optional<Rgb> tint;    ///< multiplied into the colour channels
    bool flipX = false;
    std::optional<Rgb> colour;                  ///< recolour keeping light and shade
    std::vector<std::string> marks;             ///< pattern painters applied last, in order
    std::optional<Rgb> accent;                  ///< colour of the marks that take one
    std::map<std::string, std::string> params;  ///< painter parameters
    Origin origin;
};

struct SoundEntry {
    std::string key;                ///< resource key, e.g. "Audio/Bell"
    std::string recipe;             ///< synth recipe name
    std::optional<double> seconds;  ///< length override; the recipe's own length when absent
    Origin origin;
};

/// Largest accepted picture side; a typo such as 19200x1080 fails instead of eating the disk.
inline constexpr int kMaxPictureSide = 4096;

/// Parses a picture manifest. Throws ManifestError at the first defective line.
std::vector<PictureEntry> ParsePictureManifest(std::string_view text, const std::string& fileName);

/// Parses a sound manifest. Throws ManifestError at the first defective line.
std::vector<SoundEntry> ParseSoundManifest(std::string_view text, const std::string& fileName);

/// Checks that a resource key is a relative path of plain segments ([A-Za-z0-9_.-], no "." or
/// ".." segment), so that it cannot point outside the assets root. Returns the reason, or empty.
std::string KeyProblem(std::string_view key);

/// Parses "#RRGGBB"; nullopt when malformed.
std::optional<Rgb> ParseColour(std::string_view text);

}  // namespace assetgen
