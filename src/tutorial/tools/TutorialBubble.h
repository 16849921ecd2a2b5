#pragma once

#include "base/Callback.h"
#include "library/records/TutorialStepLibItem.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The step's message in a box that grows to fit the text, placed by the step record's layout
/// (vLayout on a portrait screen, hLayout otherwise). A component of the "TutorialBubble" template.
class TutorialBubble : public Stage::Component {
    STAGE_COMPONENT(TutorialBubble)

public:
    static constexpr float MARGIN = 20;
    static constexpr float MIN_WIDTH = 700;
    static constexpr float MIN_HEIGHT = 280;
    static constexpr float SIZE_GROWTH_STEP = 40;
    static constexpr float MIN_ASPECT_RATIO = 0.35f;

    void Init();
    /// Throws "already active!" when shown already.
    void Show(const TutorialStepLibItem::Bubble& data, Core::Callback<void()> onDone);
    /// Runs whether shown or not; `onDone` after the hide animation.
    void Hide(Core::Callback<void()> onDone);
    void ForceHide();
    bool IsActive() const { return _isActive; }
    void Dispose() {}

    /// x of the bubble's left edge in a parent `parentWidth` wide.
    static float GetDeltaXByHAlign(TutorialStepLibItem::HAlign align, float parentWidth, float bubbleWidth);
    /// y of the bubble's top edge, measured down from the parent's top.
    static float GetDeltaYByVAlign(TutorialStepLibItem::VAlign align, float parentHeight, float bubbleHeight);

    void Bind(Core::Fields& fields) override;

private:
    bool _isActive = false;
};

}  // namespace Quorlin::Game
