#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class HorizontalLayoutGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePassDropItem;
class UIDrop;

/// The speech bubble of the pass window beside a reward item: the rewards of a chest, or one line
/// on why the item cannot be taken yet. The window places it at one of the item's two anchors.
class BattlePassWindowHelpPanel : public Stage::Component {
    STAGE_COMPONENT(BattlePassWindowHelpPanel)

public:
    static constexpr float FontSize = 60;
    /// A line wider than the first shrinks until it fits the second.
    static constexpr float ShrinkFrom = 820;
    static constexpr float FitWidth = 800;

    /// The font size a line gets, given how wide it is at each size.
    template <class Measure>
    static float FittedFontSize(Measure widthAt) {
        float size = FontSize;
        if (widthAt(size) <= ShrinkFrom) return size;
        while (size > 1 && widthAt(size) > FitWidth) size -= 1;
        return size;
    }
    /// Start, overshoot and end of the pop-in around the end position (x, y, z), for a bubble of
    /// width w and height h.
    static std::array<glm::vec3, 3> PopPositions(glm::vec3 end, float w, float h, bool isPaid, bool isTopPos);

    void LoadDrop(const BattlePassDropItem& item, bool isTopPos);
    void LoadText(const BattlePassDropItem& item, bool isTopPos);
    void Show();
    void Hide();
    void Clear();
    void SetArrow(const BattlePassDropItem& item);
    void CheckLabelTextSize();
    std::array<glm::vec3, 3> AnimatedPos() const;

    bool IsTopPos() const { return _isTopPos; }
    Core::Ref<Stage::Text> Label() const { return _text; }
    std::size_t CellCount() const { return _uiDrops.size(); }

    void Bind(Core::Fields& fields) override;

private:
    void Prepare(const BattlePassDropItem& item, bool isTopPos, float left, float right);

    Core::Ref<Stage::Node> _bg;
    Core::Ref<Stage::Node> _dropPlace;
    Core::Ref<UIDrop> _dropItem;
    Core::Ref<Stage::Text> _text;
    Core::Ref<Stage::HorizontalLayoutGroup> _layoutGroup;
    Core::Ref<Stage::Node> _topArrow;
    Core::Ref<Stage::Node> _bottomArrow;
    Core::Ref<Stage::Node> _topArrowLeftPos;
    Core::Ref<Stage::Node> _topArrowRightPos;
    Core::Ref<Stage::Node> _bottomArrowLeftPos;
    Core::Ref<Stage::Node> _bottomArrowRightPos;
    Core::Ref<Stage::CanvasGroup> _canvas;

    std::vector<Core::Ref<UIDrop>> _uiDrops;
    Stage::Sequence _sequence;
    bool _isPaidItem = false;
    bool _isTopPos = false;
    /// Each Show counts up, so that a frame wait of an earlier one does nothing.
    int _showing = 0;
};

}  // namespace Quorlin::Game
