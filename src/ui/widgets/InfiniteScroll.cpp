/*
 * Shows a long list through a small pool of item views. InitData sizes the content for the whole
 * list, clones enough views to cover the viewport and raises OnFill for each; after that OnUpdate
 * carries views that have left one side of the viewport over to the other and raises OnFill with
 * their new index. _rects holds the pool, while _indices and _objectsByIndex map views to indices
 * and back and must change together. World sizes are measured after a rebuild, before recycling
 * reads them. MoveTo only stores a request, which OnUpdate starts and advances.
 */
#include "ui/widgets/InfiniteScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Debug.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/WorldRect.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

STAGE_REGISTER(InfiniteScroll);

using Stage::Node;
using Stage::RectTransform;

namespace {

// WorldCorners order: bottom-left, top-left, top-right, bottom-right.
constexpr int ListCornerBottomLeft = 0, ListCornerTopLeft = 1, ListCornerTopRight = 2;

float ListTop(const RectTransform& rect) { return rect.WorldCorners()[ListCornerTopLeft].y; }
float ListBottom(const RectTransform& rect) { return rect.WorldCorners()[ListCornerBottomLeft].y; }
float ListLeft(const RectTransform& rect) { return rect.WorldCorners()[ListCornerTopLeft].x; }
float ListRight(const RectTransform& rect) { return rect.WorldCorners()[ListCornerTopRight].x; }

}  // namespace

void InfiniteScroll::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _type, _itemPrefab, _scrollSpeedMultiplier, _topPadding, _bottomPadding, _leftPadding, _rightPadding,
           _itemSpacing);
}

// In StartMove a negative argument stands for this value, so the value itself is kept at zero or
// above.
void InfiniteScroll::SetScrollSpeedMultiplier(float value) { _scrollSpeedMultiplier = std::max(0.0f, value); }

void InfiniteScroll::OnCreated() {
    _scroll = GetNode().GetComponent<Stage::ScrollRect>();
    // With no ScrollRect, _scroll stays empty, and InitData, OnUpdate and OnRectChanged return at
    // once.
    if (!_scroll) {
        Core::Debug::LogError("InfiniteScroll [" + GetNode().Path() + "] needs a ScrollRect on its node");
        return;
    }
    _scroll->SetVertical(IsVertical());
    _scroll->SetHorizontal(!IsVertical());
    if (auto viewport = _scroll->Viewport(); viewport && viewport->GetNode().ChildCount() > 0)
        _content = viewport->GetNode().Child(0)->GetComponent<RectTransform>();
    SetScrollSpeedMultiplier(_scrollSpeedMultiplier);
    _scroll->OnValueChanged.Add(this, &InfiniteScroll::OnScrollChanged);
    // Equal values mean that no movement has been seen yet.
    _currentScrollValue = _previousScrollValue = _scroll->NormalizedPosition();
}

void InfiniteScroll::OnDestroy() {
    if (_scroll) _scroll->OnValueChanged.Remove(this, &InfiniteScroll::OnScrollChanged);
}

// Keeps the last two positions, whose difference tells the recycling which way the list moves. At
// rest the pair stays as it is, so views can go on catching up in the last direction. Negative
// positions, from a pull past the end, count as 0.
void InfiniteScroll::OnScrollChanged(glm::vec2 position) {
    _previousScrollValue = _currentScrollValue;
    _currentScrollValue = glm::max(position, glm::vec2(0.0f));
}

// Read from the prefab, so it works before any view exists. A result of 0 makes InitData build no
// views.
float InfiniteScroll::ItemLength() const {
    auto rect = _itemPrefab ? _itemPrefab->GetComponent<RectTransform>() : Core::Ref<RectTransform>();
    if (!rect) return 0;
    return IsVertical() ? rect->Size().y : rect->Size().x;
}

float InfiniteScroll::ViewportLength() const {
    auto viewport = _scroll ? _scroll->Viewport() : Core::Ref<RectTransform>();
    if (!viewport) return 0;
    return IsVertical() ? viewport->Size().y : viewport->Size().x;
}

// Three items of 100 with spacing 10 and paddings of 5 and 5 give 300 + 10 + 20 = 330. Spacing
// lies only between items, hence count - 1.
float InfiniteScroll::ListLength(int count) const {
    const bool hasRect = _itemPrefab && _itemPrefab->GetComponent<RectTransform>();
    float length = 0;
    for (int i = 0; i < count; ++i) {
        if (hasRect)
            length += ItemLength();
        else if (IsVertical())
            Core::Debug::LogWarning("Can't properly calculate vertical size, rectTransform on itemPrefab not found");
    }
    length += IsVertical() ? _topPadding + _bottomPadding : _leftPadding + _rightPadding;
    if (count > 0) length += static_cast<float>((count - 1) * _itemSpacing);
    return length;
}

// Expects an empty pool, because CreatePool appends to it; the other methods here run Clear first.
void InfiniteScroll::InitData(int count) {
    if (!_content || !_scroll) return;
    // Canvases are brought up to date first, since the sizes read below come from their layout.
    Stage::Canvas::PrepareFrame();
    const int axis = IsVertical() ? 1 : 0;
    glm::vec2 size = _content->SizeDelta();
    // A size delta is measured against the anchors, so for content stretched over its viewport
    // only the excess is set: a list of 330 in a viewport of 200 gets 130.
    size[axis] = ListLength(count) - ViewportLength();
    _content->SetSizeDelta(size);
    // Stored before the early return, so OnRectChanged can build the views later, once the items
    // have a length.
    _count = count;
    // An empty list has no item to measure.
    if (count <= 0 || ItemLength() <= 0) {
        Core::Debug::LogWarning(IsVertical() ? "Item height is 0, can't create views"
                                             : "Item width is 0, can't create views");
        return;
    }
    CreatePool();
    LayOutPool();
    _needRecalculateWorldCorners = true;
    _currentScrollValue = _previousScrollValue = glm::max(_scroll->NormalizedPosition(), glm::vec2(0.0f));
}

void InfiniteScroll::CreatePool() {
    const float item = ItemLength();
    // Kept as a fraction: a viewport of 450 with items of 100 holds 4.5 items. The pool rounds
    // this up to 5 and adds SpareViews, but never makes more views than there are items.
    _screenFillCount = ViewportLength() / item;
    const int views = std::min(_count, static_cast<int>(std::ceil(_screenFillCount)) + SpareViews);
    for (int i = 0; i < views; ++i) {
        auto node = _itemPrefab->Clone(_content->NodeRef());
        node->SetActive(true);
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
        node->SetLocalScale(glm::vec3(1.0f));
        node->SetLocalPosition(glm::vec3(0.0f));
        node->SetName(std::to_string(i));
        auto rect = node->GetComponent<RectTransform>();
        if (IsVertical()) {
            // The view stretches across the content and hangs from its top edge, with the pivot on
            // its own top. Its anchored y is therefore the offset of its top, which LayOutPool
            // relies on. The horizontal branch does the same from the left edge.
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            // Both anchors share one y, so the size delta there is the item's length itself. The
            // offsets then set the side paddings.
            rect->SetSizeDelta({rect->SizeDelta().x, item});
            rect->SetOffsetMin({_leftPadding, rect->OffsetMin().y});
            rect->SetOffsetMax({-_rightPadding, rect->OffsetMax().y});
        } else {
            rect->SetAnchors({0, 0}, {0, 1});
            rect->SetPivot({0, 0.5f});
            rect->SetSizeDelta({item, rect->SizeDelta().y});
            rect->SetOffsetMin({rect->OffsetMin().x, _bottomPadding});
            rect->SetOffsetMax({rect->OffsetMax().x, -_topPadding});
        }
        _rects.push_back(rect);
        _indices[node.Get()] = i;
        _objectsByIndex[i] = node;
    }
}

void InfiniteScroll::LayOutPool() {
    // Anchored y grows upward, so a vertical list runs into negative values: with top padding 5,
    // items of 100 and spacing 10, the tops lie at -5, -115 and -225.
    float along = IsVertical() ? -_topPadding : _leftPadding;
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        auto& rect = _rects[i];
        glm::vec2 position = rect->AnchoredPosition();
        if (IsVertical()) {
            position.y = along;
            along -= rect->Size().y + static_cast<float>(_itemSpacing);
        } else {
            position.x = along;
            along += rect->Size().x + static_cast<float>(_itemSpacing);
        }
        rect->SetAnchoredPosition(position);
        OnFill.Raise(static_cast<int>(i), rect->NodeRef());
    }
}

// Converts a length in the content's units to world units, measured along y for both list
// directions. At a world scale of 0.5, a spacing of 10 becomes 5.
float InfiniteScroll::WorldLengthOf(float local) const {
    const Node& content = _content->GetNode();
    const glm::vec3 a = content.TransformPoint({0, 0, 0});
    const glm::vec3 b = content.TransformPoint({0, local, 0});
    return std::abs(b.y - a.y);
}

void InfiniteScroll::MeasureWorld() {
    auto viewport = _scroll->Viewport();
    _viewportHeight = ListTop(*viewport) - ListBottom(*viewport);
    _viewportWidth = ListRight(*viewport) - ListLeft(*viewport);
    _contentHeight = ListTop(*_content) - ListBottom(*_content);
    _contentWidth = ListRight(*_content) - ListLeft(*_content);
    // The first view stands for all of them, as CreatePool gives each the same length.
    if (!_rects.empty()) {
        _itemHeight = ListTop(*_rects.front()) - ListBottom(*_rects.front());
        _itemWidth = ListRight(*_rects.front()) - ListLeft(*_rects.front());
    }
    _transformedTopPadding = WorldLengthOf(_topPadding);
    _transformedBottomPadding = WorldLengthOf(_bottomPadding);
    _transformedLeftPadding = WorldLengthOf(_leftPadding);
    _transformedRightPadding = WorldLengthOf(_rightPadding);
    _transformedItemSpacing = WorldLengthOf(static_cast<float>(_itemSpacing));
    _needRecalculateWorldCorners = false;
}

void InfiniteScroll::OnUpdate() {
    if (!_scroll || !_content) return;
    // A position set without the scroll view reporting it (a resized content) counts as a move.
    const glm::vec2 actual = glm::max(_scroll->NormalizedPosition(), glm::vec2(0.0f));
    if (actual != _currentScrollValue) OnScrollChanged(actual);
    // Has to come before the recycling, which compares world corners with these sizes.
    if (_needRecalculateWorldCorners) MeasureWorld();
    if (!_rects.empty()) {
        if (IsVertical())
            RecycleVertical();
        else
            RecycleHorizontal();
    }
    // An OnFill listener called during recycling may rebuild the list and raise the flag again;
    // the move then waits for the next update and its fresh sizes.
    if (_needWaitForIndexMove && !_needRecalculateWorldCorners) {
        _needWaitForIndexMove = false;
        StartMove(_delayedMoveData.index, _delayedMoveData.scrollSpeedMultiplier);
    }
    if (_needIndexMove) AdvanceMove();
}

// The new index is the old one plus or minus the pool size, so no two views ever meet on one
// index: in a pool of 6, the first view shows 0, 6, 12 and so on.
void InfiniteScroll::MoveView(std::size_t poolIndex, int newIndex, float worldShift) {
    auto& rect = _rects[poolIndex];
    Node& node = rect->GetNode();
    // The old entry goes first, while _indices still knows it; otherwise IsVisible would find this
    // view under an item it no longer shows.
    _objectsByIndex.erase(_indices[&node]);
    _indices[&node] = newIndex;
    _objectsByIndex[newIndex] = rect->NodeRef();
    node.SetName(std::to_string(newIndex));
    // Moved through the anchored position, so a later re-layout of the content keeps it there.
    const float scale = WorldLengthOf(1.0f);
    glm::vec2 position = rect->AnchoredPosition();
    // The shift is in world units and the anchored position in local ones: -660 at a scale of 0.5
    // moves the view by -1320.
    position[IsVertical() ? 1 : 0] += scale > 0 ? worldShift / scale : 0;
    rect->SetAnchoredPosition(position);
    OnFill.Raise(newIndex, rect->NodeRef());
}

// Each view moves at most one step per update, so a long jump may take several frames to catch up.
void InfiniteScroll::RecycleVertical() {
    const auto n = static_cast<int>(_rects.size());
    const float margin = (_screenFillCount + RecycleMarginItems) * _itemHeight;
    const float threshold = (_screenFillCount < 1 ? 0.5f : 1.0f) * _itemHeight;
    // The length of the whole pool: 6 views of 100 with spacing 10 make a step of 660, which puts
    // a view right behind the last one.
    const float step = static_cast<float>(n) * (_itemHeight + _transformedItemSpacing);
    auto viewport = _scroll->Viewport();
    const float viewTop = ListTop(*viewport), viewBottom = ListBottom(*viewport);
    const float contentTop = ListTop(*_content), contentBottom = ListBottom(*_content);
    // The vertical position is 1 at the top and 0 at the bottom, so a falling value means moving
    // toward the end.
    const bool towardEnd = _currentScrollValue.y - _previousScrollValue.y < 0;
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        const float top = ListTop(*_rects[i]);
        const int index = _indices[&_rects[i]->GetNode()];
        if (towardEnd) {
            // The top must be over a full item above the viewport, so that the bottom edge has
            // left it too. When less than one item fits, half an item is enough.
            if (top <= viewTop + threshold) continue;
            const float y = top - step;
            // The view stays if it would land too far past the viewport, outside the content or
            // beyond the last item: with 6 views and 20 items, the one showing 15 has no item 21
            // to go to.
            if (y < viewBottom - margin || y <= contentBottom || index + n >= _count) continue;
            MoveView(i, index + n, -step);
        } else {
            if (top >= viewBottom - threshold) continue;
            const float y = top + step;
            // A top level with the content's top is allowed, as item 0 sits there when there is no
            // top padding.
            if (y > viewTop + margin || y > contentTop || index - n < 0) continue;
            MoveView(i, index - n, step);
        }
    }
}

// Mirrors RecycleVertical with left edges: x grows toward the end, so the signs of the steps are
// swapped.
void InfiniteScroll::RecycleHorizontal() {
    const auto n = static_cast<int>(_rects.size());
    const float margin = (_screenFillCount + RecycleMarginItems) * _itemWidth;
    const float threshold = (_screenFillCount < 1 ? 0.5f : 1.0f) * _itemWidth;
    const float step = static_cast<float>(n) * (_itemWidth + _transformedItemSpacing);
    auto viewport = _scroll->Viewport();
    const float viewLeft = ListLeft(*viewport), viewRight = ListRight(*viewport);
    const float contentLeft = ListLeft(*_content), contentRight = ListRight(*_content);
    // The horizontal position runs from 0 at the left to 1 at the right, so here a rising value
    // leads toward the end.
    const bool towardEnd = _currentScrollValue.x - _previousScrollValue.x >= 0;
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        const float left = ListLeft(*_rects[i]);
        const int index = _indices[&_rects[i]->GetNode()];
        if (towardEnd) {
            if (left >= viewLeft - threshold) continue;
            const float x = left + step;
            if (x > viewRight + margin || x >= contentRight || index + n >= _count) continue;
            MoveView(i, index + n, step);
        } else {
            if (left <= viewRight + threshold) continue;
            const float x = left - step;
            if (x < viewLeft - margin || x < contentLeft || index - n < 0) continue;
            MoveView(i, index - n, -step);
        }
    }
}

// Waits for OnUpdate because the world sizes may be out of date right after InitData. Only the
// latest request is kept, and Clear does not drop it.
void InfiniteScroll::MoveTo(int index, float speedMultiplier) {
    _delayedMoveData = {index, speedMultiplier};
    _needWaitForIndexMove = true;
}

void InfiniteScroll::MoveTo(MoveDirection direction, float speedMultiplier) {
    const bool vertical = IsVertical();
    const bool axisTop = direction == MoveDirection::Top || direction == MoveDirection::Bottom;
    if (vertical != axisTop) {
        Core::Debug::LogWarning(vertical ? "Can't move to left or to right because scroll type is vertical"
                                         : "Can't move to top or to bottom because scroll type is horizontal");
        return;
    }
    const bool start = direction == MoveDirection::Top || direction == MoveDirection::Left;
    // For an empty list the end gives -1, which StartMove clamps to 0.
    MoveTo(start ? 0 : _count - 1, speedMultiplier);
}

void InfiniteScroll::StartMove(int index, float speedMultiplier) {
    _realScrollSpeedMultiplier = speedMultiplier >= 0 ? speedMultiplier : _scrollSpeedMultiplier;
    _needIndexMove = true;
    _currentMoveTimer = 0;
    float a = static_cast<float>(std::clamp(index, 0, std::max(0, _count - 1)));
    // The last items cannot reach the start of the viewport: with 20 items and 4 fitting, index 18
    // becomes 16.
    a = std::max(0.0f, std::min(a, static_cast<float>(_count) - _screenFillCount));
    // A list no longer than its viewport cannot scroll: its only position is the start.
    if (IsVertical()) {
        // The target is the item's offset as a share of the scrollable length. For 20 items of 100
        // in a viewport of 400 the span is 1600, so item 4 gives 400 / 1600 = 0.25, and the
        // vertical position is 1 - 0.25 = 0.75.
        const float span = _contentHeight - _viewportHeight;
        const float p = span > 0 ? (_transformedTopPadding + a * _itemHeight + a * _transformedItemSpacing) / span : 0;
        _moveIndexPosition = std::clamp(1 - p, 0.0f, 1.0f);
    } else {
        const float span = _contentWidth - _viewportWidth;
        const float p = span > 0 ? (_transformedLeftPadding + a * _itemWidth + a * _transformedItemSpacing) / span : 0;
        _moveIndexPosition = std::clamp(p, 0.0f, 1.0f);
    }
    _moveStartPosition = AxisPosition();
    _moveIndexDistance = std::abs(_moveStartPosition - _moveIndexPosition);
    // Dragging is off during the move, so the user does not pull against it; EndMove turns it on
    // again.
    SetUserScrolling(false);
}

void InfiniteScroll::AdvanceMove() {
    float t = _currentMoveTimer / _moveIndexDistance;
    // Already at the target, the first step divides 0 by 0; the NaN is turned into a finished
    // move.
    if (std::isnan(t)) t = 1;
    // A straight glide from where the move began, so that it ends when the timer reaches the
    // distance: a speed of 1 crosses the whole list in one second.
    const float next = _moveStartPosition + (_moveIndexPosition - _moveStartPosition) * std::clamp(t, 0.0f, 1.0f);
    SetAxisPosition(std::clamp(next, 0.0f, 1.0f));
    if (t >= 1 || std::abs(AxisPosition() - _moveIndexPosition) < MoveEpsilon) {
        EndMove();
        return;
    }
    // With almost no speed the timer would hardly advance, so it is set to the full distance and
    // the next update lands on the target. Otherwise a distance of 0.5 takes half a second at
    // speed 1 and a quarter at speed 2.
    if (_realScrollSpeedMultiplier < MoveEpsilon)
        _currentMoveTimer = _moveIndexDistance;
    else
        _currentMoveTimer += Stage::Time::Delta() * _realScrollSpeedMultiplier;
}

void InfiniteScroll::EndMove() {
    _needIndexMove = false;
    SetUserScrolling(true);
}

float InfiniteScroll::AxisPosition() const {
    return IsVertical() ? _scroll->VerticalNormalizedPosition() : _scroll->HorizontalNormalizedPosition();
}

void InfiniteScroll::SetAxisPosition(float value) {
    if (IsVertical())
        _scroll->SetVerticalNormalizedPosition(value);
    else
        _scroll->SetHorizontalNormalizedPosition(value);
}

// Touches only the list's own axis; the other one was switched off in OnCreated and stays off.
void InfiniteScroll::SetUserScrolling(bool on) {
    if (IsVertical())
        _scroll->SetVertical(on);
    else
        _scroll->SetHorizontal(on);
}

void InfiniteScroll::Clear() {
    if (_count == 0) return;
    // The move ends with the list; user scrolling comes back with it.
    if (_needIndexMove) EndMove();
    _needRecalculateWorldCorners = true;
    for (auto& rect : _rects)
        if (rect) rect->GetNode().Destroy();
    if (_content) _content->SetSizeDelta({0, 0});
    _rects.clear();
    // The keys are plain node pointers, so they must not outlive the views destroyed above.
    _indices.clear();
    _objectsByIndex.clear();
    _count = 0;
}

// Rebuilds the whole list, so OnFill runs again for the pooled views. The count is saved first
// because Clear resets it to 0.
void InfiniteScroll::AddLastItem() {
    const int count = _count;
    Clear();
    InitData(count + 1);
}

void InfiniteScroll::RemoveLastItem() {
    const int count = _count;
    Clear();
    // Removing the only item leaves the list cleared, without the warning InitData logs for an
    // empty one.
    if (count - 1 > 0) InitData(count - 1);
}

// An index that no view shows at the moment is not visible; otherwise the view's rectangle is
// tested against the viewport.
bool InfiniteScroll::IsVisible(int index) const {
    auto it = _objectsByIndex.find(index);
    if (it == _objectsByIndex.end() || !it->second || !_scroll) return false;
    auto rect = it->second->GetComponent<RectTransform>();
    auto viewport = _scroll->Viewport();
    return rect && viewport && Stage::WorldRectsOverlap(*rect, *viewport);
}

// A new size can change how many items fit, so the pool is built again from the saved count and
// the list returns to its start: 1 for vertical, 0 for horizontal.
void InfiniteScroll::OnRectChanged() {
    if (!_content || !_scroll || _rebuilding) return;
    // Building lays out the canvases, which may tell this rectangle again.
    _rebuilding = true;
    const int count = _count;
    Clear();
    InitData(count);
    if (IsVertical())
        _scroll->SetVerticalNormalizedPosition(1);
    else
        _scroll->SetHorizontalNormalizedPosition(0);
    _rebuilding = false;
}

}  // namespace Quorlin::Game
