/*
 * Shows a text bubble that is sized to its text, placed inside its parent and animated by scale.
 * Init must run first, since it sets the anchors and pivot that the placement arithmetic relies
 * on. Show then finds the smallest tried size that holds the text, positions the bubble for the
 * screen's orientation and starts the animation. Relayout repeats sizing and placing without
 * touching the scale, and both ways of hiding end in the same cleanup, after which Show is allowed
 * again.
 */
#include "tutorial/tools/TutorialBubble.h"

#include <cmath>
#include <stdexcept>

#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;
using HAlign = TutorialStepLibItem::HAlign;
using VAlign = TutorialStepLibItem::VAlign;

namespace {

// A show grows from 0.85 to 1.05 and settles at 1, 0.3 s in all; a hide swells to 1.05 and shrinks
// to 0.85 in 0.175 s.
constexpr float kShowFromScale = 0.85f;
constexpr float kOvershootScale = 1.05f;
constexpr float kShowGrowDuration = 0.1f;
constexpr float kShowSettleDuration = 0.2f;
constexpr float kHideGrowDuration = 0.075f;
constexpr float kHideShrinkDuration = 0.1f;

/// `value` kept between `low` and `high`: raised to `low` when below, else lowered to `high`.
float KeepInside(float value, float low, float high) {
    // Unlike std::clamp, this stays defined when low is above high, as happens when the bubble is
    // larger than the room between the margins.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

STAGE_REGISTER(TutorialBubble);

void TutorialBubble::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _text);
}

void TutorialBubble::Init() {
    GetNode().SetActive(false);
    _rectTransform = GetNode().GetComponent<Stage::RectTransform>();
    auto parent = GetNode().Parent();
    _parentRectTransform = parent ? parent->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    if (_rectTransform) {
        // Anchors at the parent's top left corner and a central pivot are what PlacedPosition
        // computes for. They also make the size delta equal the full size and let the scale
        // animation grow evenly around the middle.
        _rectTransform->SetAnchors({0, 1}, {0, 1});
        _rectTransform->SetPivot({0.5f, 0.5f});
    }
}

// Gives the bubble's left edge, measured from the parent's left. For a parent 1000 wide and a
// bubble of 400: Left 0, LeftOfCenter 100, Center 300, RightOfCenter 500, Right 600. Margins are
// applied later.
float TutorialBubble::GetDeltaXByHAlign(HAlign align, float parentWidth, float bubbleWidth) {
    switch (align) {
        case HAlign::Left:
            return 0;
        case HAlign::Right:
            return parentWidth - bubbleWidth;
        case HAlign::LeftOfCenter:
            return parentWidth / 2 - bubbleWidth;
        case HAlign::RightOfCenter:
            return parentWidth / 2;
        case HAlign::Center:
        default:
            return (parentWidth - bubbleWidth) / 2;
    }
}

// Gives the bubble's top edge, counted downwards from the parent's top; PlacedPosition turns the
// sign for the canvas.
float TutorialBubble::GetDeltaYByVAlign(VAlign align, float parentHeight, float bubbleHeight) {
    switch (align) {
        case VAlign::Top:
            return 0;
        case VAlign::Bottom:
            return parentHeight - bubbleHeight;
        case VAlign::AboveCenter:
            return parentHeight / 2 - bubbleHeight;
        case VAlign::UnderCenter:
            return parentHeight / 2;
        case VAlign::Center:
        default:
            return (parentHeight - bubbleHeight) / 2;
    }
}

// Tries widths from narrow to wide at the lowest height, then again at each greater height. The
// first fit is therefore the lowest tried height, with the narrowest width that works there. If
// nothing fits, the last size tried is returned.
glm::vec2 TutorialBubble::FitSize(glm::vec2 parentSize, glm::vec2 currentSize,
                                  const std::function<bool(glm::vec2)>& fitsAt) {
    const float maxWidth = parentSize.x - 2 * MARGIN, maxHeight = parentSize.y - 2 * MARGIN;
    // Counts the tries, the minimum included: a span of 250 with a step of 100 would give 3, at
    // +0, +100 and +200.
    const int heightSteps = static_cast<int>(std::ceil((maxHeight - MIN_HEIGHT) / SIZE_GROWTH_STEP));
    const int widthSteps = static_cast<int>(std::ceil((maxWidth - MIN_WIDTH) / SIZE_GROWTH_STEP));
    // The parent leaves no room to search, so the present size is kept and fitsAt is never called.
    if (heightSteps < 1 || widthSteps < 1) return currentSize;
    glm::vec2 tried = currentSize;
    bool fits = false;
    float height = MIN_HEIGHT;
    for (int h = 0; h < heightSteps && !fits; ++h) {
        float width = MIN_WIDTH;
        for (int w = 0; w < widthSteps; ++w) {
            tried = {width, height};
            if ((fits = fitsAt(tried))) break;
            width += SIZE_GROWTH_STEP;
            // Tests the next width, so each height is tried at least at the minimum width. The
            // ratio is height over width and stops a low bubble from becoming too wide, which
            // moves the search on to a greater height.
            if (width > maxWidth || height / width < MIN_ASPECT_RATIO) break;
        }
        if (fits) break;
        height += SIZE_GROWTH_STEP;
        if (height > maxHeight) break;
    }
    return tried;
}

glm::vec2 TutorialBubble::PlacedPosition(const TutorialStepLibItem::Layout& layout, glm::vec2 parentSize,
                                         glm::vec2 bubbleSize) {
    const float w = bubbleSize.x, h = bubbleSize.y;
    const float maxX = parentSize.x - MARGIN - w, maxY = parentSize.y - MARGIN - h;
    // Kept inside once before the padding and once after: padding counts from the margin for a
    // Left bubble, and cannot push it out on the other side.
    float x = KeepInside(GetDeltaXByHAlign(layout.hAlign, parentSize.x, w), MARGIN, maxX);
    x = KeepInside(x + static_cast<float>(layout.padding.x), MARGIN, maxX);
    float y = KeepInside(GetDeltaYByVAlign(layout.vAlign, parentSize.y, h), MARGIN, maxY);
    y = KeepInside(y + static_cast<float>(layout.padding.y), MARGIN, maxY);
    // Moves from the edge to the centre, where the pivot is, and flips y: a top edge at 100 with a
    // height of 200 gives -200. Positive padding.y therefore moves the bubble down.
    return {x + w / 2, -(y + h / 2)};
}

void TutorialBubble::SizeForText(const std::string& text) {
    // The text goes in before the search, because each try measures its overflow.
    _text->SetText(text);
    if (!_rectTransform || !_parentRectTransform) return;
    const glm::vec2 size = FitSize(_parentRectTransform->Size(), _rectTransform->SizeDelta(), [this](glm::vec2 at) {
        _rectTransform->SetSizeDelta(at);
        // Without a rebuild after each new size, the overflow test could answer for the previous
        // layout.
        Stage::LayoutRebuilder::ForceRebuild(GetNode());
        return !_text->IsOverflowing();
    });
    // Also covers a search that returned without trying any size.
    _rectTransform->SetSizeDelta(size);
    Stage::LayoutRebuilder::ForceRebuild(GetNode());
}

void TutorialBubble::Place(const TutorialStepLibItem::Bubble& data) {
    SizeForText(data.text);
    if (!_rectTransform || !_parentRectTransform) return;
    const auto& layout = Core::ScreenUtil::IsVertical() ? data.vLayout : data.hLayout;
    // The size is read after SizeForText, so the position matches the new text and not the one
    // before.
    _rectTransform->SetAnchoredPosition(
        PlacedPosition(layout, _parentRectTransform->Size(), _rectTransform->SizeDelta()));
}

void TutorialBubble::Relayout(const TutorialStepLibItem::Bubble& data) {
    // Still true during a hide animation, so a bubble on its way out follows a layout change too.
    if (_isActive) Place(data);
}

void TutorialBubble::Show(const TutorialStepLibItem::Bubble& data, Core::Callback<void()> onDone) {
    // The bubble counts as active until a hide has finished, so a Show during the hide animation
    // throws as well.
    if (_isActive) throw std::logic_error("already active!");
    GetNode().SetActive(true);
    _isActive = true;
    Place(data);
    // Every show restarts from this scale, whatever scale the last hide left behind.
    GetNode().SetLocalScale(glm::vec3(kShowFromScale));
    _seq.Kill();
    auto node = NodeRef();
    _seq = Stage::Sequence(this)
               .Append(D::DOScaleDbg(node, "TutorialBubble::Show1", kOvershootScale, kShowGrowDuration)
                           .SetEase(Stage::Ease::OutCubic))
               .Append(D::DOScaleDbg(node, "TutorialBubble::Show2", 1.0f, kShowSettleDuration)
                           .SetEase(Stage::Ease::InOutCubic))
               .AppendCallback([onDone = std::move(onDone)] {
                   if (onDone) onDone();
               });
}

void TutorialBubble::Hide(Core::Callback<void()> onDone) {
    _seq.Kill();
    auto node = NodeRef();
    _seq = Stage::Sequence(this)
               .Append(D::DOScaleDbg(node, "TutorialBubble::Hide1", kOvershootScale, kHideGrowDuration)
                           .SetEase(Stage::Ease::OutCubic))
               .Append(D::DOScaleDbg(node, "TutorialBubble::Hide2", kShowFromScale, kHideShrinkDuration)
                           .SetEase(Stage::Ease::InCubic))
               .AppendCallback([this, onDone = std::move(onDone)] {
                   // Cleanup comes before onDone, so the callback may call Show for the next
                   // bubble straight away.
                   FinishHide();
                   if (onDone) onDone();
               });
}

void TutorialBubble::ForceHide() {
    // The sequence is stopped first, so it cannot go on scaling a bubble that is already hidden.
    _seq.Kill();
    FinishHide();
}

void TutorialBubble::FinishHide() {
    GetNode().SetActive(false);
    if (_text) _text->SetText({});
    _isActive = false;
}

}  // namespace Quorlin::Game
