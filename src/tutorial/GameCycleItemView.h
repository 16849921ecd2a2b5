#pragma once

#include <functional>

#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One step of the game-cycle overlay: an item with its tooltip and the arrow towards the next
/// step. Its show fades the tooltip and grows the arrow, and hands on to the next item before it
/// has finished, so consecutive items overlap.
class GameCycleItemView : public Stage::Component {
    STAGE_COMPONENT(GameCycleItemView)

public:
    static constexpr float PartAnimDuration = 0.14f;
    /// When, within an item's show, the arrow starts and the next item is handed on.
    static constexpr float ArrowAt = 0.112f;
    static constexpr float NextAt = 0.224f;

    /// Runs when this item hands on to the next one.
    std::function<void()> OnShow;
    /// Runs when this item's hide has ended.
    std::function<void()> OnHide;

    void SetTooltip(const std::string& text);
    /// The item at full opacity, its tooltip and arrow transparent, the arrow flat.
    void Prepare();
    void Show();
    /// The item as its show leaves it, at once: tooltip and arrow opaque, the arrow at full length.
    void ShowAtOnce();
    void Hide();
    void Kill();

    void Bind(Core::Fields& fields) override;

private:
    void SetButtonAnimation(bool on);

    Core::Ref<Stage::CanvasGroup> _itemView;
    Core::Ref<Stage::Text> _tooltip;
    Core::Ref<Stage::Node> _arrowTransform;
    Core::Ref<Stage::Image> _arrowImage;
    Core::Ref<Stage::Animator> _btnAnim;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
