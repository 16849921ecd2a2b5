#pragma once

#include "base/Ref.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// Tells that a boost is still locked; its close button hides it. Kept ready, shown by nothing.
class BoostLockOverlay : public Overlay {
    STAGE_COMPONENT(BoostLockOverlay)

public:
    void Load();
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnCloseClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _closeButton;
};

}  // namespace Quorlin::Game
