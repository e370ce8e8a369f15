/*
 * Lays out styled text, renders it into textures and caches both sizes and textures. LayOut splits
 * the text into colour runs, breaks them into lines and measures them; Measure needs only that
 * result, while Render paints it into one surface and makes a texture of it. Draw gets the texture
 * from Render and places it in a rectangle. EndFrame has to be called once a frame, because its
 * counter is the clock by which unused textures expire. Measure and Render must count outline and
 * shadow margins alike, or the measured size would not fit the picture.
 */
#include "engine/render/TextEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextureDraw.h"
#include "engine/render/detail/FontLibrary.h"

namespace engine {
namespace {

struct LaidRun {
    std::string text;
    Color color;
    int width = 0;
};

struct Line {
    std::vector<LaidRun> runs;
    int width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

// Empty text and a failed measurement both count as width 0, so the caller has no error to handle.
int TextWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The top bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so 2 bytes, and 0xE4 >> 4 is
// 0xE, so 3. Any other byte counts as 1, so the scan always moves on.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Pieces that a line may break between: a word with its trailing spaces, or one wide
// (non-ASCII) character, since Chinese text breaks between any two characters.
std::vector<std::string> BreakPieces(const std::string& s) {
    std::vector<std::string> pieces;
    std::string word;
    for (std::size_t i = 0; i < s.size();) {
        // Limited to the bytes left, so a character cut off at the end of the text cannot carry i
        // past the end.
        const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        if (n > 1) {
            if (!word.empty()) pieces.push_back(std::move(word)), word.clear();
            pieces.push_back(s.substr(i, n));
        } else {
            word += s[i];
            // Closes the piece at the last space of a group, so "a  b" gives "a  " and "b". The
            // clear is needed because a moved-from string has no guaranteed content.
            if (s[i] == ' ' && (i + 1 >= s.size() || s[i + 1] != ' ')) pieces.push_back(std::move(word)), word.clear();
        }
        i += n;
    }
    if (!word.empty()) pieces.push_back(std::move(word));
    return pieces;
}

void AddToLine(Line& line, const std::string& piece, Color color, int width) {
    // Joins pieces of one colour into one run, so that the run is later measured and drawn as a
    // whole.
    if (!line.runs.empty() && line.runs.back().color == color) {
        line.runs.back().text += piece;
        line.runs.back().width += width;
    } else {
        line.runs.push_back({piece, color, width});
    }
    line.width += width;
}

Layout LayOut(TTF_Font* font, std::string_view text, const TextStyle& style, float wrapWidth) {
    std::vector<TextRun> runs = style.richText ? ParseRichText(text) : std::vector<TextRun>{{std::string(text), {}}};
    Layout out;
    // There is always at least one line, so lines.back() is valid below. A new colour run
    // continues on the current line.
    out.lines.emplace_back();
    for (auto& run : runs) {
        // Done after the tags are parsed; colour names are matched in lower case and would not be
        // recognised otherwise.
        if (style.upperCase)
            for (char& c : run.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Color color = run.color.value_or(style.color);
        std::size_t start = 0;
        while (start <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', start);
            const std::string segment =
                run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (wrapWidth > 0) {
                for (const auto& piece : BreakPieces(segment)) {
                    const int w = TextWidth(font, piece);
                    // With wrapWidth 100, a line at 70 and a piece of 40, 110 is too wide and the
                    // piece starts a new line. A piece wider than the limit still goes on an empty
                    // line, whole, instead of leaving that line blank.
                    if (!out.lines.back().runs.empty() && out.lines.back().width + w > wrapWidth)
                        out.lines.emplace_back();
                    AddToLine(out.lines.back(), piece, color, w);
                }
            } else if (!segment.empty()) {
                AddToLine(out.lines.back(), segment, color, TextWidth(font, segment));
            }
            if (nl == std::string::npos) break;
            // Each newline opens a line at once, so "a\n" has two lines and the empty one counts
            // in the height.
            out.lines.emplace_back();
            start = nl + 1;
        }
    }
    // Measured as whole runs, the widths include kerning inside each run.
    for (auto& line : out.lines) {
        // Discards the sum of the piece widths, which served only to choose the breaks.
        line.width = 0;
        for (auto& r : line.runs) line.width += r.width = TextWidth(font, r.text);
        out.width = std::max(out.width, line.width);
    }
    const int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    // Only the steps between lines use the skip: 3 lines with skip 20 and font height 18 make 2 *
    // 20 + 18 = 58.
    out.height = static_cast<int>(out.lines.size() - 1) * skip + TTF_FontHeight(font);
    return out;
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); SDL's own blit darkens edges drawn over
// transparent pixels.
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    for (int sy = 0; sy < src->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = static_cast<const Uint8*>(src->pixels) + sy * src->pitch;
        auto* d = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            const int dx = x + sx;
            const Uint8* sp = s + sx * 4;
            // Skipping fully transparent source pixels also keeps oa above 0, so the division
            // below is never by zero.
            if (dx < 0 || dx >= dst->w || sp[3] == 0) continue;
            Uint8* dp = d + dx * 4;
            const float sa = sp[3] / 255.0f, da = dp[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            // Colours are weighted by alpha and divided by the resulting alpha. White at half
            // alpha over a transparent pixel gives 255 * 0.5 / 0.5 = 255, so it stays white.
            for (int k = 0; k < 3; ++k) dp[k] = static_cast<Uint8>((sp[k] * sa + dp[k] * da * (1 - sa)) / oa + 0.5f);
            dp[3] = static_cast<Uint8>(oa * 255.0f + 0.5f);
        }
    }
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void DrawRun(SDL_Surface* block, TTF_Font* font, const std::string& text, Color color, int x, int y) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color));
    if (!glyphs) return;
    // Over reads alpha from byte 3 of each pixel, so the glyphs have to be in RGBA32 first.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return;
    Over(block, rgba, x, y);
    SDL_FreeSurface(rgba);
}

}  // namespace

TextEngine& TextEngine::Get() {
    static TextEngine engine;
    return engine;
}

TextEngine::TextEngine() = default;
TextEngine::~TextEngine() = default;

bool TextEngine::Available() {
    // The font library is opened on first use. Measure and Render call this before they touch
    // fonts, which is null until then.
    if (!fonts) fonts = std::make_unique<FontLibrary>();
    return fonts->Available();
}

Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (text.empty() || !Available()) return {};
    // Laying a text out costs far more than finding it again; the fonts never change once open.
    auto known = measured.find(text);
    if (known != measured.end())
        for (const Measured& m : known->second)
            if (m.style == style && m.wrapWidth == wrapWidth) return m.size;
    TTF_Font* font = fonts->Get(style.size);
    if (!font) return {};
    const Layout l = LayOut(font, text, style, wrapWidth);
    // The outline adds its width on both sides, the shadow its offset on one side only, whichever
    // its sign. Outline 1 and a shadow 3 pixels to the left add 5 to the width.
    const Vec2 size{static_cast<float>(l.width + 2 * style.outline + std::abs(std::lround(style.shadowOffset.x))),
                    static_cast<float>(l.height + 2 * style.outline + std::abs(std::lround(style.shadowOffset.y)))};
    if (known == measured.end()) {
        // Clearing here invalidates no iterator in use, since known is end() and the next line
        // sets it anew.
        if (measured.size() >= MostMeasured) measured.clear();
        known = measured.emplace(std::string(text), std::vector<Measured>{}).first;
    }
    if (known->second.size() >= MostStyles) known->second.clear();  // a fading colour makes a style a frame
    known->second.push_back({style, wrapWidth, size});
    return size;
}

// Holds what changes the pixels. alignX is part of it because it shifts lines within the block;
// alignY is left out because it only moves the finished texture in Draw. Colours equal to three
// decimals share a texture.
std::string TextEngine::CacheKey(std::string_view text, const TextStyle& s, float wrapWidth) const {
    auto c = [](Color k) { return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", k.r, k.g, k.b, k.a); };
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{:.2f}|", s.size, c(s.color), static_cast<int>(s.alignX),
                       s.richText, s.upperCase, s.outline, c(s.outlineColor), s.shadowOffset.x, s.shadowOffset.y,
                       c(s.shadowColor), s.lineSpacing, wrapWidth) +
           std::string(text);
}

std::shared_ptr<Texture> TextEngine::Render(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (text.empty() || !Available()) return nullptr;
    const std::string key = CacheKey(text, style, wrapWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        // Marks the texture as used in this frame, which keeps EndFrame from dropping it.
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    TTF_Font* font = fonts->Get(style.size);
    TTF_Font* outlined = style.outline > 0 ? fonts->Get(style.size, style.outline) : nullptr;
    if (!font) return nullptr;
    const Layout l = LayOut(font, text, style, wrapWidth);
    const int o = outlined ? style.outline : 0;
    const int sx = static_cast<int>(std::lround(style.shadowOffset.x));
    const int sy = static_cast<int>(std::lround(style.shadowOffset.y));
    const int w = std::max(1, l.width + 2 * o + std::abs(sx)), h = std::max(1, l.height + 2 * o + std::abs(sy));
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    const int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    // A shadow to the left or above needs room before the text. With outline 1 and shadow (-3, 2)
    // the glyphs start at 4, 1 and the shadow at 1, 3, so nothing has a negative position.
    const int baseX = o + std::max(0, -sx), baseY = o + std::max(0, -sy);
    const bool shadow = sx != 0 || sy != 0;
    // Shadows first, then outlines, then the glyphs, so no line's shadow covers another's text.
    for (int pass = 0; pass < 3; ++pass) {
        if ((pass == 0 && !shadow) || (pass == 1 && !outlined)) continue;
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            const Line& line = l.lines[i];
            int x = baseX;
            // Aligns each line within the block; Draw then aligns the whole block within its
            // rectangle.
            if (style.alignX == TextAlignX::Center) x += (l.width - line.width) / 2;
            if (style.alignX == TextAlignX::Right) x += l.width - line.width;
            const int y = baseY + static_cast<int>(i) * skip;
            for (const LaidRun& r : line.runs) {
                // The shadow's alpha is multiplied by the run's own, so half-transparent text with
                // a shadow of 0.5 gets 0.25.
                if (pass == 0)
                    DrawRun(block, font, r.text,
                            {style.shadowColor.r, style.shadowColor.g, style.shadowColor.b,
                             style.shadowColor.a * r.color.a},
                            x + sx, y + sy);
                // Outlined glyphs are larger by o on each side, so moving them back by o centres
                // them behind the plain ones.
                if (pass == 1) DrawRun(block, outlined, r.text, style.outlineColor, x - o, y - o);
                if (pass == 2) DrawRun(block, font, r.text, r.color, x, y);
                x += r.width;
            }
        }
    }
    auto texture = Texture::FromSurface(block, "text");
    ++renders;
    cache[key] = {texture, frame};
    return texture;
}

void TextEngine::Draw(SDL_Renderer* sdl, std::string_view text, const TextStyle& style, Rect rect, float alpha,
                      bool wrap) {
    // A wrap width of 0 turns wrapping off in LayOut.
    auto texture = Render(text, style, wrap ? rect.w : 0);
    if (!texture) return;
    // The texture's size includes outline and shadow, so they take part in the alignment: a
    // texture 120 wide in a rectangle of 200 moves right by 40.
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    float x = rect.x, y = rect.y;
    if (style.alignX == TextAlignX::Center) x += (rect.w - w) * 0.5f;
    if (style.alignX == TextAlignX::Right) x += rect.w - w;
    if (style.alignY == TextAlignY::Middle) y += (rect.h - h) * 0.5f;
    if (style.alignY == TextAlignY::Bottom) y += rect.h - h;
    // Whole pixels keep the glyphs sharp.
    TextureQuad q;
    q.source = {0, 0, w, h};
    q.dest = {std::round(x), std::round(y), w, h};
    // The alpha goes into the tint and not into the style, so a fade reuses one cached texture
    // instead of rendering a new one at each step.
    DrawTexture(sdl, *texture, q, {1, 1, 1, alpha});
}

void TextEngine::EndFrame() {
    ++frame;
    constexpr std::uint64_t keepFrames = 120;
    // The sweep runs every 60th frame and drops what has gone unused for more than 120. A texture
    // last used in frame 10 is 110 old at frame 120 and stays, then 170 old at frame 180 and goes.
    if (frame % 60 != 0) return;
    for (auto it = cache.begin(); it != cache.end();)
        it = frame - it->second.lastUsed > keepFrames ? cache.erase(it) : std::next(it);
}

}  // namespace engine
