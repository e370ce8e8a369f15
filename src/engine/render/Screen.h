#pragma once
// Size of the window's drawing area in pixels. Screen pixels: origin at the top-left, x right,
// y down. The renderer keeps this current; tests without a window set it themselves.

namespace engine {

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }

private:
    static inline int width = 1280, height = 720;
};

}  // namespace engine
