#pragma once
// Text rendering for the world and for widgets: UTF-8 (Chinese included, font found through
// fontconfig for ":lang=zh"), size, colour, alignment, outline or shadow, colour tags and upper
// case. Rendered blocks are cached by text and style, so unchanged text is never rendered again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace engine {

class FontLibrary;

class TextEngine {
public:
    /// The process-wide engine; fonts are opened on first use.
    static TextEngine& Get();

    TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;
    ~TextEngine();

    /// False when no usable font was found (already logged); text then draws as nothing.
    bool Available();

    /// Size in pixels of the block `text` makes. `wrapWidth` > 0 breaks lines to fit it
    /// (between words, or between any two Chinese characters).
    Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    /// The rendered block, colours baked in; lines aligned inside it by `alignX`. Cached: the same
    /// text and style give the same texture. Null for empty text.
    std::shared_ptr<Texture> Render(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    /// Draws into `rect` (window pixels, origin top-left) with the style's alignment; `alpha`
    /// multiplies the colours' own. Text larger than the rect overflows it around the anchor.
    void Draw(SDL_Renderer* sdl, std::string_view text, const TextStyle& style, Rect rect, float alpha = 1.0f,
              bool wrap = false);

    /// Forgets blocks not used for a while; the renderer calls it once per drawn frame.
    void EndFrame();
    /// Number of blocks rendered so far (cache misses), for tests and benchmarks.
    std::uint64_t RenderCount() const { return renders; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::string CacheKey(std::string_view text, const TextStyle& style, float wrapWidth) const;

    /// A text's measured sizes, by style and wrap width.
    struct Measured {
        TextStyle style;
        float wrapWidth = 0;
        Vec2 size;
    };
    /// Texts measured before; forgotten all at once past this many.
    static constexpr std::size_t MostMeasured = 4096;
    /// Styles kept for one text; forgotten all at once past this many.
    static constexpr std::size_t MostStyles = 8;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unique_ptr<FontLibrary> fonts;
    std::unordered_map<std::string, Entry> cache;
    std::unordered_map<std::string, std::vector<Measured>, TextHash, std::equal_to<>> measured;
    std::uint64_t frame = 0;
    std::uint64_t renders = 0;
};

}  // namespace engine
