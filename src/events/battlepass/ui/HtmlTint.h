#pragma once

#include <string_view>

#include "base/Ref.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Game {

/// Tints the image with a designer's HTML colour text ("#RRGGBB"); a text that does not parse
/// leaves the image as it is.
inline void TintHtml(const Core::Ref<Stage::Image>& image, std::string_view html) {
    float rgba[4] = {1, 1, 1, 1};
    if (image && Stage::TextFields::ParseColour(html, rgba)) image->SetColor({rgba[0], rgba[1], rgba[2], rgba[3]});
}

}  // namespace Quorlin::Game
