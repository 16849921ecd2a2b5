/*
 * Drives one card in a skin picker, from loading its preview to confirming the skin or earning it
 * by watching ads. Either Load stores the skin's id, kind and payment type, and LoadCommon then
 * wires the buttons and locks a non-default card until the preview arrives. SetNormal and
 * SetChosen switch the visible parts, with `_paidType` deciding between confirm bubble and ad
 * frame. Watching enough ads grants the skin, clears `_paidType` and goes on through the same
 * confirm step as the bubble. PrepareForAnimation, AnimateShow and AnimateHide slide the content.
 */
#include "location/decor/skins/SkinPanelItem.h"

#include <fmt/format.h>

#include "base/text/Format.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "location/decor/SceneDecor.h"
#include "player/Player.h"
#include "player/controllers/SkinsForAdsController.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/Progressbar.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(SkinPanelItem);

namespace {

constexpr float kPunch = 0.05f;
constexpr float kPunchDuration = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

Core::Ref<SkinsForAdsController> AdsProgress() {
    auto player = Player::Instance();
    return player ? player->SkinsForAds() : Core::Ref<SkinsForAdsController>();
}

// A bare pointer into the locale the library holds, meant for use at once and not for keeping;
// null while there is no library or locale.
const LocaleLibData* Locale() {
    auto library = LocaleLibrary::Instance();
    return library ? library->Locale().Get() : nullptr;
}

}  // namespace

void SkinPanelItem::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _content, _decorIcon, _loaderIcon, _background, _icoEmpty, _confirmBubble, _confirmBubbleText,
           _adFrameNotChosen, _adFrame, _adFrameFront, _adProgressBar, _adProgressBarText, _adLabel, _adWatchButton,
           _chosenBackground, _normalBackground);
    REQUIRED(fields, _content, _confirmBubble);
}

void SkinPanelItem::Load(Core::Shared<NpcSkinLibItem> skin, const std::string& bodyPartName, Confirm onConfirm,
                         WatchAds watchAds) {
    SkinLibItem = skin;
    if (!skin) return;
    _skinId = skin->id;
    _adSkinType = Save::SkinType::Npc;
    // Empty means no payment is due: the skin is free or already owned.
    _paidType = skin->IsPaid() && !skin->IsOwned() ? std::optional(skin->paidSettings.PaidType()) : std::nullopt;
    LoadCommon(skin->IsDefault(), std::move(onConfirm), std::move(watchAds));
    // A default skin shows the empty icon, so it needs no sprite and is not locked for loading.
    if (skin->IsDefault()) return;
    skin->GetSpriteForPreview(bodyPartName, SceneDecorSpriteType::Preview,
                              Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &SkinPanelItem::OnPreviewLoaded),
                              false);
}

void SkinPanelItem::Load(Core::Shared<Game::DecorSkinLibItem> skin, Core::Ref<SceneDecor> decor, Confirm onConfirm,
                         WatchAds watchAds) {
    DecorSkinLibItem = skin;
    Decor = std::move(decor);
    if (!skin) return;
    DecorVariant = skin->systemId;
    _skinId = skin->id;
    _adSkinType = Save::SkinType::Decor;
    _paidType = skin->IsPaid() && !skin->IsOwned() ? std::optional(skin->paidSettings.PaidType()) : std::nullopt;
    // Has to precede the preview request: it locks the card and shows the loader, and
    // OnPreviewLoaded undoes both.
    LoadCommon(false, std::move(onConfirm), std::move(watchAds));
    auto record = skin->Decor();
    // Without a decor record no sprite is asked for, so the card stays locked with its loader
    // showing.
    if (!record) return;
    record->GetSpriteForPreview(
        DecorVariant, SceneDecorSpriteType::Preview,
        Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &SkinPanelItem::OnPreviewLoaded), false);
}

void SkinPanelItem::LoadCommon(bool isDefault, Confirm onConfirm, WatchAds watchAds) {
    _onConfirmClick = std::move(onConfirm);
    _watchAds = std::move(watchAds);
    if (auto* locale = Locale(); locale && _confirmBubbleText) _confirmBubbleText->SetText(locale->panels.skins.apply);
    if (_decorIcon) _decorIcon->GetNode().SetActive(!isDefault);
    SetShown(_icoEmpty, isDefault);
    _confirmBubble->AddClickListener(this, [this](Core::Ref<BaseButton>) { OnConfirmClick(); });
    if (_adWatchButton) _adWatchButton->AddClickListener(this, [this](Core::Ref<BaseButton>) { OnWatchAds(); });
    // Hidden until AnimateShow turns it on.
    _content->SetActive(false);
    SetNormal();
    if (isDefault) return;
    // Comes after SetNormal, which unlocks the card on a change of state.
    Lock();
    SetShown(_loaderIcon, true);
}

void SkinPanelItem::OnPreviewLoaded(Core::Shared<Stage::Sprite> sprite) {
    if (!sprite) return;  // the loader stays and the card stays locked
    if (_decorIcon) _decorIcon->SetSprite(sprite->Name());
    SetShown(_loaderIcon, false);
    Unlock();
}

void SkinPanelItem::ToggleSelection() {
    if (_state == State::Chosen)
        SetNormal();
    else
        SetChosen();
}

void SkinPanelItem::SetNormal() {
    if (_state == State::Normal) return;
    _state = State::Normal;
    IsSelected = false;
    Unlock();
    SetShown(_normalBackground, true);
    SetShown(_chosenBackground, false);
    ShowConfirmBubble(false);
    SetShown(_adFrame, false);
    SetShown(_adFrameFront, false);
    SetShown(_adWatchButton ? _adWatchButton->NodeRef() : Core::Ref<Stage::Node>(), false);
    // An unchosen ad card still shows its own frame, and ShowAdFrame(false) refreshes the counter
    // along with hiding the chosen parts.
    SetShown(_adFrameNotChosen, _paidType == PaidSettings::EPaidType::Ads);
    if (_paidType == PaidSettings::EPaidType::Ads) ShowAdFrame(false);
}

void SkinPanelItem::SetChosen() {
    if (_state == State::Chosen) return;
    _state = State::Chosen;
    IsSelected = true;
    SetShown(_normalBackground, false);
    SetShown(_chosenBackground, true);
    // No payment due shows the bubble, ads show the frame with the watch button, and another
    // payment type gets only the chosen background.
    if (!_paidType) {
        ShowConfirmBubble(true);
        return;
    }
    ShowConfirmBubble(false);
    if (_paidType == PaidSettings::EPaidType::Ads) {
        SetShown(_adFrameNotChosen, false);
        ShowAdFrame(true);
    }
}

void SkinPanelItem::ShowConfirmBubble(bool shown) {
    SetShown(_confirmBubble->NodeRef(), shown);
    if (shown) {
        _confirmBubble->Unlock();
        // While the bubble is up the card itself is locked, and hiding the bubble unlocks it
        // again.
        Lock();
    } else {
        Unlock();
    }
}

void SkinPanelItem::ShowAdFrame(bool chosen) {
    SetShown(_adFrame, chosen);
    SetShown(_adFrameFront, chosen);
    SetShown(_adWatchButton ? _adWatchButton->NodeRef() : Core::Ref<Stage::Node>(), chosen);
    auto progress = AdsProgress();
    const int required = SkinsForAdsController::GetRequiredAdsCount(_skinId, _adSkinType);
    // Without a player the count falls back to 0, as in "0/3".
    const int current = progress ? progress->GetAdsCounter(_skinId, _adSkinType) : 0;
    ShowAdProgress(current, required);
}

void SkinPanelItem::ShowAdProgress(int current, int required) {
    if (_adProgressBar) {
        _adProgressBar->Load(0.0f, static_cast<float>(required));
        _adProgressBar->UpdateValue(static_cast<float>(current));
    }
    if (_adProgressBarText) _adProgressBarText->SetText(fmt::format("{0}/{1}", current, required));
    if (!_adLabel) return;
    // Nothing is left to watch, so the label is blanked.
    if (current == required) {
        _adLabel->SetText("");
        return;
    }
    auto* locale = Locale();
    std::string text = locale ? locale->panels.skins.adsLeft : std::string();
    const std::string placeholder = "{number}";
    // With 2 of 5 ads watched, "{number}" becomes "3". Only the first placeholder is replaced, and
    // text without one is shown unchanged.
    if (auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), std::to_string(required - current));
    _adLabel->SetText(text);
}

std::string SkinPanelItem::AdProgressText() const { return _adProgressBarText ? _adProgressBarText->GetText() : ""; }

void SkinPanelItem::PrepareForAnimation() {
    _move.Kill();
    // A jump, through the guarded tween so that a card without content names itself.
    Core::DebugTweenShortcutExtensions::DOLocalMoveYDbg(_content, "SkinPanelItem:PrepareForAnimation", CONTENT_HIDDEN_Y,
                                                        0.0f)
        .Complete();
}

void SkinPanelItem::AnimateShow(float duration) {
    _content->SetActive(true);
    // The old move is killed first, so that two tweens do not pull the same y at once.
    _move.Kill();
    _move = Core::DebugTweenShortcutExtensions::DOLocalMoveYDbg(_content, "SkinPanelItem AnimateShow", 0.0f, duration);
}

// The content is moved out but not deactivated.
void SkinPanelItem::AnimateHide(float duration) {
    _move.Kill();
    _move = Core::DebugTweenShortcutExtensions::DOLocalMoveYDbg(_content, "SkinPanelItem AnimateHide", CONTENT_HIDDEN_Y,
                                                                duration);
}

void SkinPanelItem::OnConfirmClick() {
    // The callback is taken out before it runs, so a second click plays the sound and punch
    // without confirming twice.
    auto confirm = std::move(_onConfirmClick);
    _onConfirmClick = {};
    if (confirm) confirm(Core::Ref<SkinPanelItem>(this));
    PlayClickSound();
    // Completing the old punch puts the scale back to rest; starting from a half-done punch would
    // let the card drift in size.
    _punch.Kill(true);
    _punch = _content->DOPunchScale({kPunch, kPunch, kPunch}, kPunchDuration, kPunchVibrato, kPunchElasticity);
}

void SkinPanelItem::OnWatchAds() {
    if (!_watchAds) return;
    // `_watchAds` decides when to run this inner callback, which counts one view.
    _watchAds(Core::Callback<void(Core::Callback<void()>)>(this, [this](Core::Callback<void()> logBuyAds) {
        auto progress = AdsProgress();
        if (!progress) return;
        // Read before OnShowAds, because the display adds this view itself: 2 of 3 becomes min(2 +
        // 1, 3) = 3, shown as "3/3".
        const int current = progress->GetAdsCounter(_skinId, _adSkinType);
        const int required = SkinsForAdsController::GetRequiredAdsCount(_skinId, _adSkinType);
        progress->OnShowAds(_skinId, _adSkinType);
        ShowAdProgress(std::min(current + 1, required), required);
        if (!progress->ShowedEnough(_skinId, _adSkinType)) return;
        Drops drops;
        if (_adSkinType == Save::SkinType::Decor)
            drops.AddDropItemsToDrops({Core::MakeShared<DecorSkinDropItem>(_skinId)});
        else
            drops.AddDropItemsToDrops({Core::MakeShared<WardrobeSkinDropItem>(_skinId)});
        drops.ApplyDrops(false);
        // Cleared once the drop is applied, so a later SetChosen shows the confirm bubble instead
        // of the ad frame.
        _paidType.reset();
        if (logBuyAds) logBuyAds();
        // Finishing the ads counts as the confirmation, so the player need not press the bubble.
        OnConfirmClick();
    }));
}

void SkinPanelItem::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

void SkinPanelItem::OnDestroy() {
    // Both tweens work on `_content` and must not run on after the card is gone.
    _move.Kill();
    _punch.Kill();
    BaseButton::OnDestroy();
}

}  // namespace Quorlin::Game
