#pragma once

#include "devtools/hacks/widgets/SignedChangeWidget.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game::HUDDebug {

/// Adds or takes away lives, the real and the displayed count.
class LivesWidget : public SignedChangeWidget {
    STAGE_COMPONENT(LivesWidget)

public:
    void Bind(Core::Fields& fields) override;

protected:
    bool ApplyChange(std::int32_t multiply) override;

private:
    Core::Ref<Stage::InputField> _livesInputField;
};

}  // namespace Quorlin::Game::HUDDebug
