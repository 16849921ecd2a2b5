#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Font;
}

namespace Quorlin::Game {

/// The fallback faces of a text font, by the font's name: where a main font has no glyph, its
/// fallbacks are asked in order (the font of an Asian locale is appended to the main fonts).
class FontFallbacks {
public:
    static void Append(const Core::Shared<Stage::Font>& font, const Core::Shared<Stage::Font>& fallback);
    static std::vector<Core::Shared<Stage::Font>> Of(const Core::Shared<Stage::Font>& font);
    /// Takes the fallback of that name out of a font's list (a language change releases it).
    static void Remove(const Core::Shared<Stage::Font>& font, const std::string& fallbackName);
    /// Forgets the fallbacks of a font (it was fetched anew).
    static void Clear(const Core::Shared<Stage::Font>& font);
    static void Reset();
};

}  // namespace Quorlin::Game
