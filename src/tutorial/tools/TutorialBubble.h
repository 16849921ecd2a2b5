#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "library/records/tutorial/TutorialStepLibItem.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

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
    /// A shown bubble sized and placed again for the screen as it is now, without animation: the
    /// other orientation's layout after a turn.
    void Relayout(const TutorialStepLibItem::Bubble& data);
    bool IsActive() const { return _isActive; }
    void Dispose() {}

    /// x of the bubble's left edge in a parent `parentWidth` wide.
    static float GetDeltaXByHAlign(TutorialStepLibItem::HAlign align, float parentWidth, float bubbleWidth);
    /// y of the bubble's top edge, measured down from the parent's top.
    static float GetDeltaYByVAlign(TutorialStepLibItem::VAlign align, float parentHeight, float bubbleHeight);
    /// The size a text takes in a parent of `parentSize`: heights from MIN_HEIGHT outside, widths
    /// from MIN_WIDTH inside, both by SIZE_GROWTH_STEP, each tried with `fitsAt` (which also sets it)
    /// until the text fits; the last size tried when it never does, `currentSize` when the parent
    /// leaves no room to grow.
    static glm::vec2 FitSize(glm::vec2 parentSize, glm::vec2 currentSize, const std::function<bool(glm::vec2)>& fitsAt);
    /// The bubble's centre, anchored at the parent's top-left corner, for a layout: the edges of the
    /// alignment tables kept MARGIN inside the parent, before and after the padding.
    static glm::vec2 PlacedPosition(const TutorialStepLibItem::Layout& layout, glm::vec2 parentSize,
                                    glm::vec2 bubbleSize);

    void Bind(Core::Fields& fields) override;

private:
    void SizeForText(const std::string& text);
    void Place(const TutorialStepLibItem::Bubble& data);
    void FinishHide();

    Core::Ref<Stage::Text> _text;
    Core::Ref<Stage::RectTransform> _rectTransform;
    Core::Ref<Stage::RectTransform> _parentRectTransform;
    Stage::Sequence _seq;
    bool _isActive = false;
};

}  // namespace Quorlin::Game
