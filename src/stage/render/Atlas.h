#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/render/Sprite.h"

namespace Quorlin::Stage {

/// A packed atlas: `<name>.atlas.json` and its pages `<name>_<n>.png` (straight-alpha RGBA8).
/// Loading registers every sprite in the SpriteRegistry; unloading removes them and frees the pages.
///
///     {"pages":["ui_0.png"],"sprites":{"kit/button_green":{"page":0,"x":0,"y":0,"w":10,"h":10,
///      "pivot":[0.5,0.5],"border":[l,b,r,t],"scale":2}}}
class Atlas : public Core::Object {
public:
    /// Returns the bytes of a page file named in the JSON ("ui_0.png").
    using PageReader = std::function<std::vector<std::uint8_t>(std::string_view page)>;

    /// Parses the JSON, loads the pages and registers the sprites. Throws std::runtime_error
    /// naming the atlas and the fault (bad JSON, a page index out of range, a rectangle outside its page).
    static Shared<Atlas> Load(std::string name, std::string_view json, const PageReader& readPage,
                              TextureOptions options = {});

    ~Atlas() override;
    void Unload();

    const std::string& Name() const { return _name; }
    const std::vector<Shared<Texture>>& Pages() const { return _pages; }
    const std::vector<Shared<Sprite>>& Sprites() const { return _sprites; }

private:
    std::string _name;
    std::vector<Shared<Texture>> _pages;
    std::vector<Shared<Sprite>> _sprites;
    bool _loaded = false;
};

}  // namespace Quorlin::Stage
