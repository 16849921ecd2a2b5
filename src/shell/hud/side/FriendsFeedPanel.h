#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/tween/Tween.h"
#include "ui/panels/PanelAnimator.h"

namespace Quorlin::Stage {
class ScrollRect;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class FriendItem;
class PlatformActionLibItem;

/// A ribbon of the player's social-network friends beside the left side column, each with an
/// invite or request and a daily gift. It folds out over the column, which moves aside. No part
/// of the phone game creates it or loads friends into it: the social platform that would is not
/// there.
class FriendsFeedPanel : public Panel, public Stage::PointerDownHandler, public Stage::PointerUpHandler {
    STAGE_COMPONENT(FriendsFeedPanel)

public:
    enum class DisplayState { Expanded = 0, Collapsed = 1 };

    /// The panel animator, for the friends feed only.
    class FriendsFeedPanelAnimator;

    static constexpr int FRIEND_ITEMS_COUNT = 5;
    static constexpr int FRIEND_DISPLAY_CONST_COUNT = 3;
    static constexpr float SlideDuration = 0.3f;
    static constexpr float ColumnInset = 620;
    static constexpr int GiftsPerIcon = 100;
    static constexpr float GiftFlightDuration = 0.5f;

    FriendsFeedPanel();

    DisplayState CurrentDisplayState() const { return _currentDisplayState; }
    bool IsUserInteracted() const { return _isUserInteracted; }
    const std::vector<Core::Ref<FriendItem>>& FriendItems() const { return _friendItems; }

    void Expand();
    void Collapse();
    /// The friends are known: the list takes the place of the loader and scrolls without end.
    void PrepareEndlessScroll();
    /// A friend's gift, thanked once a day within the daily limit: credited and flown to the HUD.
    bool TakeGift(FriendItem& item);

    void OnPointerDown(Stage::PointerEventData& event) override;
    void OnPointerUp(Stage::PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformDispose() override;

private:
    void ResetGiftsIfNewDay();
    void MakeFriendItems();
    /// The scroll list's content, which holds the rows.
    Core::Ref<Stage::RectTransform> ListContent() const;
    void OnToggleClick(Core::Ref<BaseButton> button);
    void OnScroll(glm::vec2 position);
    /// The left side column's layout inset while the ribbon folds out.
    void SetColumnInset(float inset, bool onlyWhileAbove);
    void LockCamera(bool lock);

    Core::Ref<Stage::ScrollRect> _friendsScrollRect;
    Core::Ref<Stage::RectTransform> _mainContent;
    Core::Ref<Stage::Node> _contentTopPos;
    Core::Ref<BaseButton> _addFriendButton;
    Core::Ref<Stage::Text> _addFriendLabel;
    Core::Ref<BaseButton> _hideRibbonButton;
    Core::Ref<Stage::Node> _hideRibbonArrow;
    Core::Ref<Stage::Node> _loaderIco;
    Core::Ref<FriendItem> _friendItemTemplate;
    Core::Ref<Stage::Node> _collapsBtnPosition;
    Core::Ref<Stage::Node> _expandBtnPosition;
    float _contentSlideHeight = 0;

    std::vector<Core::Ref<FriendItem>> _friendItems;
    Core::Shared<PlatformActionLibItem> _action;
    DisplayState _currentDisplayState = DisplayState::Collapsed;
    bool _isUserInteracted = false;
    bool _endlessScrollPrepared = false;
    bool _cameraLocked = false;
    int _currentLastItemIndex = FRIEND_DISPLAY_CONST_COUNT;
    float _rowHeight = 0;
    float _recycleMargin = 0;
    float _columnInset = 0;
    Stage::Sequence _slide;
};

class FriendsFeedPanel::FriendsFeedPanelAnimator : public Panel::PanelAnimator {
public:
    void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel, Core::Ref<Stage::CanvasGroup> canvasGroup) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;

private:
    bool _ownerIsFeed = false;
};

}  // namespace Quorlin::Game
