#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// Sprites by name ("kit/button_green"), filled from atlases. Names ignore case.
class SpriteRegistry {
public:
    static SpriteRegistry& Instance();

    /// Adds or replaces the sprite under its name; `owner` (an atlas name) lets RemoveOwner drop them together.
    void Add(Shared<Sprite> sprite, std::string_view owner = {});
    /// The sprite, or empty when no atlas has it.
    Shared<Sprite> Find(std::string_view name) const;
    /// The sprite; throws std::out_of_range naming it when missing.
    Shared<Sprite> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return static_cast<bool>(Find(name)); }
    void Remove(std::string_view name);
    void RemoveOwner(std::string_view owner);
    /// Drops the sprite's entry when it is still this very sprite (a newer one of its name stays).
    void RemoveSprite(const Shared<Sprite>& sprite);
    std::vector<std::string> Names() const;
    std::size_t Count() const { return _sprites.size(); }
    void Clear();
    /// Changes whenever a sprite is added, replaced or removed: what a name found stays found
    /// while it holds.
    std::uint64_t Generation() const { return _generation; }

private:
    struct Entry {
        Shared<Sprite> sprite;
        std::string owner;
    };
    std::unordered_map<std::string, Entry> _sprites;
    std::uint64_t _generation = 1;
};

}  // namespace Quorlin::Stage
