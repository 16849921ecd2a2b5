#pragma once

#include <cstdint>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// A widget that adds what its fields say (apply) or takes it away (subtract). Each tap sets the
/// sign for itself, so a subtraction that stopped at a bad field leaves apply adding. A change
/// carried out in full closes the widget and the overlay's menu; one that stopped at a field
/// keeps what it did before that field and leaves the widget open.
class SignedChangeWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnApply(Core::Ref<BaseButton> button);
    void OnSubstract(Core::Ref<BaseButton> button);

protected:
    /// Changes the game by the fields times `multiply` (1 or -1); false when a field stopped it.
    virtual bool ApplyChange(std::int32_t multiply) = 0;

    Core::Ref<BaseButton> _applyBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _substractButton;
    std::int32_t _multiply = 1;

private:
    void ApplyWithSign(std::int32_t multiply);
    void OnClose(Core::Ref<BaseButton> button);
};

}  // namespace Quorlin::Game::HUDDebug
