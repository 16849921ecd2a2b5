/*
 * Builds an atlas from a JSON record: its pages become textures and its named rectangles become
 * sprites in the shared SpriteRegistry. The three loading functions differ in how they turn a page
 * name into a texture, and each hands that step to Make as a callback. Make parses the record,
 * creates the pages, checks and creates every sprite, and only then registers them. Unload and the
 * destructor take the sprites out again, with _loaded deciding whether there is anything to
 * remove.
 */
#include "stage/render/textures/Atlas.h"

#include <stdexcept>

#include "base/fields/Json.h"
#include "stage/render/textures/SpriteRegistry.h"

namespace Quorlin::Stage {

namespace AtlasLocal {

// Checks the record before building the sprite. Since fail throws, each step can rely on the
// checks above it: the page index is tested before it is used, and the pivot and border sizes
// before their elements are read.
Shared<Sprite> MakeSprite(const std::string& atlas, const std::string& name, const AtlasSpriteRecord& record,
                          const std::vector<Shared<Texture>>& pages) {
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("atlas " + atlas + ", sprite " + name + ": " + why);
    };
    if (record.page < 0 || record.page >= static_cast<int>(pages.size())) fail("page out of range");
    const Texture& page = *pages[record.page];
    // A rectangle may touch the page's edge but not cross it: on a page 256 wide, x = 200 with w =
    // 56 fits and w = 57 fails.
    if (record.w <= 0 || record.h <= 0 || record.x < 0 || record.y < 0 || record.x + record.w > page.Width() ||
        record.y + record.h > page.Height())
        fail("rectangle outside its page");
    if (!record.pivot.empty() && record.pivot.size() != 2) fail("pivot needs two numbers");
    if (!record.border.empty() && record.border.size() != 4) fail("border needs four numbers");
    if (record.scale <= 0) fail("scale must be positive");
    // Without a pivot in the record the sprite's centre is used.
    glm::vec2 pivot = record.pivot.empty() ? glm::vec2(0.5f) : glm::vec2(record.pivot[0], record.pivot[1]);
    glm::vec4 border(0.0f);
    if (!record.border.empty()) border = {record.border[0], record.border[1], record.border[2], record.border[3]};
    // x and z share the width, y and w the height. On a sprite 20 wide, borders of 10 and 10 pass,
    // while 11 and 10 fail.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 ||
        border.x + border.z > static_cast<float>(record.w) || border.y + border.w > static_cast<float>(record.h))
        fail("border larger than the sprite");
    Rect pixels{float(record.x), float(record.y), float(record.w), float(record.h)};
    return Core::MakeShared<Sprite>(name, pages[record.page], pixels, pivot, border, record.scale);
}

}  // namespace AtlasLocal
using namespace AtlasLocal;

Shared<Atlas> Atlas::Load(std::string name, std::string_view json, const PageReader& readPage, TextureOptions options) {
    // The name is copied into the call, not moved, because the callback refers to it for its error
    // message.
    return LoadDecoded(
        name, json,
        [&](std::string_view page) {
            std::vector<std::uint8_t> bytes = readPage(page);
            if (bytes.empty())
                throw std::runtime_error("atlas " + name + ": page " + std::string(page) + " is missing");
            return Texture::DecodePng(bytes, options, std::string(page));
        },
        options);
}

Shared<Atlas> Atlas::LoadDecoded(std::string name, std::string_view json, const DecodedPageReader& readPage,
                                 TextureOptions options, PageSource readAgain, bool uploadWhenDrawn) {
    return Make(std::move(name), json, [&](const std::string& page) {
        Texture::PngSource source;
        // Captures the reader and the page name by value, so the source can still be called after
        // this function returns. Without a reader the source stays empty.
        if (readAgain) source = [readAgain, page] { return readAgain(page); };
        // Both branches call readPage straight away; the flag only chooses which Texture function
        // receives the decoded page.
        if (uploadWhenDrawn) return Texture::FromDecodedWhenDrawn(readPage(page), options, page, std::move(source));
        return Texture::FromDecoded(readPage(page), options, page, std::move(source), MadeOn::UploadThread);
    });
}

Shared<Atlas> Atlas::LoadDeferred(std::string name, std::string_view json, const PageReader& readPage,
                                  std::shared_ptr<Texture::DeferredSet> set, TextureOptions options,
                                  PageSource readAgain) {
    // The page bytes are read during this call but passed on still encoded, together with the set.
    // The name is copied because the callback uses it too.
    return Make(name, json, [&](const std::string& page) {
        std::vector<std::uint8_t> bytes = readPage(page);
        if (bytes.empty()) throw std::runtime_error("atlas " + name + ": page " + page + " is missing");
        Texture::PngSource source;
        if (readAgain) source = [readAgain, page] { return readAgain(page); };
        return Texture::FromPngDeferred(std::move(bytes), options, page, set, std::move(source));
    });
}

Shared<Atlas> Atlas::Make(std::string name, std::string_view json, const PageMaker& makePage) {
    AtlasRecord record;
    std::string error;
    if (!Core::Json::FromJson(json, record, &error)) throw std::runtime_error("atlas " + name + ": " + error);
    if (record.pages.empty()) throw std::runtime_error("atlas " + name + ": no pages");
    auto atlas = Core::MakeShared<Atlas>();
    atlas->_name = std::move(name);
    // Pages keep the order of the record, since sprites refer to them by index.
    for (auto& page : record.pages) atlas->_pages.push_back(makePage(page));
    for (auto& [spriteName, spriteRecord] : record.sprites)
        atlas->_sprites.push_back(MakeSprite(atlas->_name, spriteName, spriteRecord, atlas->_pages));
    auto& registry = SpriteRegistry::Instance();
    // Runs after every sprite has passed its checks, so a bad record throws before the registry
    // has been touched.
    for (auto& sprite : atlas->_sprites) registry.Add(sprite, atlas->_name);
    atlas->_loaded = true;
    return atlas;
}

Atlas::~Atlas() {
    // An atlas let go of (its bundle closed keeping what it made) takes its sprites out of the
    // registry; a sprite still drawn holds its page, which goes with the last holder. Unload frees
    // the pages at once.
    if (!_loaded) return;
    auto& registry = SpriteRegistry::Instance();
    for (const auto& sprite : _sprites) registry.RemoveSprite(sprite);
}

void Atlas::Unload() {
    if (!_loaded) return;
    // Cleared first, so a second Unload or the later destructor finds nothing to do.
    _loaded = false;
    // Only this atlas's own sprites: a bundle opened again has registered a new atlas of this name.
    auto& registry = SpriteRegistry::Instance();
    for (const auto& sprite : _sprites) registry.RemoveSprite(sprite);
    // Sprites still held elsewhere keep their texture object, but the video memory goes now.
    for (auto& page : _pages) page->Unload();
    _pages.clear();
    _sprites.clear();
}

}  // namespace Quorlin::Stage
