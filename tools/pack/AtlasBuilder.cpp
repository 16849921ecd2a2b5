/*
 * Places sprites on atlas pages and writes the index that tells where each one landed. BuildAtlas
 * collects the sprite sizes, has PackRectangles choose a page width and the positions, then copies
 * the pixels and fills the JSON record from the same placements. PackRectangles tries PackOnWidth
 * on one width after another and keeps the best single-page result. Sizes, placements and sprites
 * share one index throughout, so sorting happens on a separate list of indices.
 */
#include "pack/AtlasBuilder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "base/fields/Json.h"
#include "stage/render/textures/Atlas.h"

namespace Quorlin::Game::Pack {

namespace {

// A horizontal strip of a page. Its height is fixed by the sprite that opens it, and `used` is the
// x at which the next padded sprite starts.
struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
};

// Shelf packing on one page width; returns false when a sprite is wider than the page.
bool PackOnWidth(const std::vector<std::array<int, 2>>& sizes, const std::vector<std::size_t>& order, int width,
                 std::vector<AtlasPlacement>& placements, std::vector<int>& pageHeights) {
    // Placements are written by original index, not in packing order, so the caller can match them
    // to its own list.
    placements.assign(sizes.size(), {});
    pageHeights.clear();
    std::vector<Shelf> shelves;
    int page = 0, pageTop = 0;
    for (const auto index : order) {
        const int w = sizes[index][0] + 2 * AtlasPadding;
        const int h = sizes[index][1] + 2 * AtlasPadding;
        // Height is tested too, with padding counted: a sprite 2045 high needs 2049 and is
        // refused.
        if (w > width || h > AtlasMaxSide) return false;
        Shelf* target = nullptr;
        for (auto& shelf : shelves) {
            // The first shelf with room wins, so a later narrow sprite can still fill the end of
            // an earlier shelf.
            if (shelf.used + w <= width && h <= shelf.height) {
                target = &shelf;
                break;
            }
        }
        if (!target) {
            // The page is closed at the height reached so far. Its shelves are dropped because
            // their y values belong to that page, and keeping them would place sprites of the new
            // page by the old layout.
            if (pageTop + h > AtlasMaxSide) {
                pageHeights.push_back(pageTop);
                ++page;
                pageTop = 0;
                shelves.clear();
            }
            shelves.push_back({pageTop, h, 0});
            pageTop += h;
            target = &shelves.back();
        }
        placements[index] = {page, target->used + AtlasPadding, target->y + AtlasPadding, sizes[index][0],
                             sizes[index][1]};
        target->used += w;
    }
    // The last page is still open here. With no sprites this records one page of height 0.
    pageHeights.push_back(pageTop);
    return true;
}

// Copies the sprite and repeats its outermost pixels into the padding ring.
void Blit(Image& page, const Image& sprite, int x0, int y0) {
    for (int y = -AtlasPadding; y < sprite.height + AtlasPadding; ++y) {
        // Clamping maps the ring to the nearest edge: rows -2 and -1 both read row 0.
        const int sy = std::clamp(y, 0, sprite.height - 1);
        for (int x = -AtlasPadding; x < sprite.width + AtlasPadding; ++x) {
            const int sx = std::clamp(x, 0, sprite.width - 1);
            std::memcpy(page.At(x0 + x, y0 + y), sprite.At(sx, sy), 4);
        }
    }
}

}  // namespace

std::vector<AtlasPlacement> PackRectangles(const std::vector<std::array<int, 2>>& sizes, int& pageWidth,
                                           std::vector<int>& pageHeights) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights go by width, and full ties keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a][1] != sizes[b][1]) return sizes[a][1] > sizes[b][1];
        return sizes[a][0] > sizes[b][0];
    });
    std::vector<AtlasPlacement> placements, best;
    std::vector<int> bestHeights;
    // Of the power-of-two widths that hold everything on one page, the one with the least area.
    long bestArea = 0;
    for (int width = 64; width <= AtlasMaxSide; width *= 2) {
        if (!PackOnWidth(sizes, order, width, placements, pageHeights) || pageHeights.size() != 1) continue;
        const long area = static_cast<long>(width) * pageHeights[0];
        // On equal area the narrower width stays. Two 60x60 sprites are 64x64 with padding: width
        // 64 stacks them to 64x128, width 128 sets them side by side as 128x64, both 8192, so 64
        // is kept.
        if (best.empty() || area < bestArea) {
            best = placements, bestHeights = pageHeights, bestArea = area, pageWidth = width;
        }
    }
    if (!best.empty()) {
        pageHeights = bestHeights;
        return best;
    }
    // Reached when no width up to the maximum holds everything on one page, and also for an empty
    // list, since `best` is then empty as well.
    if (!PackOnWidth(sizes, order, AtlasMaxSide, placements, pageHeights))
        throw std::runtime_error("a sprite is larger than an atlas page");
    pageWidth = AtlasMaxSide;
    return placements;
}

Atlas BuildAtlas(const std::string& name, const std::vector<AtlasSprite>& sprites) {
    std::vector<std::array<int, 2>> sizes;
    sizes.reserve(sprites.size());
    for (const auto& sprite : sprites) sizes.push_back({sprite.image.width, sprite.image.height});
    int pageWidth = 0;
    std::vector<int> pageHeights;
    Atlas atlas;
    atlas.placements = PackRectangles(sizes, pageWidth, pageHeights);
    // An empty sprite list gives a page height of 0, which is raised to 1 here.
    for (const int height : pageHeights) atlas.pages.emplace_back(pageWidth, std::max(height, 1));
    Stage::AtlasRecord file;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) file.pages.push_back(name + "_" + std::to_string(i) + ".png");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& sprite = sprites[i];
        const auto& place = atlas.placements[i];
        Blit(atlas.pages[static_cast<std::size_t>(place.page)], sprite.image, place.x, place.y);
        auto& record = file.sprites[sprite.name];
        record.page = place.page;
        record.x = place.x, record.y = place.y, record.w = place.w, record.h = place.h;
        for (const double p : sprite.pivot) record.pivot.push_back(static_cast<float>(p));
        for (const int b : sprite.border) record.border.push_back(static_cast<float>(b));
        record.scale = static_cast<float>(sprite.scale);
    }
    atlas.json = Core::Json::ToJson(file, true) + "\n";
    return atlas;
}

}  // namespace Quorlin::Game::Pack
