/*
 * Hands text to SDL's clipboard and turns its failure code into a message.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {

bool Clipboard::SetText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace engine
