/*
 * Turns tagged text into coloured runs in three steps. Tokenize cuts the text into literal pieces
 * and possible tags, Match marks the tags that pair up, and ParseRichText walks the tokens with a
 * stack of colours. Every token keeps its raw characters, which is how a tag without a partner can
 * be put back as text. StripRichText joins the same runs, so both functions agree on what counts
 * as a tag.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <cstdint>

namespace engine {
namespace {

struct Token {
    enum Kind { Text, Open, Close } kind;
    // A view into the caller's text, so tokens must not outlive it; ParseRichText copies the
    // characters into its runs.
    std::string_view raw;
    Color color;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes the digits without '#'. More than eight digits overflow v, but the size switch rejects
// them, as it does an empty string.
std::optional<Color> ParseHex(std::string_view h) {
    std::uint32_t v = 0;
    for (char c : h) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    auto shortForm = [](std::uint32_t n, int digits) {
        // #RGB(A): each digit doubled.
        std::uint32_t out = 0;
        // Goes from the highest digit down; d * 17 doubles a hex digit, as 0xF * 17 = 0xFF. So F80
        // becomes FF, 88, 00, that is 0xFF8800.
        for (int i = digits - 1; i >= 0; --i) {
            const std::uint32_t d = (n >> (i * 4)) & 0xF;
            out = (out << 8) | (d * 17);
        }
        return out;
    };
    switch (h.size()) {
        case 3: return Color::Hex(shortForm(v, 3));
        case 4: return Color::Hex(shortForm(v, 4), true);
        case 6: return Color::Hex(v);
        case 8: return Color::Hex(v, true);
        default: return std::nullopt;
    }
}

std::optional<Color> Named(std::string_view name) {
    struct Entry {
        const char* name;
        std::uint32_t rgb;
    };
    static const Entry names[] = {
        {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF}, {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
        {"green", 0x008000},  {"grey", 0x808080},   {"gray", 0x808080}, {"lime", 0x00FF00},  {"magenta", 0xFF00FF},
        {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
    };
    // The comparison is exact, so "Red" is no colour, while hex digits are accepted in either
    // case.
    for (const auto& e : names)
        if (name == e.name) return Color::Hex(e.rgb);
    return std::nullopt;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0, i = 0;
    auto flush = [&](std::size_t end) {
        // Skips empty pieces, so adjacent tags put no empty text token between them.
        if (end > literalStart) tokens.push_back({Token::Text, text.substr(literalStart, end - literalStart), {}});
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (StartsWith(rest, "</color>")) {
            flush(i);
            tokens.push_back({Token::Close, rest.substr(0, 8), {}});
            i += 8;
            literalStart = i;
            continue;
        }
        if (StartsWith(rest, "<color=")) {
            const std::size_t end = rest.find('>');
            const std::size_t nextOpen = rest.find('<', 1);
            // The '>' must come before the next '<'. In "<color=red <b>" it comes later, so the
            // first '<' stays text and the scan goes on. With no further '<', nextOpen is npos,
            // which is larger than any position.
            if (end != std::string_view::npos && end < nextOpen) {
                // The value starts after the 7 characters of "<color=". An unknown colour falls
                // through, and the tag stays in the text.
                if (auto c = ParseTagColor(rest.substr(7, end - 7))) {
                    flush(i);
                    tokens.push_back({Token::Open, rest.substr(0, end + 1), *c});
                    i += end + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        ++i;  // not a tag: the '<' stays in the text
    }
    flush(text.size());
    return tokens;
}

// Pairs opening and closing tags; unpaired ones fall back to plain text.
void Match(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            // A closing tag pairs with the nearest open one. In "<color=red><color=blue>a</color>"
            // blue is matched and the red tag is shown as text.
            tokens[open.back()].matched = tokens[i].matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    // The size check keeps a lone quote from counting as both opening and closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    return Named(value);
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    auto tokens = Tokenize(text);
    Match(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colours;
    auto append = [&](std::string_view piece) {
        const std::optional<Color> c = colours.empty() ? std::nullopt : std::optional<Color>(colours.back());
        // Compares with the last run, so "a<color=red></color>b" gives the single run "ab".
        if (!runs.empty() && runs.back().color == c)
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), c});
    };
    // Matched pairs are properly nested, so a matched Close finds the colour of its own Open on
    // top of the stack and pop_back never meets an empty one.
    for (const Token& t : tokens) {
        if (t.kind == Token::Open && t.matched)
            colours.push_back(t.color);
        else if (t.kind == Token::Close && t.matched)
            colours.pop_back();
        else
            append(t.raw);
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& run : ParseRichText(text)) out += run.text;
    return out;
}

}  // namespace engine
