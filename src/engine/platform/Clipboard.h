#pragma once
// The system clipboard (needs the video subsystem). Main thread only.
#include <string>

namespace engine {

class Clipboard {
public:
    /// Puts `text` on the clipboard; false with `error` set when that failed.
    static bool SetText(const std::string& text, std::string& error);
};

}  // namespace engine
