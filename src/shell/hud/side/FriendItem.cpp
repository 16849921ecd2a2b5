/*
 * Fills one row of the friends list and answers its button. Init stores the viewport, the action
 * and the gift permission, then loads the empty state; Load later swaps in a friend. Avatars are
 * loaded lazily, when the row overlaps the viewport, so the owning list calls UpdateAvatar as it
 * scrolls. A tap composes a message and recipient list and logs them.
 */
#include "shell/hud/side/FriendItem.h"

#include <fmt/format.h>

#include "framework/Debug.h"
#include "library/core/LocaleLibrary.h"
#include "monetization/social/FriendGifts.h"
#include "monetization/social/PlayerSocial.h"
#include "monetization/social/User.h"
#include "shell/hud/effects/UserAvatar.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(FriendItem);

namespace {

// Falls back to an empty string when there is no action or it has no parameters.
std::string ActionMessage(const PlatformActionLibItem* action) {
    return action && !action->action.param.empty() ? action->action.param.front().message : std::string();
}

}  // namespace

void FriendItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _avatar, _addFriendPlaceholder, _actionBtn);
    FIELDS(fields, _gift, _addFriendLabel, _friendName);
}

void FriendItem::Init(Core::Ref<Stage::RectTransform> viewport, Core::Shared<PlatformActionLibItem> action,
                      bool giftsAllowed) {
    _viewport = std::move(viewport);
    _action = std::move(action);
    _giftsAllowed = giftsAllowed;
    auto locale = LocaleLibrary::Instance();
    if (_addFriendLabel && locale && locale->Locale())
        _addFriendLabel->SetText(locale->Locale()->panels.friendsFeedPanel.addFriend);
    if (_actionBtn) {
        _actionBtn->RemoveClickListener(this, &FriendItem::OnActionClick);
        _actionBtn->AddClickListener(this, &FriendItem::OnActionClick);
    }
    // Starts as the add-friend place, with no user.
    Load({}, EPlatformActionType::invite);
}

void FriendItem::OnDestroy() {
    if (_actionBtn) _actionBtn->RemoveClickListener(this, &FriendItem::OnActionClick);
}

void FriendItem::Load(Core::Shared<User> user, EPlatformActionType actionType) {
    _user = std::move(user);
    _actionType = actionType;
    const bool empty = !_user;
    if (_addFriendPlaceholder) _addFriendPlaceholder->SetActive(empty);
    if (_avatar) _avatar->GetNode().SetActive(!empty);
    if (_friendName) {
        _friendName->GetNode().SetActive(!empty);
        _friendName->SetText(empty ? std::string() : _user->FirstName);
    }
    // The emptiness test comes first, so an empty row does not consult the gift record.
    if (_gift) _gift->SetActive(!empty && GiftAvailable());
    UpdateAvatar(false);
}

void FriendItem::UpdateAvatar(bool force) {
    // Nothing to do for an empty row, or once the avatar is loaded.
    if (!_user || !_avatar || _avatar->AvatarLoaded()) return;
    if (force || InsideViewport()) _avatar->Load(*_user);
}

bool FriendItem::InsideViewport() const {
    auto rect = GetNode().GetComponent<Stage::RectTransform>();
    // Without a rectangle or viewport to compare, the row counts as visible, so its avatar still
    // loads.
    if (!rect || !_viewport) return true;
    const auto item = rect->WorldCorners();
    const auto view = _viewport->WorldCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    return item[1].y >= view[0].y && item[0].y <= view[1].y;
}

bool FriendItem::GiftAvailable() const {
    // An invite row has no gift, whatever the record says.
    if (_actionType != EPlatformActionType::request || !_giftsAllowed) return false;
    return FriendGifts::MarkShown(FriendGifts::Record(), _action.Get());
}

bool FriendItem::GiftShown() const { return _gift && _gift->ActiveSelf(); }

void FriendItem::HideGift() {
    if (_gift) _gift->SetActive(false);
}

void FriendItem::OnActionClick(Core::Ref<BaseButton> /*button*/) {
    // One more friend goes with the item's own: players for a request, the others for an invite.
    const bool request = _actionType == EPlatformActionType::request;
    std::vector<std::string> except;
    // The row's own friend is excluded from the picks, so the same id is not listed twice.
    if (_user) except.push_back(_user->Uid);
    auto picks = request ? PlayerSocial::GetRandomFriendsInGame(except, false)
                         : PlayerSocial::GetRandomFriendsNotInGame(except, false);
    std::string uids = _user ? _user->Uid : std::string();
    // The comma is added only after an own id: friend 7 and pick 9 give "7,9", an empty row gives
    // "9".
    if (!picks.empty() && picks.front()) uids += (uids.empty() ? "" : ",") + picks.front()->Uid;
    auto locale = LocaleLibrary::Instance();
    const auto* texts = locale && locale->Locale() ? &locale->Locale()->panels.friendsFeedPanel : nullptr;
    // Locale texts win; the action's own message is used when no locale is loaded.
    const std::string message = texts ? (request ? texts->okGift : texts->okInvite) : ActionMessage(_action.Get());
    _lastActionLog =
        request ? fmt::format("OnClick_ActionBtn FriendItem Api.ShowNotification message={0} uids={1}", message, uids)
                : fmt::format("OnClick_ActionBtn FriendItem Api.ShowInvite message={0} uids={1}", message, uids);
    Core::Debug::Log(_lastActionLog);
}

}  // namespace Quorlin::Game
