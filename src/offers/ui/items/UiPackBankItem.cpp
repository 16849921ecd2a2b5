/*
 * Fills a pack card from a bank record and turns a tap on its buy button into an event carrying
 * that record and the start points of its rewards. A fill stores the record first, because the
 * design, text and drop steps read it, and the text step follows the design step since it may hide
 * the sale object shown there. Creation wires the button and, given an icon animator, starts the
 * light-up loops; enabling resumes them and destruction stops them along with the grey fade.
 * Turning the button back on goes through the same wiring as creation.
 */
#include "offers/ui/items/UiPackBankItem.h"

#include <fmt/format.h>

#include "framework/tween/DOVirtualDbg.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "offers/ui/items/BankBoostItem.h"
#include "offers/ui/items/BankItemParts.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiPackBankItem);

namespace {

constexpr float GreyDelay = 0.2f;
constexpr float GreyDuration = 0.3f;
constexpr const char* kPackBankShowState = "show";

// Null while the library or its locale is absent, so callers test it before reading a text. The
// pointer is borrowed from the locale and is used within one call, not stored.
const LocaleLibData* PackBankTexts() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale().Get() : nullptr;
}

// An empty name leaves the image with the picture it has, so a template may omit a design sprite.
void SetSprite(const Core::Ref<Stage::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

bool ShowsSaleObject(BankType type) {
    return type == BankType::WithImage || type == BankType::SimpleOffer || type == BankType::WithImageEvent ||
           type == BankType::DoubleSpecialOfferWithSkin;
}

}  // namespace

void UiPackBankItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _icoAnimName, _designBgUsual, _designBgGold, _designBgBestPrice, _designEdgingUsual,
           _designEdgingGold, _designTitle, _stampTitle, _packTitle, _endTimer, _currencyImageTransform, _currencyLabel,
           _buyButton, _buyCost, _boostPanel, _sale, _saleTextValue, _saleTextAbout, _grayscaleBtn, _boughtRect,
           _offerGroup, _hardGroup, _bgImage, _edgingImage, _titleImage, _stampCanvasGroup, _petParent, _icoAnimator,
           _btnAnimator, _itemType, _coinsSprite);
    // The keys are the member names without the leading underscore, and have to follow a rename of
    // the member.
    for (auto key : {"designBgUsual", "designBgGold", "designBgBestPrice", "designEdgingUsual", "designEdgingGold",
                     "designTitle", "coinsSprite"})
        Stage::MarkAsset(fields, key, Stage::AssetKind::Sprite);
}

void UiPackBankItem::OnCreated() {
    CollectBoostSlots();
    Wire();
}

// Once a slot has been found the panel is not scanned again; while none has been found, each fill
// looks anew.
void UiPackBankItem::CollectBoostSlots() {
    // The boost slots are the children of the boost panel that carry a slot, in order; a view
    // filled while it waits inactive collects them then.
    if (!_boostItems.empty() || !_boostPanel) return;
    for (const auto& child : _boostPanel->Children())
        if (auto slot = child->GetComponent<BankBoostItemOld>()) _boostItems.push_back(slot);
}

// Runs at creation and again from `TurnOnButton`, so the listener is removed before it is added:
// otherwise a second pass could make one tap raise the event twice. Clearing the flag lets
// `ActivateAnimations` start the loops again instead of returning early.
void UiPackBankItem::Wire() {
    if (_buyButton) {
        _buyButton->RemoveClickListener(this, &UiPackBankItem::OnBuyButton);
        _buyButton->AddClickListener(this, &UiPackBankItem::OnBuyButton);
    }
    _isAnimationActive = false;
    if (_icoAnimator) {
        ActivateAnimations();
        // Animators given to `PrepareAnimations` before this point are dropped; `ShowAnimations`
        // then has nothing to play until a new list is given.
        _additionalAnimators.clear();
    }
}

void UiPackBankItem::OnEnable() {
    _icoLoop.Resume();
    _btnLoop.Resume();
}

void UiPackBankItem::OnDestroy() {
    StopLoops();
    _greyFade.Kill();
    if (_buyButton) _buyButton->RemoveClickListener(this, &UiPackBankItem::OnBuyButton);
    OnBuyClick.Clear();
}

void UiPackBankItem::OnBuyButton(Core::Ref<BaseButton>) {
    // The positions are read at the tap, so they follow wherever the card has moved since it was
    // filled. Without a record the tap raises nothing.
    if (_bankItem) OnBuyClick.Raise(_bankItem, GetPositions());
}

void UiPackBankItem::SetInfo(const Core::Shared<BankLibItem>& record, std::int32_t titleIndex,
                             const std::string& price) {
    _bankItem = record;
    SetDesign();
    SetText();
    SetDropInfo();
    // A view filled again for another place lights up with that place's clip from then on.
    _numberIcoAnimClip = titleIndex;
    // `IconClip` reads the number stored just above, so the order matters: with the default name,
    // a title index of 2 gives "bankIcoLighting2".
    _icoLoop.SetHighlight(IconClip());
    // A title index beyond the pictures the template gives keeps the picture as it is. The ribbons
    // are sliced: each keeps the card's ribbon size, which its title is fitted to.
    if (_titleImage && titleIndex >= 0 && titleIndex < static_cast<std::int32_t>(_designTitle.size()))
        _titleImage->SetSprite(_designTitle[static_cast<std::size_t>(titleIndex)]);
    if (_buyButton) _buyButton->SetText(price);
}

// Unlike the other overload, this one leaves the title picture and the icon clip number as they
// were.
void UiPackBankItem::SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price) {
    _bankItem = record;
    SetDesign();
    SetText();
    SetDropInfo();
    if (!_buyButton) return;
    if (_itemType == ItemType::Simple) {
        _buyButton->SetText(price);
        return;
    }
    const auto* texts = PackBankTexts();
    _buyButton->SetText(texts ? texts->windows.simpleSpecialOffer.buyButton : std::string());
    // The button already carries the caption here, so the price goes on the separate cost label.
    Quorlin::Game::SetText(_buyCost, price);
}

void UiPackBankItem::SetDesign() {
    SetShown(_offerGroup, true);
    // An animated card keeps its own background, stamp and pet; only the offer group is shown for
    // it.
    if (_itemType == ItemType::Animated || !_bankItem) return;
    // Hidden first so that a card filled again does not keep the sale object of its last record;
    // only the default branch below can show it again.
    SetShown(_sale, false);
    TryRemovePet();
    const auto* texts = PackBankTexts();
    switch (_bankItem->type) {
        case BankType::Bundle:
            if (_stampCanvasGroup) _stampCanvasGroup->SetAlpha(0);
            SetSprite(_bgImage, _designBgUsual);
            SetSprite(_edgingImage, _designEdgingUsual);
            break;
        case BankType::MostPopular:
            if (_stampCanvasGroup) _stampCanvasGroup->SetAlpha(1);
            SetSprite(_bgImage, _designBgGold);
            SetSprite(_edgingImage, _designEdgingGold);
            if (texts) SetStampTitle(texts->windows.bank.mostPopular);
            break;
        case BankType::BestPrice:
            if (_stampCanvasGroup) _stampCanvasGroup->SetAlpha(1);
            SetSprite(_bgImage, _designBgBestPrice);
            SetSprite(_edgingImage, _designEdgingUsual);
            if (texts) SetStampTitle(texts->windows.bank.bestPrice);
            break;
        default:
            // Types that land here keep the stamp, background and edging as they are.
            if (ShowsSaleObject(_bankItem->type)) SetShown(_sale, true);
            break;
    }
}

void UiPackBankItem::SetText() {
    if (!_bankItem) return;
    // The qualified name is needed: inside the class, the member `SetText` hides the free function
    // of the same name.
    Quorlin::Game::SetText(_packTitle, _bankItem->title);
    // This overrides the choice made by type: a `WithImage` record without a sale label has its
    // sale object shown by `SetDesign` and hidden again here.
    if (!_bankItem->HasSaleLabel()) {
        SetShown(_sale, false);
        return;
    }
    Quorlin::Game::SetText(_saleTextValue, fmt::format("{0}%", _bankItem->SalePercent()));
    const auto* texts = PackBankTexts();
    if (texts) Quorlin::Game::SetText(_saleTextAbout, texts->windows.bank.sale);
}

void UiPackBankItem::SetDropInfo() {
    if (!_bankItem) return;
    CollectBoostSlots();
    // All slots go dark before the fill, so a pack with fewer boosts than the last shows no
    // leftovers. `GetPositions` also relies on this, since it takes only active slots.
    for (const auto& slot : _boostItems)
        if (slot) slot->GetNode().SetActive(false);
    const auto* texts = PackBankTexts();
    const std::string minutes = texts ? texts->shared.time.minutes : std::string();
    // Shared by every call of `fill`, so slots run on across drops: two counted boosts in the
    // first drop and one unlimited in the second take slots 0, 1 and 2. Within a drop, counted
    // boosts come before unlimited ones.
    std::size_t position = 0;
    auto fill = [&](int boostId, int count, const std::string* unlimited) {
        // Boosts beyond the slots the template gives are left out.
        if (position >= _boostItems.size()) return;
        // The position moves on even when the slot is null, so that boost is skipped and the next
        // one takes the following slot.
        auto& slot = _boostItems[position++];
        if (!slot) return;
        slot->SetText(count);
        slot->SetSprite(BankBoostItem::UiSpriteOf(boostId));
        if (auto info = slot->GetNode().GetComponent<BoostItemInfo>()) {
            // One of the two is called on each fill because the slot may have shown the other kind
            // before. An unlimited count of 30 becomes "30" followed by the locale's minutes text.
            if (unlimited)
                info->SetUnlimitedGroup(std::to_string(count) + *unlimited);
            else
                info->SetDefault();
        }
        slot->GetNode().SetActive(true);
    };
    for (const auto& drop : _bankItem->drop) {
        if (const auto& boosts = drop.GetBoosts())
            for (const auto& boost : *boosts) fill(boost.boostID, boost.count, nullptr);
        if (const auto& boosts = drop.GetUnlimitedBoosts())
            for (const auto& boost : *boosts) fill(boost.boostID, boost.count, &minutes);
    }
    Quorlin::Game::SetText(_currencyLabel, std::to_string(BankItemParts::CurrencySum(_bankItem->drop)));
    ShowCurrencyIcon();
    SetShown(_hardGroup, true);
}

void UiPackBankItem::ShowCurrencyIcon() {
    auto icon =
        _currencyImageTransform ? _currencyImageTransform->GetComponent<Stage::Image>() : Core::Ref<Stage::Image>();
    // Without a coins sprite the template's icon is never changed, so there is nothing to remember
    // or restore.
    if (!icon || _coinsSprite.empty()) return;
    // A card is filled again for other packs: the template's gems are remembered before the first change.
    if (_gemsSprite.empty()) _gemsSprite = icon->Sprite();
    bool coins = false, other = false;
    // The conditional picks which flag to set. Entries 1 and 1 set only `coins` and show coins; 1
    // and 2 set both and show gems; no currency at all sets neither and also shows gems.
    for (const auto& drop : _bankItem->drop)
        if (const auto& entries = drop.GetCurrency())
            for (const auto& entry : *entries) (entry.currencyID == CoinsId ? coins : other) = true;
    SetSprite(icon, coins && !other ? _coinsSprite : _gemsSprite);
}

void UiPackBankItem::SetStampTitle(const std::string& text) { Quorlin::Game::SetText(_stampTitle, text); }

// Lasts until the next fill of a simple card, where `SetDesign` sets the alpha back to 1 for these
// two types.
void UiPackBankItem::TryHideStamp() {
    if (!_bankItem || !_stampCanvasGroup) return;
    if (_bankItem->type == BankType::MostPopular || _bankItem->type == BankType::BestPrice)
        _stampCanvasGroup->SetAlpha(0);
}

void UiPackBankItem::TryRemovePet() {
    if (_petParent && _petParent->ChildCount() > 0) _petParent->Child(0)->Destroy();
}

// The order is that of the fill: a pack with two shown boosts gives the currency icon first, then
// slots 0 and 1. Without a currency icon the list starts at the first boost, so index 0 is not
// always the currency.
std::vector<glm::vec3> UiPackBankItem::GetPositions() const {
    std::vector<glm::vec3> positions;
    if (_currencyImageTransform) positions.push_back(_currencyImageTransform->Position());
    for (const auto& slot : _boostItems) {
        if (!slot || !slot->GetNode().ActiveSelf()) continue;
        auto picture = slot->Picture();
        positions.push_back(picture ? picture->GetNode().Position() : slot->GetNode().Position());
    }
    return positions;
}

void UiPackBankItem::PrepareAnimations(const std::vector<Core::Ref<Stage::Animator>>& animators) {
    // An empty list keeps the stored animators and freezes them again.
    if (!animators.empty()) _additionalAnimators = animators;
    for (const auto& animator : _additionalAnimators) {
        if (!animator) continue;
        animator->Play(kPackBankShowState, 0, 0);
        animator->SetSpeed(0);
    }
}

void UiPackBankItem::ShowAnimations() {
    for (const auto& animator : _additionalAnimators) {
        if (!animator) continue;
        // Undoes the zero speed set by `PrepareAnimations`; without it the state would stay on its
        // first frame.
        animator->SetSpeed(1);
        animator->Play(kPackBankShowState, 0, 0);
    }
}

void UiPackBankItem::ActivateAnimations() {
    // Further calls do nothing until `Wire` or `TurnOffButton` clears the flag.
    if (_isAnimationActive) return;
    _isAnimationActive = true;
    StartLoops();
}

void UiPackBankItem::StartLoops() {
    HighlightLoop::Clips icon;
    icon.highlight = IconClip();
    _icoLoop.Start(*this, _icoAnimator, icon);
    _btnLoop.Start(*this, _btnAnimator, HighlightLoop::Clips{});
}

std::string UiPackBankItem::IconClip() const { return _icoAnimName + std::to_string(_numberIcoAnimClip); }

void UiPackBankItem::StopLoops() {
    _icoLoop.Stop();
    _btnLoop.Stop();
}

// The icon's loop keeps running; only the button's stops. The flag is cleared even so, which lets
// a later `ActivateAnimations` start both again.
void UiPackBankItem::TurnOffButton() {
    FadeGrey(0, 1);
    _btnLoop.Stop();
    if (_buyButton) _buyButton->Lock();
    _isAnimationActive = false;
}

void UiPackBankItem::TurnOnButton() {
    FadeGrey(1, 0);
    if (_buyButton) _buyButton->Unlock();
    Wire();
}

void UiPackBankItem::FadeGrey(float from, float to) {
    // The old fade is killed first, so two quick switches never have two fades writing the same
    // amount.
    _greyFade.Kill();
    if (!_grayscaleBtn) return;
    auto grey = _grayscaleBtn;
    // The start value is set only after the delay. For `TurnOnButton` the amount stays as it is
    // for 0.2, is set to 1, then runs down to 0 over 0.3, ending at 0.5. The lambdas keep their
    // own reference and test it at each use.
    _greyFade = Stage::Sequence(this).AppendInterval(GreyDelay).AppendCallback([grey, from] {
        if (grey) grey->SetAmount(from);
    });
    _greyFade.Append(Stage::Tween::To(
        this, [grey] { return grey ? grey->Amount() : 0.f; },
        [grey](float amount) {
            if (grey) grey->SetAmount(amount);
        },
        to, GreyDuration));
}

std::int32_t UiPackBankItem::ItemId() const { return _bankItem ? _bankItem->id : 0; }

// Only the button is locked; the grey fade and the loops are left alone, unlike in
// `TurnOffButton`.
void UiPackBankItem::Lock() {
    if (_buyButton) _buyButton->Lock();
}

void UiPackBankItem::Unlock() {
    if (_buyButton) _buyButton->Unlock();
}

Core::Ref<Stage::Node> UiPackBankItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

}  // namespace Quorlin::Game
