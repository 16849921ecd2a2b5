#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/text/Font.h"

namespace Quorlin::Stage {

/// Loaded fonts by asset name (ignoring case), and the fallback chain searched for characters
/// a font lacks (by default "Nunito-Black", then "DejaVuSans").
class FontLibrary {
public:
    static FontLibrary& Instance();

    void Add(Shared<Font> font);
    /// Loads bytes and adds the font under `name`; throws like Font::FromBytes.
    Shared<Font> Load(std::string name, std::vector<std::uint8_t> bytes);
    Shared<Font> Find(std::string_view name) const;
    void Remove(std::string_view name);
    void Clear();

    void SetFallbacks(std::vector<std::string> names);
    const std::vector<std::string>& Fallbacks() const { return _fallbacks; }
    /// The font that draws `codepoint`: `primary` when it has it, else the first fallback that does,
    /// else `primary` (which shows its missing-glyph box).
    const Font* FontFor(const Font* primary, char32_t codepoint) const;

private:
    std::vector<Shared<Font>> _fonts;
    std::vector<std::string> _fallbacks{"Nunito-Black", "DejaVuSans"};
};

}  // namespace Quorlin::Stage
