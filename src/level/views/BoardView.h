#pragma once

#include <glm/vec3.hpp>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Game {

/// Maps the engine's grid points (float row and column, tiles at half-cell steps) to local
/// positions under the board node, with the quarter turn of landscape screens and the start
/// offset of the first page's drop-in.
class BoardView : public Core::Object {
public:
    static constexpr float CELL_SIZE = 1.26f;
    static constexpr float CELL_HALF_SIZE = 0.63f;

    BoardView();
    ~BoardView() override;

    /// The board view made last, while it lives (its destructor clears the slot).
    static Core::Ref<BoardView> Instance();
    /// The board is shown turned by a quarter turn (landscape).
    static inline bool rotatedMode = false;
    /// Added to a tile's or stack's local position at the start of the first-page appear effect.
    static glm::vec3 AppearFxDelta() { return _appearFxDelta; }
    /// The level screen calls it right after setting `rotatedMode`.
    static void SetupAppearFxDelta();

    static Engines::GridPoint TranslateGridPoint(Engines::GridPoint point);
    static Engines::GridPoint TranslateBackGridPoint(Engines::GridPoint point);
    static glm::vec3 GetLocalPosition(Engines::GridPoint point, float deltaRow, float deltaCol, float z);
    static glm::vec3 GetLocalPosition(float deltaRow, float deltaCol, float z);

    void Load() {}
    void Clear() {}

private:
    static inline glm::vec3 _appearFxDelta{0.0f};
};

}  // namespace Quorlin::Game
