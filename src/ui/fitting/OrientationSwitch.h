#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Shows the child drawn for the screen's shape: "portrait" on a screen taller than wide,
/// "landscape" otherwise; a backdrop made with it carries one picture for each.
class OrientationSwitch : public Stage::Component {
    STAGE_COMPONENT(OrientationSwitch)

public:
    static constexpr const char* PORTRAIT_CHILD = "portrait";
    static constexpr const char* LANDSCAPE_CHILD = "landscape";

    void OnCreated() override;

    /// Shows the child for the current screen size and hides the other.
    void Apply();
};

}  // namespace Quorlin::Game
