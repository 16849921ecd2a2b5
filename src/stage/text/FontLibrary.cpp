/*
 * Keeps the loaded fonts in a list, one per name, and picks the font that draws a character. Every
 * change to fonts or fallbacks raises one generation counter, which tells users of earlier answers
 * to ask again. Common fallbacks are stored as names and looked up at each use, so they may be set
 * before their fonts are added.
 */
#include "stage/text/FontLibrary.h"

#include <strings.h>
#include <algorithm>

namespace Quorlin::Stage {

namespace FontLibraryLocal {
bool SameName(std::string_view a, std::string_view b) {
    // The size test comes first because views need not end in a null, and it keeps the comparison
    // within both.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace FontLibraryLocal
using namespace FontLibraryLocal;

// Lives to the very end of the process: the bundles that lend it their fonts are static too and
// may be destroyed after it at exit, each taking its fonts back as it goes.
FontLibrary& FontLibrary::Instance() {
    static auto* library = new FontLibrary;
    return *library;
}

void FontLibrary::Add(Shared<Font> font) {
    // Clears the name in any letter case first. The parameter holds its own reference, so adding a
    // font already listed is fine.
    Remove(font->Name());
    _fonts.push_back(std::move(font));
    ++_generation;
}

Shared<Font> FontLibrary::Load(std::string name, std::vector<std::uint8_t> bytes) {
    auto font = Font::FromBytes(std::move(name), std::move(bytes));
    Add(font);
    return font;
}

Shared<Font> FontLibrary::Find(std::string_view name) const {
    for (auto& font : _fonts)
        if (SameName(font->Name(), name)) return font;
    return {};
}

void FontLibrary::Remove(std::string_view name) {
    std::erase_if(_fonts, [&](const Shared<Font>& font) { return SameName(font->Name(), name); });
    ++_generation;
}

void FontLibrary::Clear() {
    _fonts.clear();
    ++_generation;
}

void FontLibrary::SetFallbacks(std::vector<std::string> names) {
    _fallbacks = std::move(names);
    ++_generation;
}

void FontLibrary::SetFallbacksOf(std::string_view fontName, std::vector<Shared<Font>> fallbacks) {
    std::erase_if(_own, [&](const OwnFallbacks& own) { return SameName(own.fontName, fontName); });
    // Null entries may be stored; FontFor skips them.
    if (!fallbacks.empty()) _own.push_back({std::string(fontName), std::move(fallbacks)});
    ++_generation;
}

std::vector<Shared<Font>> FontLibrary::FallbacksOf(std::string_view fontName) const {
    for (const auto& own : _own)
        if (SameName(own.fontName, fontName)) return own.fallbacks;
    return {};
}

void FontLibrary::ClearFallbacksOf() {
    _own.clear();
    ++_generation;
}

// Gives a plain pointer that does not keep the font alive.
const Font* FontLibrary::FontFor(const Font* primary, char32_t codepoint) const {
    if (primary && primary->HasGlyph(codepoint)) return primary;
    if (primary)
        for (const auto& own : _own) {
            if (!SameName(own.fontName, primary->Name())) continue;
            for (const auto& fallback : own.fallbacks)
                if (fallback && fallback->HasGlyph(codepoint)) return fallback.Get();
        }
    for (auto& name : _fallbacks) {
        auto font = Find(name);
        // The chain may name the primary itself, which was already asked.
        if (font && font.Get() != primary && font->HasGlyph(codepoint)) return font.Get();
    }
    if (primary) return primary;
    // With no primary and no font that has the character, the first loaded fallback serves, then
    // the first font listed, then null.
    for (auto& name : _fallbacks)
        if (auto font = Find(name)) return font.Get();
    return _fonts.empty() ? nullptr : _fonts.front().Get();
}

}  // namespace Quorlin::Stage
