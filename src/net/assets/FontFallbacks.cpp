#include "net/assets/FontFallbacks.h"

#include <algorithm>

#include "stage/text/Font.h"
#include "stage/text/FontLibrary.h"

namespace Quorlin::Game {

// The lists live with the stage's fonts, where labels look up the glyphs their font lacks; keyed by
// name, not address: a freed font's address may be reused by another.

void FontFallbacks::Append(const Core::Shared<Stage::Font>& font, const Core::Shared<Stage::Font>& fallback) {
    if (!font || !fallback) return;
    auto& library = Stage::FontLibrary::Instance();
    auto list = library.FallbacksOf(font->Name());
    list.push_back(fallback);
    library.SetFallbacksOf(font->Name(), std::move(list));
}

std::vector<Core::Shared<Stage::Font>> FontFallbacks::Of(const Core::Shared<Stage::Font>& font) {
    if (!font) return {};
    return Stage::FontLibrary::Instance().FallbacksOf(font->Name());
}

void FontFallbacks::Remove(const Core::Shared<Stage::Font>& font, const std::string& fallbackName) {
    if (!font) return;
    auto& library = Stage::FontLibrary::Instance();
    auto list = library.FallbacksOf(font->Name());
    const auto before = list.size();
    std::erase_if(
        list, [&](const Core::Shared<Stage::Font>& fallback) { return fallback && fallback->Name() == fallbackName; });
    if (list.size() != before) library.SetFallbacksOf(font->Name(), std::move(list));
}

void FontFallbacks::Clear(const Core::Shared<Stage::Font>& font) {
    if (font) Stage::FontLibrary::Instance().SetFallbacksOf(font->Name(), {});
}

void FontFallbacks::Reset() { Stage::FontLibrary::Instance().ClearFallbacksOf(); }

}  // namespace Quorlin::Game
