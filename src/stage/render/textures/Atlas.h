#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// One sprite entry of an atlas file: its page, its rectangle in page pixels from the top-left,
/// pivot (two numbers), 9-slice border in pixels (left, bottom, right, top) and atlas pixels per canvas unit.
struct AtlasSpriteRecord {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<float> pivot;
    std::vector<float> border;
    float scale = 1.0f;
    void Bind(Core::Fields& fields) { FIELDS(fields, page, x, y, w, h, pivot, border, scale); }
};

/// An atlas file as the packer writes it and Atlas::Load reads it.
struct AtlasRecord {
    std::vector<std::string> pages;
    std::map<std::string, AtlasSpriteRecord> sprites;
    void Bind(Core::Fields& fields) { FIELDS(fields, pages, sprites); }
};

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
    /// Asked on the thread of the context for a page named in the JSON when it is to be read again;
    /// the read it returns runs on any thread (Texture::PngSource).
    using PageSource = std::function<Texture::PngRead(std::string_view page)>;
    /// Returns a page named in the JSON already decoded (Texture::DecodePng).
    using DecodedPageReader = std::function<Texture::Decoded(std::string_view page)>;
    /// Load with pages decoded beforehand, elsewhere; the same checks and errors. With `readAgain`
    /// (as LoadDeferred has it) a page may be released, to be read and decoded again when next drawn.
    /// With `uploadWhenDrawn` the pixels go to video memory at the page's first draw, not now
    /// (Texture::FromDecodedWhenDrawn).
    static Shared<Atlas> LoadDecoded(std::string name, std::string_view json, const DecodedPageReader& readPage,
                                     TextureOptions options = {}, PageSource readAgain = {},
                                     bool uploadWhenDrawn = false);

    /// Load with pages that are decoded only when first drawn, with the rest of `set`
    /// (Texture::FromPngDeferred): the sprites are registered now, the pages cost their PNG bytes until then.
    /// With `readAgain` (asked for as long as the atlas lives) a page keeps no bytes once decoded and
    /// may be released, to be read and decoded again when next drawn.
    static Shared<Atlas> LoadDeferred(std::string name, std::string_view json, const PageReader& readPage,
                                      std::shared_ptr<Texture::DeferredSet> set, TextureOptions options = {},
                                      PageSource readAgain = {});

    ~Atlas() override;
    void Unload();

    const std::string& Name() const { return _name; }
    const std::vector<Shared<Texture>>& Pages() const { return _pages; }
    const std::vector<Shared<Sprite>>& Sprites() const { return _sprites; }

private:
    using PageMaker = std::function<Shared<Texture>(const std::string& page)>;
    static Shared<Atlas> Make(std::string name, std::string_view json, const PageMaker& makePage);

    std::string _name;
    std::vector<Shared<Texture>> _pages;
    std::vector<Shared<Sprite>> _sprites;
    bool _loaded = false;
};

}  // namespace Quorlin::Stage
