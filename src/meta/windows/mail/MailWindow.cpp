/*
 * Shows inbox rows and grants the gift a row carries. A row's Load turns a letter into texts, one
 * visible gift group and the drops to grant, and remembers the icon the gift will fly from.
 * ApplyViralityDrop then checks the limit in the player's save, grants those drops and starts the
 * flight, whose end reports back through OnCompleteApplyDrops. The window picks its layout from
 * whether _inboxItems is empty, and destroys the row nodes when it is cleared.
 */
#include "meta/windows/mail/MailWindow.h"

#include <algorithm>

#include "base/text/Format.h"
#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/records/prompts/FakeMailLibItem.h"
#include "library/rewards/DropItem.h"
#include "monetization/social/PlayerSocial.h"
#include "monetization/social/User.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/OkGiftData.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/PreviewType.h"
#include "shell/hud/effects/UserAvatar.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/PriceGroup.h"

namespace Quorlin::Game {

STAGE_REGISTER(MailInboxItem);
STAGE_REGISTER(MailWindow);

namespace {
constexpr std::string_view kGiftAction = "gift";

// Joins the ids with semicolons and skips null users: "a" with the users b, null and c gives
// "a;b;c".
std::string JoinUids(const std::string& first, const PlayerSocial::Users& others) {
    std::string uids = first;
    for (const auto& user : others)
        if (user) uids += ";" + user->Uid;
    return uids;
}
}  // namespace

// The row -------------------------------------------------------------------------------------

void MailInboxItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _avatar, _friendName, _inboxText, _priceGroup, _boostGroup, _livesGroup, _actionButton,
           _actionButtonImage, _inviteSprite, _requestSprite);
}

void MailInboxItem::OnCreated() {
    if (_actionButton) _actionButton->AddClickListener(this, &MailInboxItem::OnActionButton);
}

void MailInboxItem::OnDestroy() {
    // Takes off the same object and method pair that OnCreated added, so the button keeps no
    // handler to a destroyed row.
    if (_actionButton) _actionButton->RemoveClickListener(this, &MailInboxItem::OnActionButton);
}

void MailInboxItem::SetFriendName(const std::string& name, int maxLength) {
    if (!_friendName) return;
    // Counted in letters, not bytes: a Cyrillic name is never cut inside a letter.
    const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
    _friendName->SetText(
        Core::Utf8::Length(name) > limit ? std::string(Core::Utf8::CutToCodePoints(name, limit)) + "..." : name);
}

// Makes one gift group visible and fills it in. An item with a preview sprite shows that sprite's
// name as its currency along with the amount. Without a preview only the amount is set, and a null
// item shows 0.
void MailInboxItem::ShowGift(const Core::Ref<PriceGroup>& view, const Core::Shared<DropItem>& item) {
    if (!view) return;
    view->GetNode().SetActive(true);
    auto preview = item ? item->GetPreview() : Core::Shared<Stage::Sprite>();
    if (preview)
        view->SetCurrency(preview->Name(), item->value);
    else
        view->SetCurrency(item ? item->value : 0);
}

// Fills the row from a letter and can run again on the same row, since it resets the drops, the
// groups and the flight source before setting them. The letter's action must have a param whose
// first entry has a drop list, otherwise it throws std::invalid_argument. A missing mail record is
// allowed and leaves the text and the button label empty.
void MailInboxItem::Load(const Letter& letter) {
    _letter = letter;
    const auto& mail = letter.Info.FakeMailLib;
    if (_inboxText) _inboxText->SetText(mail ? mail->textBody : std::string());
    SetButtonLabel(_actionButton, mail ? mail->textButton : std::string());

    const auto& action = letter.Info.PlatformLibItem;
    if (!action || action->action.param.empty() || action->action.param.front().dropList.empty())
        throw std::invalid_argument("MailInboxItem: a letter needs a param with a drop list");
    // Only the first drop list of the first param is used, and only the first drop in it is
    // granted. The list itself is kept because ApplyViralityDrop reads its limit.
    _targetDropItem = action->action.param.front().dropList.front();
    _targetDrops = Drops();
    if (!_targetDropItem.drop.empty()) _targetDrops.AddToDrops(_targetDropItem.drop.front());

    // All the groups are hidden first, so a row loaded before with another kind of gift does not
    // show two.
    for (const auto& view : {_priceGroup, _boostGroup, _livesGroup})
        if (view) view->GetNode().SetActive(false);
    _dropSourceTransform = {};
    // The drop's id selects the group, and the matching part of _targetDrops must also be filled.
    // An empty list gives kind 0.
    const int kind = _targetDropItem.drop.empty() ? 0 : _targetDropItem.drop.front().id;
    Core::Ref<PriceGroup> shown;
    if (kind == DropItem::LIVES_DROP && _targetDrops.lives) {
        ShowGift(_livesGroup, _targetDrops.lives);
        shown = _livesGroup;
    } else if (kind == DropItem::BOOST_DROP && !_targetDrops.boosts.empty()) {
        ShowGift(_boostGroup, _targetDrops.boosts.front());
        shown = _boostGroup;
    } else if (kind == DropItem::CURRENCY_DROP && !_targetDrops.money.empty()) {
        ShowGift(_priceGroup, _targetDrops.money.front());
        shown = _priceGroup;
    } else {
        Core::Debug::LogError("Unhandled drop item");
    }
    // The flight starts at the icon of the group just shown. If no group was shown or it has no
    // icon, the source stays empty, HasDropSource is false and OnClick_ActionBtn returns at once.
    if (shown && shown->CurrencyIcon())
        _dropSourceTransform = Core::Ref<Stage::Node>(&shown->CurrencyIcon()->GetNode());

    if (_actionButtonImage)
        _actionButtonImage->SetSprite(letter.ActionType == EPlatformActionType::invite ? _inviteSprite
                                                                                       : _requestSprite);
    SetFriendName(letter.User ? letter.User->FirstName : std::string(), MAX_NAME_LENGTH);
    if (_avatar && letter.User) _avatar->Load(*letter.User, false);
}

// Works out the recipients and the message and writes them to the debug log. It grants nothing,
// which is left to ApplyViralityDrop. A request draws on friends who are in the game and an
// invitation on friends who are not, with the letter's own friend put first in both cases.
void MailInboxItem::OnClick_ActionBtn() {
    if (!_dropSourceTransform) return;
    const auto& action = _letter.Info.PlatformLibItem;
    if (!action || action->action.param.empty()) return;
    const std::string& message = action->action.param.front().message;
    const std::string friendUid = _letter.User ? _letter.User->Uid : std::string();
    if (_letter.ActionType == EPlatformActionType::request) {
        const auto uids = JoinUids(friendUid, PlayerSocial::GetRandomFriendsInGame({friendUid}, true));
        Core::Debug::Log(
            Core::Format("OnClick_ActionBtn FakeMail Api.ShowNotification message={0} uids={1}", message, uids));
    } else if (_letter.ActionType == EPlatformActionType::invite) {
        const auto uids = JoinUids(friendUid, PlayerSocial::GetRandomFriendsNotInGame({friendUid}, true));
        Core::Debug::Log(Core::Format("OnClick_ActionBtn FakeMail Api.ShowInvite message={0} uids={1}", message, uids));
    }
}

void MailInboxItem::ApplyViralityDrop() {
    auto player = Player::Instance();
    const auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    if (!data) return;
    // A save without gift data gets a fresh record here, so the count and the uid list below have
    // somewhere to go.
    if (!data->okGiftData) data->okGiftData = Core::MakeShared<Save::OkGiftData>();
    auto& gifts = *data->okGiftData;
    // Past the limit the method returns before anything changes: no count, no uid, no drops and no
    // analytics event.
    if (_targetDropItem.limit < gifts.currentGiftCount) {
        Core::Debug::Log(
            Core::Format("Can't apple drop, reached limit, _targetDropItem.limit={0}, currentGiftCount={1}",
                         _targetDropItem.limit, gifts.currentGiftCount));
        return;
    }
    // The comparison lets limit + 1 gifts through, as the count is raised after it.
    ++gifts.currentGiftCount;
    const std::string uid = _letter.User ? _letter.User->Uid : std::string();
    // Each friend is listed once, however many gifts come from them, and a letter without a user
    // adds no entry.
    if (!uid.empty() &&
        std::find(gifts.exceptedUids.begin(), gifts.exceptedUids.end(), uid) == gifts.exceptedUids.end())
        gifts.exceptedUids.push_back(uid);
    auto drop = player->Drop();
    // The drops are applied before the flight starts, and the returned transaction number goes to
    // the HUD with them. It is -1 when the player has no drop controller.
    const int transaction = drop ? drop->ApplyAnimatedDrop(_targetDrops) : -1;
    if (auto hud = GameHudDropController::Instance()) {
        // Without an icon to start from, the drops fly from the row's own position.
        const glm::vec3 from = _dropSourceTransform ? _dropSourceTransform->Position() : GetNode().Position();
        hud->ShowHudDrop(_targetDrops, {from}, transaction, GiftDropsPerPart, PreviewType::size67x67,
                         Core::Callback<void()>(this, &MailInboxItem::OnComplete_ApplyDrops), false, GiftFlightTime,
                         true);
    }
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(DropPlaceTag, kGiftAction, EBroadcastChannel::Default, _targetDrops, 0));
}

void MailInboxItem::OnComplete_ApplyDrops() {
    Core::Debug::Log("OnComplete_ApplyDrops mailInbox");
    if (OnCompleteApplyDrops) OnCompleteApplyDrops(Core::Ref<MailInboxItem>(this));
}

// The window ----------------------------------------------------------------------------------

void MailWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _lettersScrollRect, _itemTemplate, _description, _bg, _withMailsHeight, _withoutMailsHeight);
}

// Takes the callback and picks one of two layouts from the rows present at this moment. With rows,
// the background gets the tall height and the list is shown. Without them it gets the short
// height, and a line of text replaces the list.
void MailWindow::Load(Core::Callback<void()> onClose) {
    // A mouse wheel scrolls in big notches: the browser, the Mac desktop and the Windows store.
    using Platform = Core::OperatingSystem::RuntimePlatform;
    const bool wheel = Core::OperatingSystem::IsWebPlayer() ||
                       Core::OperatingSystem::Platform() == Platform::OSXPlayer ||
                       Core::OperatingSystem::Windows::IsWSAPlayer();
    if (wheel && _lettersScrollRect) _lettersScrollRect->SetScrollSensitivity(WebScrollSensitivity);
    if (_lettersScrollRect) _lettersScrollRect->GetNode().SetActive(true);
    _onClose = std::move(onClose);
    SetTitle(Locale().mail.title);
    // Without a bound background the window's own rect is resized instead. Only the height changes
    // and the width is kept.
    auto bg = _bg ? _bg : GetNode().GetComponent<Stage::RectTransform>();
    const bool empty = _inboxItems.empty();
    if (bg) bg->SetSizeDelta({bg->SizeDelta().x, empty ? _withoutMailsHeight : _withMailsHeight});
    if (_description) {
        _description->GetNode().SetActive(empty);
        if (empty) _description->SetText(Locale().mail.noLettersDescription);
    }
    if (empty && _lettersScrollRect) _lettersScrollRect->GetNode().SetActive(false);
}

void MailWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void MailWindow::RemoveItem(const Core::Ref<MailInboxItem>& item) {
    // Rows are matched by the object they point to. An unknown row changes nothing, and a known
    // one has its node destroyed before its entry is erased.
    auto found = std::find_if(_inboxItems.begin(), _inboxItems.end(),
                              [&](const Core::Ref<MailInboxItem>& row) { return row.Get() == item.Get(); });
    if (found == _inboxItems.end()) return;
    if (*found) (*found)->GetNode().Destroy();
    _inboxItems.erase(found);
}

void MailWindow::OnCompleteHiding() {
    // The callback is taken out of the field before it is called, so hiding again does not repeat
    // it.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

void MailWindow::ClearOnDestroy(bool restart) {
    // The rows are destroyed and the list emptied before the base class clears the window, so no
    // entry is left pointing at a destroyed row.
    for (auto& row : _inboxItems)
        if (row) row->GetNode().Destroy();
    _inboxItems.clear();
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
