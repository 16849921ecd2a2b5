/*
 * Fills one cell of the scrollable daily-bonus window: a state sets its size, tint and marks, and
 * a drop sets its picture, name and boosts. The template's look is kept once, and both setters
 * start from it, so a reused cell carries nothing over. SetDrop belongs before SetState, because
 * its reset hides the check, shows the name and restores the footer that the Passed state has
 * changed. SetTime and EnableTutorialElement come after SetState, which hides what they show.
 * Decor pictures arrive through callbacks, matched to the current drop by a request number. The
 * cell stays transparent until PlayAnimation fades it in.
 */
#include "events/timed/ui/daily/UiDailyBonusItemScrollable.h"

#include <algorithm>
#include <string>

#include "events/timed/ui/daily/BaseDropItem.h"
#include "events/timed/ui/daily/DailyBonusContent.h"
#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiDailyBonusItemScrollable);

namespace {

// Switches a whole node: a Node reference is toggled itself, any other component through the node
// that owns it. Unbound references are skipped, so a template may leave parts out.
template <class T>
void Show(const Core::Ref<T>& target, bool shown) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Stage::Node>)
        target->SetActive(shown);
    else
        target->GetNode().SetActive(shown);
}

// Switches the image component and leaves its node alone. This is a second switch beside Show: a
// picture needs both its node active and its component enabled to be drawn.
void Enable(const Core::Ref<Stage::Image>& image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

Core::Ref<Stage::RectTransform> RectOf(const Stage::Node& node) { return node.GetComponent<Stage::RectTransform>(); }

}  // namespace

void UiDailyBonusItemScrollable::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _canvasGroup, _presentImg, _currencyCount, _hardText, _cardImg, _npcSkinImage, _boostItems,
           _checkIcoGO, _particles, _uppedDayBg, _upperDayPassedColor, _nextBonusTime, _footer, _decorColor);
    FIELDS(fields, _skinColor, _checkColor, _itemNameText, _dayText, _rightArrow, _scaleCoeff, _tutorialElement,
           _currentDayShine, _currentDayInsideParticles);
}

// The look is kept here, before a state or a drop can change it. Alpha zero then hides the cell
// until PlayAnimation.
void UiDailyBonusItemScrollable::OnCreated() {
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    RememberLook();
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

// Stops the tweens that target this cell's parts, so that none goes on driving them after the cell
// is gone.
void UiDailyBonusItemScrollable::OnDestroy() {
    if (_canvasGroup) Stage::Tweens::KillTarget(*_canvasGroup);
    if (_presentImg) Stage::Tweens::KillTarget(_presentImg->GetNode());
}

glm::vec2 UiDailyBonusItemScrollable::Size() const {
    auto rect = RectOf(GetNode());
    return rect ? rect->SizeDelta() : glm::vec2(0.0f);
}

// Runs its body once per cell. A second run would take an already enlarged or recoloured cell for
// the template, hence the flag is set first and the resets can call this freely.
void UiDailyBonusItemScrollable::RememberLook() {
    if (_lookKept) return;
    _lookKept = true;
    _size = Size();
    if (_uppedDayBg) _dayBgColor = _uppedDayBg->Color();
    if (_footer) _footerColor = _footer->Color();
    // Both lists get an entry even for an empty boost reference, which keeps their indexes equal
    // to those of _boostItems for ResetReward.
    for (const auto& item : _boostItems) {
        auto rect = item ? item->RectTransform() : Core::Ref<Stage::RectTransform>();
        _boostSizes.push_back(rect ? rect->SizeDelta() : glm::vec2(0.0f));
        _boostShown.push_back(item && item->GetNode().ActiveSelf());
    }
    // The first boost cell of the second half stands for the second row: with 4 cells half is 2,
    // and the parent of cell 2 is that row. The bound check covers an empty list, where half is 0.
    const auto half = _boostItems.size() / 2;
    if (half < _boostItems.size() && _boostItems[half]) {
        auto row = _boostItems[half]->GetNode().Parent();
        _secondRowShown = row && row->ActiveSelf();
    }
}

// Undoes what a state sets, except the footer colour and the item name. Those belong to
// ResetReward, so a decor tint from SetDrop survives SetState; equally, a cell leaving Passed
// needs a new SetDrop to get them back.
void UiDailyBonusItemScrollable::ResetLook() {
    // Each visit sets every cell again: it starts from the template's look, so a cell that was
    // today on an earlier visit neither keeps its glow nor grows a second time.
    RememberLook();
    if (auto rect = RectOf(GetNode())) rect->SetSizeDelta(_size);
    if (_uppedDayBg) _uppedDayBg->SetColor(_dayBgColor);
    // The dummy reward has a check of its own, which must outlive the state reset, so the drop's
    // choice is restored here instead of plain false.
    Show(_checkIcoGO, _dropShowsCheck);
    Show(_currentDayShine, false);
    Show(_tutorialElement, false);
    Show(_hardText, true);
    if (_nextBonusTime) {
        // The component is enabled again because Closed disables it; the node stays hidden until
        // SetTime.
        _nextBonusTime->SetEnabled(true);
        Show(_nextBonusTime, false);
    }
    if (_rightArrow) _rightArrow->SetEnabled(true);
    for (const auto& particle : _particles) Show(particle, false);
}

// Undoes what a reward sets, using the kept sizes and visibility. It also raises the request
// number, which makes pending decor callbacks stale.
void UiDailyBonusItemScrollable::ResetReward() {
    RememberLook();
    _dropShowsCheck = false;
    Show(_checkIcoGO, false);
    Show(_itemNameText, true);
    if (_footer) _footer->SetColor(_footerColor);
    for (std::size_t i = 0; i < _boostItems.size(); ++i) {
        if (!_boostItems[i]) continue;
        _boostItems[i]->GetNode().SetActive(_boostShown[i]);
        if (auto rect = _boostItems[i]->RectTransform()) rect->SetSizeDelta(_boostSizes[i]);
    }
    const auto half = _boostItems.size() / 2;
    if (half < _boostItems.size() && _boostItems[half])
        if (auto row = _boostItems[half]->GetNode().Parent()) row->SetActive(_secondRowShown);
    if (_currencyCount) _currencyCount->SetText("");
    for (const auto& particle : _currentDayInsideParticles) Show(particle, false);
    ++_decorRequest;  // a decor picture still on its way belongs to the earlier visit
}

// Picture components are enabled again here because DisableImageAndParticles turns them off. Which
// picture's node is active remains the drop's choice.
void UiDailyBonusItemScrollable::SetState(EState state) {
    ResetLook();
    _eState = state;
    Enable(_presentImg, true);
    Enable(_cardImg, true);
    switch (state) {
        case EState::Passed:
            Show(_checkIcoGO, true);
            if (_uppedDayBg) _uppedDayBg->SetColor(_upperDayPassedColor);
            // Replaces any decor tint that SetDrop gave the footer.
            if (_footer) _footer->SetColor(_checkColor);
            Show(_itemNameText, false);
            break;
        case EState::Current:
            // Scales the kept size, not the present one: with a factor of 1.2 a width of 100
            // becomes 120 on each call, never 144.
            if (auto rect = RectOf(GetNode())) rect->SetSizeDelta(_size * _scaleCoeff);
            Show(_currentDayShine, true);
            break;
        case EState::Next:
            Show(_hardText, false);
            break;
        case EState::Closed:
            // With the component off, a later SetTime activates the node but the countdown is
            // still not drawn.
            if (_nextBonusTime) _nextBonusTime->SetEnabled(false);
            break;
        case EState::Last:
            HideArrow();
            break;
    }
}

void UiDailyBonusItemScrollable::HideArrow() {
    if (_rightArrow) _rightArrow->SetEnabled(false);
}

void UiDailyBonusItemScrollable::SetItemName(const std::string& name) {
    if (_itemNameText) _itemNameText->SetText(name);
}

// Shows one kind of reward, the first that matches. A drop with both boosts and currency shows the
// boosts alone, and a currency amount of 0 falls through to the next kinds.
void UiDailyBonusItemScrollable::SetDrop(const Drops& drops) {
    ResetReward();
    const auto& texts = DailyBonusContent::DailyTexts();
    auto hard = drops.GetMoneyDropByCurrencyId(HardCurrencyId);
    if (!drops.boosts.empty()) {
        SetBoostInfo(drops);
    } else if (hard && hard->value > 0) {
        SetHardDropImage(texts.currencyTitle);
        if (_currencyCount) _currencyCount->SetText(std::to_string(hard->value));
    } else if (!drops.decorSkins.empty()) {
        if (_footer) _footer->SetColor(_decorColor);
        SetDecorSkin(drops, texts.decorTitle, false);
    } else if (drops.infiniteLives && drops.infiniteLives->value != 0) {
        SetInfiniteLivesImage(DailyBonusContent::InfiniteLivesTitle());
    } else {
        SetDummyImage();
    }
}

// A single boost takes the first cell, enlarged to SingleBoostSize; ResetReward gives that cell
// its own size back before the next drop.
void UiDailyBonusItemScrollable::SetBoostInfo(const Drops& drops) {
    Show(_presentImg, false);
    Show(_cardImg, false);
    SetItemName(DailyBonusContent::DailyTexts().boostTitle);
    const auto& boosts = drops.boosts;
    if (boosts.size() == 1) {
        if (!_boostItems.empty() && _boostItems[0] && boosts[0]) {
            _boostItems[0]->SetBoost(*boosts[0]);
            if (auto rect = _boostItems[0]->RectTransform())
                rect->SetSizeDelta(glm::vec2(SingleBoostSize, SingleBoostSize));
        }
        return;
    }
    const auto half = _boostItems.size() / 2;
    // The second row is needed once the boosts outnumber half the cells: with 4 cells, 3 boosts
    // switch it on, while 2 leave it as the template has it.
    if (boosts.size() > half && half < _boostItems.size() && _boostItems[half])
        if (auto row = _boostItems[half]->GetNode().Parent()) row->SetActive(true);
    // A cell shows as many boosts as it has boost cells.
    const auto shown = std::min(boosts.size(), _boostItems.size());
    if (shown < boosts.size())
        Core::Debug::LogError("UiDailyBonusItemScrollable: " + std::to_string(boosts.size()) + " boosts for " +
                              std::to_string(_boostItems.size()) + " boost cells");
    for (std::size_t k = 0; k < shown; ++k)
        if (_boostItems[k] && boosts[k]) _boostItems[k]->SetBoost(*boosts[k]);
}

// Common to currency and unlimited lives: shows the picture node and hides the card and skin
// images that an earlier reward may have left. The sprite is looked up first and then assigned by
// its name.
void UiDailyBonusItemScrollable::SetupPresentImage(const std::string& spriteName, const std::string& itemName) {
    Show(_presentImg, true);
    if (auto sprite = DailyBonusContent::MainUiSprite(spriteName); sprite && _presentImg)
        _presentImg->SetSprite(sprite->Name());
    Show(_cardImg, false);
    Show(_npcSkinImage, false);
    SetItemName(itemName);
}

void UiDailyBonusItemScrollable::SetHardDropImage(const std::string& itemName) {
    SetupPresentImage(MoneySprite, itemName);
}

void UiDailyBonusItemScrollable::SetInfiniteLivesImage(const std::string& itemName) {
    SetupPresentImage(InfiniteLivesSprite, itemName);
}

// Fallback for a reward without a picture, also reached from decor callbacks after SetState. The
// flag keeps the check on when a later SetState resets the look.
void UiDailyBonusItemScrollable::SetDummyImage() {
    Show(_presentImg, false);
    Show(_cardImg, false);
    Show(_npcSkinImage, false);
    _dropShowsCheck = true;
    Show(_checkIcoGO, true);
}

// Hides the pictures at once, since the card comes through a callback and the previous reward must
// not show meanwhile. The caller guarantees that decorSkins is not empty, as front() requires.
void UiDailyBonusItemScrollable::SetDecorSkin(const Drops& drops, const std::string& itemName, bool check) {
    Show(_presentImg, false);
    Show(_cardImg, false);
    Show(_npcSkinImage, false);
    SetItemName(itemName);
    _dropShowsCheck = check;
    Show(_checkIcoGO, check);
    const auto& skin = drops.decorSkins.front();
    if (!skin) return SetDummyImage();
    // Captured by value to tell this drop from later ones. If it is 1 here and another SetDrop
    // raises _decorRequest to 2, the reply still carrying 1 is dropped.
    const int request = _decorRequest;
    const int skinId = skin->id;
    DailyBonusContent::RequestDecorSprite(
        skinId, SceneDecorSpriteType::Card,
        DailyBonusContent::SpriteCallback(this, [this, request, skinId](Core::Shared<Stage::Sprite> card) {
            if (request == _decorRequest) ShowDecorPicture(card, skinId);
        }));
}

// Second step of a decor request. The number has not changed since the card's reply was accepted,
// so the preview request belongs to the same drop and goes stale with it. The inside particles
// accompany the preview only; a card turns them off.
void UiDailyBonusItemScrollable::ShowDecorPicture(const Core::Shared<Stage::Sprite>& card, int skinId) {
    if (card) {
        if (_cardImg) {
            Show(_cardImg, true);
            _cardImg->SetSprite(card->Name());
        }
        for (const auto& particle : _currentDayInsideParticles) Show(particle, false);
        return;
    }
    // No card: the decor's preview, else the dummy look.
    const int request = _decorRequest;
    DailyBonusContent::RequestDecorSprite(
        skinId, SceneDecorSpriteType::Preview,
        DailyBonusContent::SpriteCallback(this, [this, request](Core::Shared<Stage::Sprite> preview) {
            if (request != _decorRequest) return;
            if (!preview || !_presentImg) return SetDummyImage();
            Show(_presentImg, true);
            _presentImg->SetSprite(preview->Name());
            for (const auto& particle : _currentDayInsideParticles) Show(particle, true);
        }));
}

void UiDailyBonusItemScrollable::SetTime(const std::string& text) {
    if (!_nextBonusTime) return;
    Show(_nextBonusTime, true);
    _nextBonusTime->SetText(text);
}

void UiDailyBonusItemScrollable::SetDate(const std::string& text) {
    if (_dayText) _dayText->SetText(text);
}

void UiDailyBonusItemScrollable::EnableTutorialElement() { Show(_tutorialElement, true); }

// Particles start for today's cell alone, so SetState must have run. Alpha returns to zero to let
// a replay fade from the start; without a canvas group the caller gets an empty tween.
Stage::Tween UiDailyBonusItemScrollable::PlayAnimation() {
    if (_eState == EState::Current)
        for (const auto& particle : _particles) Show(particle, true);
    if (!_canvasGroup) return {};
    _canvasGroup->SetAlpha(0.0f);
    return Core::DebugTweenShortcutExtensions::DOFadeDbg(_canvasGroup, "UiDailyBonusItemScrollable::PlayAnimation",
                                                         1.0f, FadeInDuration);
}

// Turns off components, not nodes, so a new SetDrop alone does not bring the pictures back;
// SetState does.
void UiDailyBonusItemScrollable::DisableImageAndParticles() {
    for (const auto& particle : _particles) Show(particle, false);
    Enable(_cardImg, false);
    Enable(_presentImg, false);
    if (_presentImg) Stage::Tweens::KillTarget(_presentImg->GetNode());
}

}  // namespace Quorlin::Game
