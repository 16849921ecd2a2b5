/*
 * Runs a ribbon of friend rows that folds out beside the left side column. Init clones the rows
 * from a template; PrepareEndlessScroll later lays them out and enables recycling, which lets a
 * few rows stand for a long list. Expand and Collapse share one slide sequence and one column
 * inset, so either can interrupt the other. TakeGift credits a friend's gift and flies it to the
 * HUD. Dispose undoes what reaches outside the panel: the column inset and the camera lock.
 */
#include "shell/hud/side/FriendsFeedPanel.h"

#include <algorithm>

#include "framework/Debug.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "library/records/prompts/PlatformActionLibrary.h"
#include "library/rewards/Drops.h"
#include "location/screen/CameraController.h"
#include "monetization/social/FriendGifts.h"
#include "monetization/social/User.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/PreviewType.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/side/FriendItem.h"
#include "shell/hud/side/MainSidePanel.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(FriendsFeedPanel);

namespace {

/// Where a node of the ribbon sits in its parent: its anchored position when the canvas places it.
glm::vec2 PlaceOf(const Core::Ref<Stage::Node>& node) {
    // A missing node counts as the origin.
    if (!node) return {};
    if (auto rect = node->GetComponent<Stage::RectTransform>()) return rect->AnchoredPosition();
    return {node->LocalPosition().x, node->LocalPosition().y};
}

// The node must exist, as it is used without a test. A canvas node moves by its anchored position;
// a plain node moves in local space and keeps its z.
Stage::Tween MoveTo(const Core::Ref<Stage::Node>& node, glm::vec2 place, float duration) {
    if (auto rect = node->GetComponent<Stage::RectTransform>()) return rect->DOAnchorPos(place, duration);
    return node->DOLocalMove({place.x, place.y, node->LocalPosition().z}, duration);
}

// Gives 0 while there is no ping controller.
std::uint64_t ServerMilliseconds() {
    auto ping = PingController::Instance();
    return ping ? ping->ApproximateServerTimeMs() : 0;
}

}  // namespace

FriendsFeedPanel::FriendsFeedPanel() : Panel(Core::MakeShared<FriendsFeedPanelAnimator>()) {}

void FriendsFeedPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _friendsScrollRect, _mainContent, _friendItemTemplate, _hideRibbonButton, _hideRibbonArrow);
    FIELDS(fields, _contentTopPos, _addFriendButton, _addFriendLabel, _loaderIco, _collapsBtnPosition,
           _expandBtnPosition, _contentSlideHeight);
}

void FriendsFeedPanel::PerformInit() {
    Panel::PerformInit();
    // The action is fetched before the rows are made, because each row is handed it in Init.
    if (auto library = PlatformActionLibrary::Instance())
        _action = library->GetItem(PlatformActionLibItem::FRIENDS_GIFT_ACTION_ID);
    ResetGiftsIfNewDay();
    MakeFriendItems();
    if (_friendsScrollRect) _friendsScrollRect->OnValueChanged.Add(this, &FriendsFeedPanel::OnScroll);
    if (_hideRibbonButton) _hideRibbonButton->AddClickListener(this, &FriendsFeedPanel::OnToggleClick);
    // Stays locked until PrepareEndlessScroll unlocks it.
    if (_addFriendButton) _addFriendButton->Lock();
    auto locale = LocaleLibrary::Instance();
    if (_addFriendLabel && locale && locale->Locale())
        _addFriendLabel->SetText(locale->Locale()->panels.friendsFeedPanel.addFriend);
}

void FriendsFeedPanel::ResetGiftsIfNewDay() {
    if (auto* record = FriendGifts::Record()) FriendGifts::ResetIfNewDay(*record, ServerMilliseconds());
}

Core::Ref<Stage::RectTransform> FriendsFeedPanel::ListContent() const {
    return _friendsScrollRect ? _friendsScrollRect->Content() : Core::Ref<Stage::RectTransform>();
}

void FriendsFeedPanel::MakeFriendItems() {
    auto rows = ListContent();
    if (!_friendItemTemplate || !rows) return;
    auto viewport = _friendsScrollRect->Viewport();
    // The template is switched off and stays in the scene as a model; each copy is switched on by
    // itself.
    _friendItemTemplate->GetNode().SetActive(false);
    for (int i = 0; i < FRIEND_ITEMS_COUNT; ++i) {
        auto copy = _friendItemTemplate->GetNode().Clone(rows->NodeRef());
        copy->SetName("FriendItem" + std::to_string(i + 1));
        copy->SetActive(true);
        auto item = copy->GetComponent<FriendItem>();
        // Every row gets the same viewport and action. Init leaves it empty until a friend is
        // loaded into it.
        item->Init(viewport, _action, true);
        _friendItems.push_back(item);
    }
}

void FriendsFeedPanel::PerformDispose() {
    // The slide goes first: its tween writes the column inset and could otherwise overwrite the
    // reset below.
    _slide.Kill();
    // Returns at once when no lock is held, so this is fine after a normal pointer up.
    LockCamera(false);
    // Puts the column back at inset 0 whatever the ribbon's state was.
    SetColumnInset(0, false);
    if (_friendsScrollRect) _friendsScrollRect->OnValueChanged.Remove(this, &FriendsFeedPanel::OnScroll);
    if (_hideRibbonButton) _hideRibbonButton->RemoveClickListener(this, &FriendsFeedPanel::OnToggleClick);
    Panel::PerformDispose();
}

// ---- Folding out and in ----

void FriendsFeedPanel::OnToggleClick(Core::Ref<BaseButton> /*button*/) {
    // Set only by the button, so a ribbon unfolded by a direct call to Expand does not count as
    // touched by the user.
    _isUserInteracted = true;
    if (_currentDisplayState == DisplayState::Expanded)
        Collapse();
    else
        Expand();
}

void FriendsFeedPanel::Expand() {
    _currentDisplayState = DisplayState::Expanded;
    // A hidden panel, or one on its way out, has to be shown again or the slide would run unseen.
    if (State() == PanelState::Hided || State() == PanelState::Hiding) Show();
    // A toggle in mid-slide drops the running sequence, so that two of them do not pull the same
    // nodes apart.
    _slide.Kill();
    _slide = Stage::Sequence(this);
    if (_mainContent && _contentTopPos)
        _slide.Join(_mainContent->DOAnchorPosX(PlaceOf(_contentTopPos).x, SlideDuration));
    // The tween reads the present inset as its start. If a collapse was cut short at 200, the
    // column goes on from 200 to 620 without a jump.
    _slide.Join(Stage::Tween::To(
        this, [this] { return _columnInset; }, [this](float inset) { SetColumnInset(inset, false); }, ColumnInset,
        SlideDuration));
    if (_hideRibbonArrow) {
        _slide.Join(_hideRibbonArrow->DOLocalRotate({0, 0, -180}, SlideDuration));
        if (_collapsBtnPosition) _slide.Join(MoveTo(_hideRibbonArrow, PlaceOf(_collapsBtnPosition), SlideDuration));
    }
}

void FriendsFeedPanel::Collapse() {
    _currentDisplayState = DisplayState::Collapsed;
    _slide.Kill();
    _slide = Stage::Sequence(this);
    // The folded place of the content is x 0; Expand takes the other end from a marker node.
    if (_mainContent) _slide.Join(_mainContent->DOAnchorPosX(0, SlideDuration));
    // The column moves back only while it is out at least as far as the ribbon's number.
    float running = ColumnInset;
    // The count always starts at 620, whatever the column's inset is. If the fold-out was stopped
    // at 300, the values from 620 down to just above 300 are skipped by SetColumnInset, and the
    // column starts moving once the count reaches 300.
    _slide.Join(Stage::Tween::To(
        this, [running] { return running; }, [this](float inset) { SetColumnInset(inset, true); }, 0, SlideDuration));
    if (_hideRibbonArrow) {
        _slide.Join(_hideRibbonArrow->DOLocalRotate({0, 0, 0}, SlideDuration));
        if (_expandBtnPosition) _slide.Join(MoveTo(_hideRibbonArrow, PlaceOf(_expandBtnPosition), SlideDuration));
    }
}

// Writes the inset into the column's layout padding. With onlyWhileAbove, a value greater than the
// present inset is ignored, so the column can only move back, never further out.
void FriendsFeedPanel::SetColumnInset(float inset, bool onlyWhileAbove) {
    auto hud = GameUIController::Instance();
    auto column = hud ? hud->GetMainLeftSidePanel() : Core::Ref<MainLeftSidePanel>();
    auto layout = column ? column->LayoutGroup() : Core::Ref<Stage::LayoutGroup>();
    if (onlyWhileAbove && _columnInset < inset) return;
    // Recorded even when no column is found, so later slides still start from the right number.
    _columnInset = inset;
    if (!layout) return;
    auto padding = layout->Padding();
    padding.x = inset;
    layout->SetPadding(padding);
    // The new padding shows in the children's places only after the layout is rebuilt.
    Stage::LayoutRebuilder::ForceRebuild(layout->GetNode());
}

// ---- The camera while a finger is on the ribbon ----

void FriendsFeedPanel::OnPointerDown(Stage::PointerEventData& /*event*/) { LockCamera(true); }

void FriendsFeedPanel::OnPointerUp(Stage::PointerEventData& /*event*/) { LockCamera(false); }

void FriendsFeedPanel::LockCamera(bool lock) {
    // Repeated calls with the same value stop here, so two pointer downs add one lock, and one
    // pointer up releases it.
    if (lock == _cameraLocked) return;
    auto camera = CameraController::Instance();
    _cameraLocked = lock;
    if (!camera) return;
    if (lock)
        camera->AddInteractionLock(this);
    else
        camera->RemoveInteractionLock(this);
}

// ---- The endless list ----

void FriendsFeedPanel::PrepareEndlessScroll() {
    auto rows = ListContent();
    // Runs once, and needs at least two rows. An early return leaves the flag unset, so a later
    // call can still prepare the list.
    if (_endlessScrollPrepared || _friendItems.size() < 2 || !rows) return;
    _endlessScrollPrepared = true;
    if (_loaderIco) _loaderIco->SetActive(false);
    if (_friendsScrollRect) _friendsScrollRect->GetNode().SetActive(true);
    if (_addFriendButton) _addFriendButton->Unlock();
    // The rows stand one under the other, as the list's layout would place them.
    auto layout = rows->GetNode().GetComponent<Stage::VerticalLayoutGroup>();
    auto first = _friendItems[0]->GetNode().GetComponent<Stage::RectTransform>();
    const float spacing = layout ? layout->Spacing() : 0;
    // The step from one row's top to the next: a row 100 high with spacing 10 gives 110, and five
    // rows stand at 0, -110, -220, -330 and -440.
    _rowHeight = (first ? first->SizeDelta().y : 0) + spacing;
    for (std::size_t i = 0; i < _friendItems.size(); ++i)
        if (auto rect = _friendItems[i]->GetNode().GetComponent<Stage::RectTransform>()) {
            // Anchor and pivot at the top centre make y the row's top edge, measured down from the
            // top of the content. OnScroll relies on this.
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetAnchoredPosition({0, -_rowHeight * static_cast<float>(i)});
        }
    // Half the height of all rows. With five rows of 110 it is 275, the distance a row may pass
    // the list's edge before it is moved.
    _recycleMargin = _rowHeight * static_cast<float>(_friendItems.size()) / 2;
    // From here on the list places its rows itself.
    if (layout) layout->SetEnabled(false);
}

void FriendsFeedPanel::OnScroll(glm::vec2 /*position*/) {
    auto rows = ListContent();
    // Until the list is prepared the layout still owns the rows, so they must not be moved here.
    if (!_endlessScrollPrepared || !rows) return;
    auto at = rows->AnchoredPosition();
    // Keeps the content between its top and the bound slide height, which must not be negative. At
    // the default of 0 the list cannot leave the top.
    at.y = std::clamp(at.y, 0.0f, _contentSlideHeight);
    rows->SetAnchoredPosition(at);
    // Moving a row by the whole span puts it one step beyond the row at the other end, so the
    // spacing stays even.
    const float span = _rowHeight * static_cast<float>(_friendItems.size());
    for (const auto& item : _friendItems) {
        auto rect = item->GetNode().GetComponent<Stage::RectTransform>();
        if (!rect) continue;
        auto place = rect->AnchoredPosition();
        const float shown = place.y + at.y;  // the row's top, 0 at the top of the list
        // With five rows of 110 the span is 550, and a row may stay between -715 and 275. That
        // range is wider than the span, so a moved row does not bounce straight back: scrolled to
        // 280, the first row stands at 280, moves to -550 and now shows at -270.
        if (shown < -(span - _rowHeight) - _recycleMargin) {
            // Far below the list: it comes round to the top.
            place.y += span;
            rect->SetAnchoredPosition(place);
            // Sibling order follows the order on screen.
            item->GetNode().SetAsFirstSibling();
        } else if (shown > _recycleMargin) {
            // Far above: round to the bottom.
            place.y -= span;
            rect->SetAnchoredPosition(place);
            item->GetNode().SetAsLastSibling();
        }
        // Comes after the move, so the viewport test sees the row's new place.
        item->UpdateAvatar(false);
    }
}

// ---- Gifts ----

bool FriendsFeedPanel::TakeGift(FriendItem& item) {
    auto* record = FriendGifts::Record();
    const auto& user = item.Friend();
    // The record decides whether the gift may be taken. Without a record, a loaded friend or its
    // consent, nothing is credited and the call returns false.
    const auto taken = record && user ? FriendGifts::Take(*record, _action.Get(), user->Uid) : std::nullopt;
    if (!taken) return false;
    const Drops& gift = *taken;
    auto player = Player::Instance();
    // The drop is applied before the flight starts, because the flight needs its transaction
    // number; -1 stands for no player or drop controller.
    const std::int32_t transaction = player && player->Drop() ? player->Drop()->ApplyAnimatedDrop(gift) : -1;
    GameAnalyticsController::LogEvent(DropChangedMetaData("friend_panel", "gift", EBroadcastChannel::Default, gift, 0));
    // The row may be gone by the time the gift lands, so the callback holds a Ref and tests it
    // before hiding the mark.
    Core::Ref<FriendItem> watched(&item);
    auto landed = Core::Callback<void()>(this, [watched] {
        Core::Debug::Log("OnComplete_ApplyDrops friendItem");
        if (watched) watched->HideGift();
    });
    // Without a flight controller the landing step runs at once, so the row's gift mark is cleared
    // either way.
    if (auto flights = GameHudDropController::Instance())
        flights->ShowHudDrop(gift, {item.GetNode().Position()}, transaction, GiftsPerIcon, PreviewType::size67x67,
                             landed, true, GiftFlightDuration, true);
    else
        landed();
    return true;
}

// ---- The animator ----

void FriendsFeedPanel::FriendsFeedPanelAnimator::InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel,
                                                                      Core::Ref<Stage::CanvasGroup> canvasGroup) {
    // This must run before any show or hide: the flag starts false, and until a feed panel is
    // accepted as owner both animations return without doing anything.
    _ownerIsFeed = dynamic_cast<FriendsFeedPanel*>(ownerPanel.Get()) != nullptr;
    if (!_ownerIsFeed) {
        Core::Debug::LogError("Can't cast ownerPanel for FriendsFeedPanel object");
        return;
    }
    PanelAnimator::InitAndSetHidedState(std::move(ownerPanel), std::move(canvasGroup));
}

void FriendsFeedPanel::FriendsFeedPanelAnimator::AnimateShow(Core::Callback<void()> onDone) {
    if (!_ownerIsFeed) return;
    PanelAnimator::AnimateShow(std::move(onDone));
}

void FriendsFeedPanel::FriendsFeedPanelAnimator::AnimateHide(Core::Callback<void()> onDone) {
    if (!_ownerIsFeed) return;
    PanelAnimator::AnimateHide(std::move(onDone));
}

}  // namespace Quorlin::Game
