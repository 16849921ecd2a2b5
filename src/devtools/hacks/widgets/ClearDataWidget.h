#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
class BoostsController;
class SimpleTextButton;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Asks, then wipes the player's local data and the downloaded bundles and restarts the game as a
/// new player. Now and then it asks in other words.
class ClearDataWidget : public HUDWidget {
    STAGE_COMPONENT(ClearDataWidget)

public:
    /// The share of openings that ask in the other words.
    static constexpr float OTHER_TEXTS_CHANCE = 0.01f;
    static constexpr const char* OTHER_TITLE = "A new start today?";
    static constexpr const char* OTHER_DESCRIPTION = "A breathtaking wipe.";
    static constexpr const char* OTHER_CANCEL = "Go backwards";
    static constexpr const char* OTHER_APPLY = "Evaporate";

    /// Deletes the stored save and settings (no save of this run writes them back), empties the
    /// bundle cache, restarts softly with the library and closes the overlay's menu.
    static void Clear();

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnApply(Core::Ref<BaseButton> button);

private:
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<SimpleTextButton> _cancelBtn;
    Core::Ref<SimpleTextButton> _applyBtn;
    Core::Ref<Stage::Text> _text;
    Core::Ref<Stage::Text> _description;
    Core::Ref<BoostsController> _boostController;
};

}  // namespace Quorlin::Game::HUDDebug
