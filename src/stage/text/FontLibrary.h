#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stage/text/Font.h"

namespace Quorlin::Stage {

/// Loaded fonts by asset name (ignoring case), and where characters a font lacks are searched:
/// first that font's own fallbacks, in order, then the common chain (by default "Nunito-Black",
/// then "DejaVuSans").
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
    /// The faces asked, in order, for what the font of that name lacks; an empty list forgets them.
    /// Kept by name: a font fetched anew under the same name keeps them.
    void SetFallbacksOf(std::string_view fontName, std::vector<Shared<Font>> fallbacks);
    std::vector<Shared<Font>> FallbacksOf(std::string_view fontName) const;
    void ClearFallbacksOf();
    /// The font that draws `codepoint`: `primary` when it has it, else the first of its own
    /// fallbacks, then of the common chain, that does, else `primary` (which shows its missing-glyph box).
    const Font* FontFor(const Font* primary, char32_t codepoint) const;
    /// Moves whenever a font or a fallback comes or goes: texts laid out before lay out again.
    std::uint64_t Generation() const { return _generation; }

private:
    struct OwnFallbacks {
        std::string fontName;
        std::vector<Shared<Font>> fallbacks;
    };
    std::vector<Shared<Font>> _fonts;
    std::vector<std::string> _fallbacks{"Nunito-Black", "DejaVuSans"};
    std::vector<OwnFallbacks> _own;
    std::uint64_t _generation = 1;
};

}  // namespace Quorlin::Stage
