/*
 * Passes plain text to and from the desktop clipboard through SDL, and gives up early unless SDL's
 * video part is running.
 */
#include "stage/input/Clipboard.h"

#include <string>

#include <SDL.h>

namespace Quorlin::Stage {

namespace {
bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(std::string_view text) {
    if (!HasWindowSystem()) return false;
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::optional<std::string> Clipboard::Text() {
    if (!HasWindowSystem() || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL allocated the text, so it is copied and then released with SDL_free.
    std::string copy = text;
    SDL_free(text);
    return copy;
}

}  // namespace Quorlin::Stage
