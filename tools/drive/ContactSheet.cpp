/*
 * Averages pictures down by whole factors and pastes them into a grid on one sheet. ContactSheet
 * takes the cell size from the first picture, then passes each picture through Shrink with a
 * factor of its own and copies the rows in, clipped to the cell. Pixels are four bytes each, in
 * rows without padding.
 */
#include "drive/ContactSheet.h"

#include <algorithm>
#include <array>

namespace Quorlin::Game::Drive {
namespace {

constexpr int kGap = 16;
constexpr std::array<std::uint8_t, 4> kPaper{0xF8, 0xE6, 0xCC, 0xFF};

}  // namespace

Stage::Bitmap Shrink(const Stage::Bitmap& picture, int factor) {
    factor = std::max(1, factor);
    Stage::Bitmap small;
    // Division rounds down, so leftover columns and rows are dropped: 7 pixels at factor 2 give 3,
    // and the last is unused. The minimum of 1 lets a picture smaller than the factor still yield
    // a pixel, averaged over what is there.
    small.width = std::max(1, picture.width / factor);
    small.height = std::max(1, picture.height / factor);
    small.rgba.assign(static_cast<std::size_t>(small.width) * small.height * 4, 0);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            std::array<unsigned, 4> sum{};
            int count = 0;
            for (int sy = y * factor; sy < std::min(picture.height, (y + 1) * factor); ++sy)
                for (int sx = x * factor; sx < std::min(picture.width, (x + 1) * factor); ++sx) {
                    const auto* p = &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++count;
                }
            auto* out = &small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(count ? sum[c] / count : 0);
        }
    return small;
}

Stage::Bitmap ContactSheet(const std::vector<Stage::Bitmap>& pictures, int columns, int shrink) {
    Stage::Bitmap sheet;
    if (pictures.empty()) return sheet;
    // The early return above keeps the upper bound at 1 or more, which clamp requires.
    columns = std::clamp(columns, 1, static_cast<int>(pictures.size()));
    // Rounds up: 7 pictures in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const int cellWidth = std::max(1, pictures.front().width / std::max(1, shrink));
    const int cellHeight = std::max(1, pictures.front().height / std::max(1, shrink));
    sheet.width = columns * cellWidth + (columns + 1) * kGap;
    sheet.height = rows * cellHeight + (rows + 1) * kGap;
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) std::copy(kPaper.begin(), kPaper.end(), &sheet.rgba[i]);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The factor follows the width alone and rounds down: 900 wide for a 250 cell gives 3, so
        // 300 wide, and the copy below cuts it to 250.
        auto small = Shrink(pictures[i], std::max(1, pictures[i].width / cellWidth));
        int left = kGap + static_cast<int>(i % columns) * (cellWidth + kGap);
        int top = kGap + static_cast<int>(i / columns) * (cellHeight + kGap);
        for (int y = 0; y < std::min(small.height, cellHeight); ++y)
            std::copy_n(&small.rgba[static_cast<std::size_t>(y) * small.width * 4],
                        static_cast<std::size_t>(std::min(small.width, cellWidth)) * 4,
                        &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4]);
    }
    return sheet;
}

}  // namespace Quorlin::Game::Drive
