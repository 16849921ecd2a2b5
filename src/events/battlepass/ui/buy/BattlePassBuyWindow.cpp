/*
 * Shows the offer for the gold pass, with its contents, price and a dressed character, and starts
 * the purchase. Load stores the pass and fills the window from it, and the character then loads
 * while the window opens. A click on buy locks the window until BuyBattlePass answers, and the
 * window closes if the pass is then bought or its state becomes complete. The single-finger mode
 * and the borrowed character are taken for the visit and given back when it ends.
 */
#include "events/battlepass/ui/buy/BattlePassBuyWindow.h"

#include <cmath>
#include <utility>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/BattlePassCharacter.h"
#include "events/battlepass/ui/HtmlTint.h"
#include "framework/Debug.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/Drops.h"
#include "location/characters/BorrowedCharacter.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "offers/ui/DecorSkinPreview.h"
#include "shell/hud/GameUIController.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/input/Input.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassBuyWindow);

namespace {
constexpr const char* kIn = "in";
constexpr const char* kIdle = "idle";
// Positions of the texts that FillLabels asks of the bank record; they must match the order of the
// texts there.
constexpr std::size_t kBoostsText = 0;
constexpr std::size_t kBonusText = 1;
constexpr std::size_t kLivesText = 2;

}  // namespace

BattlePassBuyWindow::BattlePassBuyWindow() { SetFullScreen(true); }

void BattlePassBuyWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _contentLabel, _infoBtn, _buyBtn, _livesCounter, _livesDescription, _boostsDescription,
           _moneyDescription, _bonusDescriptrion, _goldTicket, _characterPoint, _characterProjection, _decorImages,
           _first, _second, _content, _shine, _crystallsAnim, _shineAnim, _decor, _infinityLives, _lives, _bg,
           _contentBg, _characterRotation);
    REQUIRED(fields, _buyBtn, _infoBtn, _characterPoint, _characterProjection);
}

// Adds up the hard currency of the free and the paid rewards of every stage, whether or not the
// player has taken them.
int BattlePassBuyWindow::HardCurrencyOf(const BattlePass& pass) {
    int count = 0;
    for (const auto& stage : pass.RewardsByStep())
        for (const auto* records : {&stage.free, &stage.paid})
            for (const auto& money : Drops(*records).money)
                if (money && money->id == HardCurrencyId) count += money->value;
    return count;
}

// Half the height cancels out, leaving firstY + |secondY|: with a height of 1000, firstY 300 and
// secondY -500 the span is 1000 - 200 = 800. That span in units of CharacterHeightUnit multiplies
// the base scale.
float BattlePassBuyWindow::CharacterScaleFor(float contentHeight, float firstY, float secondY) {
    const float half = contentHeight / 2;
    return ((half + std::abs(secondY)) - (half - firstY)) / CharacterHeightUnit * CharacterScale;
}

void BattlePassBuyWindow::Load(Core::Ref<BattlePass> pass, std::string openedFromTag,
                               PurchaseCallback onPurchaseComplete) {
    SetShown(_shine, false);
    _controller = std::move(pass);
    _openedFromTag = std::move(openedFromTag);
    // A visit keeps one finger at a time; the switch is given back as it was when the window closes.
    if (!_multiTouchTaken) {
        _multiTouchBefore = Stage::Input::MultiTouchEnabled();
        _multiTouchTaken = true;
    }
    Stage::Input::SetMultiTouchEnabled(false);
    // The counts come before the labels and the character, which read the money total and the skin
    // list from them.
    SetCounts();
    SetColorsAndImages();
    FillLabels();
    SetDecorImages();
    PlayAnimators(kIn);
    StartCharacterLoading();
    _onPurchaseComplete = std::move(onPurchaseComplete);
}

void BattlePassBuyWindow::SetCounts() {
    _moneyCount = _controller ? HardCurrencyOf(*_controller) : 0;
    _npcSkins = _controller ? BattlePassCharacter::WardrobeSkinsOf(*_controller) : std::vector<int>();
}

void BattlePassBuyWindow::SetColorsAndImages() {
    const auto& record = _controller ? _controller->LibItem() : Core::Shared<BattlePassLibItem>();
    if (record) {
        TintHtml(_bg, record->firstColor);
        TintHtml(_contentBg, record->firstColor);
    }
    if (!_decor) return;
    auto sprite = _controller ? _controller->GetBpWinDecorSprite() : Core::Shared<Stage::Sprite>();
    if (sprite) _decor->SetSprite(sprite->Name());
    // Without a sprite the decoration is hidden, so no picture from an earlier pass remains.
    _decor->GetNode().SetActive(static_cast<bool>(sprite));
}

void BattlePassBuyWindow::FillLabels() {
    const auto& texts = Locale().battlePassBuy;
    SetText(_description, texts.description);
    SetTitle(texts.title);
    SetText(_contentLabel, texts.contentLabel);
    SetText(_goldTicket, texts.goldTicket);
    SetText(_moneyDescription, "X" + std::to_string(_moneyCount));
    auto bank = _controller ? _controller->BankLibItem() : Core::Shared<BankLibItem>();
    if (_buyBtn) _buyBtn->SetText(bank ? AppPurchasingUtil::GetStoreLocalizedPrice(*bank) : std::string());
    SetText(_boostsDescription, bank ? bank->TextLocale(kBoostsText) : std::string());
    SetText(_bonusDescriptrion, bank ? bank->TextLocale(kBonusText) : std::string());
    // With purchase effects on, the window shows the raised number of lives next to the usual
    // maximum; otherwise it shows the infinite-lives part with a text from the bank record.
    const bool effects = _controller && _controller->IsPurchasedEffectsEnabled();
    SetShown(_infinityLives, !effects);
    SetShown(_lives, effects);
    if (effects) {
        auto control = ControlLibrary::Instance();
        const auto* client = control ? control->Client().Get() : nullptr;
        const int count = client ? client->battlePassPurchasedLifesCount : 0;
        const int usual = client ? client->lives.max : 0;
        SetText(_livesCounter, std::to_string(count));
        // The usual maximum is appended directly to the locale text, so any space between them has
        // to come from that text.
        SetText(_livesDescription, std::to_string(count) + " " + texts.livesDecription + std::to_string(usual));
    } else {
        SetText(_livesDescription, bank ? bank->TextLocale(kLivesText) : std::string());
    }
}

void BattlePassBuyWindow::SetDecorImages() {
    // Starts a new generation of loads, which makes answers still on their way from an earlier
    // call count as outdated.
    ++_decorLoads;
    // Every image is hidden first and shown again by its own load, so a slot without a decor or
    // with a failed load stays hidden.
    for (const auto& image : _decorImages)
        if (image) image->GetNode().SetActive(false);
    const auto decors = _controller ? _controller->PriorityDecor() : std::vector<int>();
    for (std::size_t i = 0; i < _decorImages.size() && i < decors.size(); ++i)
        LoadSkinDecor(decors[i], _decorImages[i]);
}

void BattlePassBuyWindow::LoadSkinDecor(int decorSkinId, Core::Ref<Stage::Image> image) {
    // Captured by value, so the answer can be compared with the counter as it stands on arrival.
    const int loads = _decorLoads;
    DecorSkinPreview::Load(decorSkinId, Core::Callback<void(Core::Shared<Stage::Sprite>)>(
                                            this, [this, loads, image](Core::Shared<Stage::Sprite> sprite) {
                                                if (loads != _decorLoads || !image || !sprite) return;
                                                image->SetSprite(sprite->Name());
                                                image->GetNode().SetActive(true);
                                            }));
}

void BattlePassBuyWindow::PlayAnimators(const char* state) {
    for (const auto& animator : {_crystallsAnim, _shineAnim})
        if (animator) animator->Play(state, 0, 0);
}

// The character.

float BattlePassBuyWindow::GetCharScale() const {
    // Without the layout parts there is nothing to measure, and the base scale is used as it is.
    if (!_content || !_first || !_second) return CharacterScale;
    return CharacterScaleFor(_content->SizeDelta().y, _first->LocalPosition().y, _second->LocalPosition().y);
}

void BattlePassBuyWindow::StartCharacterLoading() {
    // The same object serves later loads, each of which starts it with a fresh look.
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("BattlePassCharacter");
    BorrowedCharacter::Steps steps;
    // The steps refer to this window so that the character's loading can wait for its opening.
    steps.waitForOpening = Core::Ref<BaseWindow>(this);
    _character->Start(_characterPoint, BattlePassCharacter::LookFor(_npcSkins, GetCharScale(), _characterRotation),
                      std::move(steps));
}

// Reached both after hiding and on destruction. The character object itself is kept, so a later
// Load can start it again.
void BattlePassBuyWindow::ReleaseHandlers() {
    if (_character) _character->Release();
}

void BattlePassBuyWindow::OnLateUpdate() {
    if (_character) _character->Follow();
}

void BattlePassBuyWindow::OnEnable() {
    Window::OnEnable();
    if (_character) {
        // The position is brought up to date before the character is shown, so it does not appear
        // where it stood when the window was disabled.
        _character->Follow();
        _character->SetShown(true);
    }
}

void BattlePassBuyWindow::OnDisable() {
    if (_character) _character->SetShown(false);
    Window::OnDisable();
}

void BattlePassBuyWindow::OnUpdate() {
    if (_character) _character->FollowScreen();
}

// Show and hide.

void BattlePassBuyWindow::AnimateShow(Core::Callback<void()> onDone) {
    // The projection is connected before the show animation starts, so the character can be seen
    // during it.
    if (_character) _character->RenderInto(_characterProjection);
    Window::AnimateShow(std::move(onDone));
}

void BattlePassBuyWindow::OnCompleteShowing() {
    // The shine stays hidden from Load until the opening is over, and the animators then change
    // from their entry state to idle.
    SetShown(_shine, true);
    PlayAnimators(kIdle);
}

void BattlePassBuyWindow::AnimateHide(Core::Callback<void()> onDone) { Window::AnimateHide(std::move(onDone)); }

void BattlePassBuyWindow::OnCompleteHiding() {
    SetShown(_shine, false);
    ReleaseHandlers();
}

void BattlePassBuyWindow::Close() {
    Window::Close();
    DetachListeners();
    RestoreMultiTouch();
}

// Called from both Close and ClearOnDestroy; the flag lets the first call restore the setting and
// turns the second into a no-op that cannot undo a later change made elsewhere.
void BattlePassBuyWindow::RestoreMultiTouch() {
    if (!_multiTouchTaken) return;
    _multiTouchTaken = false;
    Stage::Input::SetMultiTouchEnabled(_multiTouchBefore);
}

void BattlePassBuyWindow::ClearOnDestroy(bool restart) {
    ReleaseHandlers();
    RestoreMultiTouch();
    Window::ClearOnDestroy(restart);
}

void BattlePassBuyWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

// Can run more than once, since ReloadContent calls it too. Each handler is removed before it is
// added, so one click cannot start two purchases.
void BattlePassBuyWindow::AttachListeners() {
    Window::AttachListeners();
    if (_controller) {
        _controller->OnChangeState.Remove(this, &BattlePassBuyWindow::OnBpChangeState);
        _controller->OnChangeState.Add(this, &BattlePassBuyWindow::OnBpChangeState);
    }
    if (_buyBtn) {
        _buyBtn->RemoveClickListener(this, &BattlePassBuyWindow::OnBuyClick);
        _buyBtn->AddClickListener(this, &BattlePassBuyWindow::OnBuyClick);
    }
    if (_infoBtn) {
        _infoBtn->RemoveClickListener(this, &BattlePassBuyWindow::ShowInfoOverlay);
        _infoBtn->AddClickListener(this, &BattlePassBuyWindow::ShowInfoOverlay);
    }
}

void BattlePassBuyWindow::DetachListeners() {
    Window::DetachListeners();
    // The pass is not owned by the window's visit, so its state event must let go of the window
    // here.
    if (_controller) _controller->OnChangeState.Remove(this, &BattlePassBuyWindow::OnBpChangeState);
    if (_buyBtn) _buyBtn->RemoveClickListener(this, &BattlePassBuyWindow::OnBuyClick);
    if (_infoBtn) _infoBtn->RemoveClickListener(this, &BattlePassBuyWindow::ShowInfoOverlay);
}

// Buying.

void BattlePassBuyWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (!_controller) return;
    // Locked before the call because BuyBattlePass may answer at once, for example when there is
    // no connection; locking afterwards would leave the window locked with no answer to come.
    LockInteraction();
    _controller->BuyBattlePass(_openedFromTag,
                               BattlePass::PurchaseCallback(this, &BattlePassBuyWindow::OnPurchaseAnswer));
}

// A null result means the purchase did not start: the window is usable again and the opener is not
// told. A failed purchase does reach the opener, but the window stays open for another try.
void BattlePassBuyWindow::OnPurchaseAnswer(const PurchasingResult* result) {
    AllowInteraction();
    if (_controller && _controller->IsPurchased()) Close();
    if (result && _onPurchaseComplete) _onPurchaseComplete(result);
}

void BattlePassBuyWindow::ShowInfoOverlay(Core::Ref<BaseButton>) {
    if (auto hud = GameUIController::Instance()) hud->ShowBattlePassInfoOverlay(_controller, {});
}

// A pass that ends while the offer is open can no longer be bought from here, so the window closes
// itself.
void BattlePassBuyWindow::OnBpChangeState(BattlePass&, Save::BattlePassState state) {
    if (state == Save::BattlePassState::Complete) Close();
}

}  // namespace Quorlin::Game
