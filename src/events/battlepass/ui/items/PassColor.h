#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Game {

/// A pass colour of the content record ("#RRGGBB" or "#RRGGBBAA"); none when it does not parse.
inline std::optional<Core::Color> ParsePassColor(std::string_view text) {
    float rgba[4] = {1, 1, 1, 1};
    if (!Stage::TextFields::ParseColour(text, rgba)) return std::nullopt;
    return Core::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

/// Tints the graphic with the colour when both are there; an unparsable colour leaves it as it is.
template <class G>
void TintWith(const Core::Ref<G>& graphic, const std::optional<Core::Color>& color) {
    if (graphic && color) graphic->SetColor(*color);
}

}  // namespace Quorlin::Game
