#pragma once

#include <array>
#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class ScrollRect;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A list of any length in a scroll view that keeps only as many item views as fit on screen plus
/// a few: views that leave the visible area are moved to the other end and refilled through
/// `OnFill`. It can also glide to an item. Sits on the scroll view's node; the content is the
/// viewport's first child, and the viewport and content have their pivot at the top-left corner.
class InfiniteScroll : public Stage::Component {
    STAGE_COMPONENT(InfiniteScroll)

public:
    enum class ScrollType { Vertical = 0, Horizontal = 1 };
    enum class MoveDirection { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    struct DelayedMoveData {
        int index = 0;
        float scrollSpeedMultiplier = 0;
    };

    /// Extra views beyond those that fill the viewport.
    static constexpr int SpareViews = 4;
    /// Item lengths past the viewport within which recycled views may land.
    static constexpr float RecycleMarginItems = 3;
    static constexpr float MoveEpsilon = 0.0001f;

    /// Raised whenever a view gets an index.
    Core::Event<int, Core::Ref<Stage::Node>> OnFill;

    int Count() const { return _count; }
    /// Stores the number only.
    void SetCount(int count) { _count = count; }
    ScrollType Type() const { return _type; }
    float ScrollSpeedMultiplier() const { return _scrollSpeedMultiplier; }
    /// A negative multiplier is stored as 0.
    void SetScrollSpeedMultiplier(float value);

    void InitData(int count);
    void Clear();
    void AddLastItem();
    void RemoveLastItem();
    /// Glides to an item in a later frame; a negative multiplier means the default speed.
    void MoveTo(int index, float speedMultiplier = -1);
    /// Glides to the first or last item.
    void MoveTo(MoveDirection direction, float speedMultiplier = -1);
    /// Whether the view holding the index overlaps the viewport.
    bool IsVisible(int index) const;

    /// The views in creation order (tests, owners that restyle every view).
    const std::vector<Core::Ref<Stage::RectTransform>>& Views() const { return _rects; }
    bool IsMoving() const { return _needIndexMove; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnRectChanged() override;
    void OnDestroy() override;

private:
    bool IsVertical() const { return _type == ScrollType::Vertical; }
    void OnScrollChanged(glm::vec2 position);
    float ItemLength() const;
    float ViewportLength() const;
    float ListLength(int count) const;
    void CreatePool();
    void LayOutPool();
    void MeasureWorld();
    void RecycleVertical();
    void RecycleHorizontal();
    void MoveView(std::size_t poolIndex, int newIndex, float worldShift);
    void StartMove(int index, float speedMultiplier);
    void AdvanceMove();
    void EndMove();
    float AxisPosition() const;
    void SetAxisPosition(float value);
    void SetUserScrolling(bool on);
    float WorldLengthOf(float local) const;

    int _count = 0;
    ScrollType _type = ScrollType::Vertical;
    Core::Ref<Stage::Node> _itemPrefab;
    float _scrollSpeedMultiplier = 1;
    float _topPadding = 5, _bottomPadding = 5, _leftPadding = 5, _rightPadding = 5;
    int _itemSpacing = 2;

    std::map<const Stage::Node*, int> _indices;
    std::map<int, Core::Ref<Stage::Node>> _objectsByIndex;
    Core::Ref<Stage::ScrollRect> _scroll;
    Core::Ref<Stage::RectTransform> _content;
    std::vector<Core::Ref<Stage::RectTransform>> _rects;
    glm::vec2 _previousScrollValue{0.0f}, _currentScrollValue{0.0f};
    float _screenFillCount = 0;
    float _itemHeight = 0, _itemWidth = 0, _viewportHeight = 0, _viewportWidth = 0;
    float _contentHeight = 0, _contentWidth = 0;
    float _transformedTopPadding = 0, _transformedBottomPadding = 0, _transformedLeftPadding = 0;
    float _transformedRightPadding = 0, _transformedItemSpacing = 0;
    bool _needRecalculateWorldCorners = true;
    DelayedMoveData _delayedMoveData;
    bool _needIndexMove = false;
    bool _needWaitForIndexMove = false;
    float _realScrollSpeedMultiplier = 0;
    float _currentMoveTimer = 0, _moveIndexPosition = 0, _moveIndexDistance = 0;
    float _moveStartPosition = 0;
    bool _rebuilding = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::InfiniteScroll::ScrollType, Vertical, Horizontal);
ENUM_NAMES(Quorlin::Game::InfiniteScroll::MoveDirection, Top, Bottom, Left, Right);
