#pragma once

#include <glm/vec2.hpp>

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Gives a grid with a fixed number of rows or columns a number of its own on a landscape screen:
/// the grid's count in the template holds on a screen taller than wide, `landscapeCount` on one
/// wider than tall. A grid of a fixed number of rows that shows no more than `oneLineUpTo` children
/// lays them in one line instead (two cards side by side, not one over the other), and so does such
/// a grid that its owner has made a strip (`SetOneLine`: a list that scrolls sideways, its lines as long as
/// one another). It applies itself whenever it is enabled and in the frame the screen turns or
/// changes size; whoever fills the grid applies it again after.
class OrientationGrid : public Stage::Component {
    STAGE_COMPONENT(OrientationGrid)

public:
    void Apply();
    /// Lays the children in one line in either orientation while `oneLine` holds; applies at once.
    void SetOneLine(bool oneLine);

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    int _landscapeCount = 0;
    int _oneLineUpTo = 0;
    bool _oneLine = false;
    int _portraitCount = 0;
    bool _captured = false;
    glm::vec2 _appliedSize{0, 0};
};

}  // namespace Quorlin::Game
