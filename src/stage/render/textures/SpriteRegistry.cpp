/*
 * Keeps one shared table of sprites keyed by lower-cased name, so lookups and removals by name
 * fold their argument the same way. Changes to the table raise a counter, by which a caller
 * holding an earlier result can tell when to look it up again.
 */
#include "stage/render/textures/SpriteRegistry.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Quorlin::Stage {

namespace SpriteRegistryLocal {

std::string LowerName(std::string_view text) {
    std::string out(text);
    // Plain char may be signed, and std::tolower is undefined for negative values other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace SpriteRegistryLocal
using namespace SpriteRegistryLocal;

SpriteRegistry& SpriteRegistry::Instance() {
    static SpriteRegistry registry;
    return registry;
}

void SpriteRegistry::Add(Shared<Sprite> sprite, std::string_view owner) {
    // Taken before the sprite is moved into its entry.
    std::string key = LowerName(sprite->Name());
    _sprites[std::move(key)] = Entry{std::move(sprite), std::string(owner)};
    ++_generation;
}

Shared<Sprite> SpriteRegistry::Find(std::string_view name) const {
    auto it = _sprites.find(LowerName(name));
    return it == _sprites.end() ? Shared<Sprite>() : it->second.sprite;
}

Shared<Sprite> SpriteRegistry::Get(std::string_view name) const {
    auto sprite = Find(name);
    if (!sprite) throw std::out_of_range("no sprite named \"" + std::string(name) + "\"");
    return sprite;
}

void SpriteRegistry::Remove(std::string_view name) {
    if (_sprites.erase(LowerName(name)) > 0) ++_generation;
}

void SpriteRegistry::RemoveSprite(const Shared<Sprite>& sprite) {
    if (!sprite) return;
    auto it = _sprites.find(LowerName(sprite->Name()));
    if (it != _sprites.end() && it->second.sprite.Get() == sprite.Get()) {
        _sprites.erase(it);
        ++_generation;
    }
}

void SpriteRegistry::RemoveOwner(std::string_view owner) {
    // Owners match by exact case, unlike names, and the counter rises once however many entries
    // go.
    if (std::erase_if(_sprites, [&](const auto& entry) { return entry.second.owner == owner; }) > 0) ++_generation;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    // The sprite's own spelling, not the key: sorting by bytes puts "B" before "a".
    for (auto& [key, entry] : _sprites) names.push_back(entry.sprite->Name());
    std::sort(names.begin(), names.end());
    return names;
}

void SpriteRegistry::Clear() {
    _sprites.clear();
    // Raised even when the table was already empty.
    ++_generation;
}

}  // namespace Quorlin::Stage
