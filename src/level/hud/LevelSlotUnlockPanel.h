#pragma once

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "level/hud/LevelHudPanel.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class IconButton;

/// The advert offer over the bar's locked extra slot: a watched advert unlocks the slot for the
/// rest of the level, both pages.
class LevelSlotUnlockPanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelSlotUnlockPanel)

public:
    static constexpr float DISAPPEAR_DURATION = 0.3f;
    static constexpr float DISAPPEAR_BUTTON_DELAY = 0.1f;

    static Core::Ref<LevelSlotUnlockPanel> Instance();

    void OnButtonClick(Core::Ref<BaseButton> button);
    /// Reports true for a watched advert, false for a failed, skipped or impossible one.
    void TryShowAds(Core::Callback<void(bool)> onResult);
    /// Puts the panel over a screen point (the locked slot).
    void MoveToScreenPoint(glm::vec2 screenPoint);
    void SetVisible(bool visible);
    void KillDisappearFx();
    void ShowDisappearFx();
    /// The advert mark's place in the button for the screen's orientation.
    void PlaceAdIcon();

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformDispose() override;

private:
    Core::Ref<IconButton> _button;
    Core::Ref<Stage::Text> _text;
    Core::Ref<Stage::Node> _adIcon;
    Stage::Sequence _disappearSeq;
};

}  // namespace Quorlin::Game
