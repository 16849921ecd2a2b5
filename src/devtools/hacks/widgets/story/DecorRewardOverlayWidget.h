#pragma once

#include <cstdint>

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game {

class Drops;

/// A panel with a decor id field whose apply only closes; `CreateDrops` builds the reward of one
/// decor for whatever comes to show it.
class DecorRewardOverlayWidget : public HUDDebug::ActionWidget {
    STAGE_COMPONENT(DecorRewardOverlayWidget)

public:
    /// One decor-skin reward (drop id 5) for the decor.
    static Drops CreateDrops(std::int32_t decorId);

    void Bind(Core::Fields& fields) override;

protected:
    void Perform() override {}

private:
    Core::Ref<Stage::InputField> _decorIdInputField;
};

}  // namespace Quorlin::Game
