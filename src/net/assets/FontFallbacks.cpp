#include "net/assets/FontFallbacks.h"

#include <map>

#include "stage/text/Font.h"

namespace Quorlin::Game {
namespace {

// TODO(ui): text labels draw missing glyphs with FontFallbacks::Of(their font).
// Keyed by name, not address: a freed font's address may be reused by another.
std::map<std::string, std::vector<Core::Shared<Stage::Font>>>& Table() {
    static std::map<std::string, std::vector<Core::Shared<Stage::Font>>> table;
    return table;
}

}  // namespace

void FontFallbacks::Append(const Core::Shared<Stage::Font>& font, const Core::Shared<Stage::Font>& fallback) {
    if (!font || !fallback) return;
    Table()[font->Name()].push_back(fallback);
}

std::vector<Core::Shared<Stage::Font>> FontFallbacks::Of(const Core::Shared<Stage::Font>& font) {
    if (!font) return {};
    auto found = Table().find(font->Name());
    return found == Table().end() ? std::vector<Core::Shared<Stage::Font>>() : found->second;
}

void FontFallbacks::Remove(const Core::Shared<Stage::Font>& font, const std::string& fallbackName) {
    if (!font) return;
    auto found = Table().find(font->Name());
    if (found == Table().end()) return;
    std::erase_if(found->second, [&](const Core::Shared<Stage::Font>& fallback) {
        return fallback && fallback->Name() == fallbackName;
    });
}

void FontFallbacks::Clear(const Core::Shared<Stage::Font>& font) {
    if (font) Table().erase(font->Name());
}

void FontFallbacks::Reset() { Table().clear(); }

}  // namespace Quorlin::Game
