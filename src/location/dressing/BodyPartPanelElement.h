/*
 * Declares the element that wraps a single part button with its id, its enabled and hidden flags
 * and the timings of its pop animation. The owner calls Init first, then Enable or Disable to say
 * whether the part takes part at all, and Show or Hide to animate it.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BodyPartButton;

/// One part button of the body-parts panel, popping in and out on its own canvas group.
class BodyPartPanelElement : public Stage::Component {
    STAGE_COMPONENT(BodyPartPanelElement)
public:
    static constexpr float ShowAlphaDuration = 0.15f;
    static constexpr float ShowScaleXDuration = 0.25f;
    static constexpr float ShowScaleYDuration = 0.4f;
    // The hide steps overlap: height shrinks from 0 to 0.4 s, the fade runs from 0.15 to 0.45 s
    // and the width from 0.2 to 0.5 s, so the whole hide takes 0.5 s.
    static constexpr float HideScaleYDuration = 0.4f;
    static constexpr float HideAlphaDelay = 0.15f;
    static constexpr float HideAlphaDuration = 0.3f;
    static constexpr float HideScaleXDelay = 0.2f;
    static constexpr float HideScaleXDuration = 0.3f;
    static constexpr float HideScaleXTarget = 0.3f;

    void Init(int npcBodyPartId, Core::Callback<void(Core::Ref<BodyPartPanelElement>)> onClick);
    // Only lifts the block; the node stays inactive until Show.
    void Enable() { _disabled = false; }
    void Disable();
    void Select();
    void Unselect();
    void Show();
    void Hide();

    int NpcBodyPartId() const { return _npcBodyPartId; }
    bool IsEnabled() const { return !_disabled; }
    bool IsHidden() const { return _isHide; }
    bool IsSelected() const;
    Core::Ref<BodyPartButton> Button() const { return _btn; }

    void Bind(Core::Fields& fields) override;

private:
    void OnButtonClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::CanvasGroup> _canvas;
    Core::Ref<BodyPartButton> _btn;
    // Optional, unlike the two references above it; Init switches it off when it is set.
    Core::Ref<Stage::Node> _select;
    int _npcBodyPartId = 0;
    Core::Callback<void(Core::Ref<BodyPartPanelElement>)> _onClick;
    bool _isHide = true;
    bool _disabled = false;
    Stage::Sequence _hideSequence;
};

}  // namespace Quorlin::Game
