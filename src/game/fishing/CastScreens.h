#pragma once
// What a cast asks of the screens around it. The main scene binds them to MainView
// (goFishing … refreshUI), ResultView (showResult) and BaitView (showBait); an empty one is
// skipped.
#include <functional>

struct CastScreens {
    std::function<void(bool fishing)> goFishing;
    std::function<void(int count, int maxCount)> setFishCount;
    /// Metres: whole metres of line paid out, and the rod's line length.
    std::function<void(int dep, int maxDepth)> setDepth;
    /// Seconds left on the cast's countdown (may be negative).
    std::function<void(float time)> setTimer;
    std::function<void()> refreshUI;
    std::function<void()> showResult;
    std::function<void()> showBait;
};
