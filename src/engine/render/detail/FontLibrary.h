#pragma once
// The game's font, found through fontconfig (a font covering Simplified Chinese), opened once
// per pixel size and outline width.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool Available() const { return !file.empty(); }
    const std::string& File() const { return file; }
    /// The font at `size` pixels with an `outline` of that many pixels; nullptr when unavailable.
    TTF_Font* Get(int size, int outline = 0);

private:
    std::string file;
    int faceIndex = 0;
    bool ttfStarted = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
};

}  // namespace engine
