/*
 * Turns manifest text into picture and sound entries, stopping with a ManifestError at the first
 * line that breaks a rule. Both manifest parsers hand the text to ForEachContentLine, which
 * numbers the lines, strips comments, splits fields and calls back with the fields and their
 * Origin. Fields are views into the caller's text, so the strings an entry keeps are copies. Only
 * form and range are tested here; whether a recipe exists is left to the caller.
 */
#include "Manifest.h"

#include <charconv>
#include <cmath>

namespace assetgen {
namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave i == start at the end of the line; without this test they would
        // add an empty field.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Calls fn(lineText, origin) for every line that carries content.
template <typename Fn>
void ForEachContentLine(std::string_view text, const std::string& fileName, Fn fn) {
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= lets empty text, or the empty rest after a final newline, pass through as a line
    // without fields, for which fn is not called.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        ++lineNo;
        // A comment starts at a '#' that begins a field; inside a field it is part of a colour.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line = line.substr(0, i);
                break;
            }
        }
        // ReadText opens files in binary, so CRLF lines still end in '\r'. SplitFields does not
        // treat it as a blank, and a 64x64 at the end of such a line would fail to parse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fields = SplitFields(line);
        if (!fields.empty()) fn(fields, Origin{fileName, lineNo});
        if (end == text.size()) break;
        pos = end + 1;
    }
}

// The text must be consumed to its last character, so 12deg and empty text give nullopt.
// from_chars also reads inf and nan, which the isfinite test turns away.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Checks only that the text is one whole int; ParseSize tests the range. A number too large for
// int also gives nullopt, so it is reported as malformed and not as out of range.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

void ParseSize(std::string_view field, PictureEntry& entry) {
    // The first 'x' splits the field: 64x32 gives 64 and 32, while 64x32x2 leaves 32x2 for the
    // height, which ParseSide refuses.
    std::size_t x = field.find('x');
    if (x == std::string_view::npos)
        throw ManifestError(entry.origin, "size '" + std::string(field) + "' is not <W>x<H>");
    auto w = ParseSide(field.substr(0, x));
    auto h = ParseSide(field.substr(x + 1));
    if (!w || !h) throw ManifestError(entry.origin, "size '" + std::string(field) + "' is not <W>x<H>");
    if (*w < 1 || *h < 1 || *w > kMaxPictureSide || *h > kMaxPictureSide) {
        throw ManifestError(entry.origin,
                            "size '" + std::string(field) + "' is outside 1.." + std::to_string(kMaxPictureSide));
    }
    entry.width = *w;
    entry.height = *h;
}

void ParseSource(std::string_view field, PictureEntry& entry) {
    auto colon = field.find(':');
    // Without a colon both views stay empty, so the field falls through to the throw for an
    // unknown scheme.
    std::string_view scheme = colon == std::string_view::npos ? std::string_view{} : field.substr(0, colon);
    std::string_view name = colon == std::string_view::npos ? std::string_view{} : field.substr(colon + 1);
    if (scheme == "emoji") {
        entry.kind = SourceKind::Emoji;
    } else if (scheme == "draw") {
        entry.kind = SourceKind::Draw;
    } else {
        throw ManifestError(entry.origin,
                            "source '" + std::string(field) + "' is neither emoji:<icon> nor draw:<painter>");
    }
    // The icon name becomes part of a file path: plain names only.
    if (name.empty() || !KeyProblem(name).empty() || name.find('/') != std::string_view::npos) {
        throw ManifestError(entry.origin, "source '" + std::string(field) + "' has no valid name");
    }
    entry.source = std::string(name);
}

// Must run after ParseSource, since entry.kind decides whether an unknown key=value pair is a
// painter parameter or an error. The built-in options are matched first, so a painter never
// receives a parameter called hue, tint, recolour, accent or marks.
void ParseOption(std::string_view field, PictureEntry& entry) {
    if (field == "flipx") {
        entry.flipX = true;
        return;
    }
    auto eq = field.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == field.size()) {
        throw ManifestError(entry.origin, "option '" + std::string(field) + "' is not flipx or key=value");
    }
    std::string name(field.substr(0, eq));
    std::string_view value = field.substr(eq + 1);
    if (name == "hue") {
        entry.hue = ParseNumber(value);
        if (!entry.hue)
            throw ManifestError(entry.origin, "hue '" + std::string(value) + "' is not a number of degrees");
    } else if (name == "tint") {
        entry.tint = ParseColour(value);
        if (!entry.tint) throw ManifestError(entry.origin, "tint '" + std::string(value) + "' is not #RRGGBB");
    } else if (name == "recolour" || name == "accent") {
        auto rgb = ParseColour(value);
        if (!rgb) throw ManifestError(entry.origin, name + " '" + std::string(value) + "' is not #RRGGBB");
        (name == "recolour" ? entry.colour : entry.accent) = rgb;
    } else if (name == "marks") {
        std::string_view rest = value;
        // For a+b the first pass stores a and leaves b; the second finds no '+', so substr(0,
        // npos) takes the remainder and rest becomes empty. a++b throws on its second pass, where
        // the mark is empty.
        while (!rest.empty()) {
            const auto plus = rest.find('+');
            const std::string_view mark = rest.substr(0, plus);
            if (mark.empty()) throw ManifestError(entry.origin, "marks '" + std::string(value) + "' has an empty mark");
            entry.marks.emplace_back(mark);
            rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
        }
    } else {
        if (entry.kind == SourceKind::Emoji) {
            throw ManifestError(entry.origin, "parameter '" + name + "' is only allowed with draw: sources");
        }
        // emplace keeps the first value and reports false for a repeated name.
        if (!entry.params.emplace(name, std::string(value)).second) {
            throw ManifestError(entry.origin, "parameter '" + name + "' given twice");
        }
    }
}

void CheckKey(std::string_view key, const Origin& origin) {
    if (std::string problem = KeyProblem(key); !problem.empty()) {
        throw ManifestError(origin, "resource key '" + std::string(key) + "' " + problem);
    }
}

}  // namespace

// Walks the key segment by segment. CheckKey puts the returned text straight after the quoted key,
// so each reason is worded as the end of a sentence.
std::string KeyProblem(std::string_view key) {
    if (key.empty()) return "is empty";
    std::size_t start = 0;
    // The <= matters for a trailing slash: with "a/" the second pass starts at 2 == size() and
    // finds the empty segment there.
    while (start <= key.size()) {
        std::size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view segment = key.substr(start, end - start);
        if (segment.empty()) return "has an empty path segment";
        if (segment == "." || segment == "..") return "has a '.' or '..' segment";
        for (char c : segment) {
            bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-' || c == '.';
            if (!plain) return std::string("has the character '") + c + "'";
        }
        if (end == key.size()) break;
        start = end + 1;
    }
    return {};
}

std::optional<Rgb> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (ec != std::errc{} || ptr != text.data() + 7) return std::nullopt;
    // #FF8000 is read as 0xFF8000: the shift by 16 gives 255, the shift by 8 gives 0xFF80, which
    // the cast cuts to 0x80 (128), and the low byte gives 0.
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

std::vector<PictureEntry> ParsePictureManifest(std::string_view text, const std::string& fileName) {
    std::vector<PictureEntry> entries;
    ForEachContentLine(text, fileName, [&](const std::vector<std::string_view>& fields, const Origin& origin) {
        if (fields.size() < 3) throw ManifestError(origin, "expected <resource key> <source> <W>x<H>");
        PictureEntry entry;
        entry.origin = origin;
        CheckKey(fields[0], origin);
        entry.key = std::string(fields[0]);
        ParseSource(fields[1], entry);
        ParseSize(fields[2], entry);
        for (std::size_t i = 3; i < fields.size(); ++i) ParseOption(fields[i], entry);
        entries.push_back(std::move(entry));
    });
    return entries;
}

std::vector<SoundEntry> ParseSoundManifest(std::string_view text, const std::string& fileName) {
    std::vector<SoundEntry> entries;
    ForEachContentLine(text, fileName, [&](const std::vector<std::string_view>& fields, const Origin& origin) {
        if (fields.size() < 2 || fields.size() > 3) {
            throw ManifestError(origin, "expected <resource key> synth:<recipe> [seconds=<length>]");
        }
        SoundEntry entry;
        entry.origin = origin;
        CheckKey(fields[0], origin);
        entry.key = std::string(fields[0]);
        // "synth:" is 6 characters long, so a size of 6 means that no recipe name follows.
        if (!fields[1].starts_with("synth:") || fields[1].size() == 6) {
            throw ManifestError(origin, "source '" + std::string(fields[1]) + "' is not synth:<recipe>");
        }
        entry.recipe = std::string(fields[1].substr(6));
        if (fields.size() == 3) {
            std::string_view option = fields[2];
            if (!option.starts_with("seconds=")) {
                throw ManifestError(origin, "option '" + std::string(option) + "' is not seconds=<length>");
            }
            entry.seconds = ParseNumber(option.substr(8));
            // The empty optional is tested first, so the comparisons never dereference it. A
            // length of 120 passes and 0 does not; without a third field, seconds stays unset.
            if (!entry.seconds || *entry.seconds <= 0 || *entry.seconds > 120) {
                throw ManifestError(origin,
                                    "seconds '" + std::string(option.substr(8)) + "' is not a length in (0, 120]");
            }
        }
        entries.push_back(std::move(entry));
    });
    return entries;
}

}  // namespace assetgen
