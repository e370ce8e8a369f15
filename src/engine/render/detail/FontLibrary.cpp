/*
 * Picks one font file at construction and hands out handles to it. The constructor starts SDL_ttf
 * and then searches; when either step fails the file name stays empty, which makes Get return
 * nullptr. The library owns the handles and closes them in its destructor, so callers must neither
 * close them nor keep them longer.
 */
#include "engine/render/detail/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The first font of fontconfig's preference list that really holds Chinese characters: the
// plain ":lang=zh" match may be a Latin font that merely claims the language.
bool FindChineseFont(std::string& file, int& index) {
    if (!FcInit()) return false;
    constexpr FcChar32 fish = 0x9C7C;  // 鱼
    for (const char* query : {"sans-serif:lang=zh-cn", ":lang=zh"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
        if (!pattern) continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        // FcFalse turns trimming off, so fonts that add no characters over earlier ones stay in
        // the list.
        FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        bool found = false;
        for (int i = 0; set && i < set->nfont && !found; ++i) {
            FcCharSet* chars = nullptr;
            FcChar8* path = nullptr;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
                !FcCharSetHasChar(chars, fish) || !FcCharSetHasChar(chars, 'A'))
                continue;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
            // The path belongs to the font set, so it is copied before the set is destroyed below.
            file = reinterpret_cast<const char*>(path);
            // Stays 0 when the pattern names no face index.
            index = 0;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            found = true;
        }
        if (set) FcFontSetDestroy(set);
        FcPatternDestroy(pattern);
        if (found) return true;
    }
    return false;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error("text cannot start: {}", TTF_GetError());
        return;
    }
    ttfStarted = true;
    if (!FindChineseFont(file, faceIndex)) {
        file.clear();
        Log::Error("no font with Chinese characters found through fontconfig (:lang=zh); text is not drawn");
        return;
    }
    Log::Info("text font {} (face {})", file, faceIndex);
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; entries for failed opens are null and skipped.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int size, int outline) {
    if (!Available() || size <= 0) return nullptr;
    // The outline is a setting on the font object itself, so 24 px plain and 24 px with outline 2
    // need separate handles.
    const auto key = std::make_pair(size, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, faceIndex);
    if (!font) {
        Log::Error("font {} at {} px cannot be opened: {}", file, size, TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    // A null result is stored too, so a size that cannot be opened is tried and logged once.
    fonts[key] = font;
    return font;
}

}  // namespace engine
