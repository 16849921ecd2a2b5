/*
 * Shows a pass as a row of the bank, with a borrowed character rendered into the row's image, a
 * countdown and a button that leads to the purchase window. SetInfo subscribes to the pass, sizes
 * the row, starts the character and fills the texts; Clear releases the character and
 * unsubscribes. In between, the pass drives the row through its events: each tick updates the
 * timer, and the Complete state makes the bank reload its items. The frame callbacks only keep the
 * character and its render in step with the row.
 */
#include "events/battlepass/ui/panels/BattlePassBankItem.h"

#include <algorithm>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/BattlePassCharacter.h"
#include "events/battlepass/ui/BattlePassTexts.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "location/characters/BorrowedCharacter.h"
#include "offers/ui/bank/BankWindow.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutElement.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassBankItem);

namespace {
/// The row's character faces the viewer: its stand is already turned half round.
constexpr glm::vec3 kCharacterRotation{0, 0, 0};
}  // namespace

void BattlePassBankItem::Bind(Core::Fields& fields) {
    BaseBankItem::Bind(fields);
    FIELDS(fields, _characterPoint, _characterProjection, _activateBtn, _title, _description, _goldPass, _timer, _bg,
           _layoutElement, _particles, _verticalXSize, _verticalYSize, _horizontalXSize, _horizontalYSize);
    REQUIRED(fields, _activateBtn, _characterPoint, _characterProjection, _timer);
}

void BattlePassBankItem::SetInfo(Core::Ref<BattlePass> pass, Core::Ref<BankWindow> bankWindow) {
    _rootController = std::move(bankWindow);
    _controller = std::move(pass);
    auto skins = _controller ? BattlePassCharacter::WardrobeSkinsOf(*_controller) : std::vector<int>();
    AttachListeners();
    SetOrientationContent();
    // Created on the first call and reused after that: Clear releases the character but keeps this
    // object, so the next SetInfo can start it again.
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("BattlePassCharacter");
    _character->RenderInto(_characterProjection);
    // Clear switches the projection off, so a row that is set up again has to switch it back on.
    if (_characterProjection) _characterProjection->GetNode().SetActive(true);
    _character->Start(_characterPoint, BattlePassCharacter::LookFor(skins, CharacterScale, kCharacterRotation), {});
    // Runs after AttachListeners on purpose: with no time left, UpdateTimer drops the tick
    // subscription again, and attaching later would bring it back.
    SetText();
    auto sprite = _controller ? _controller->GetBankSprite() : Core::Shared<Stage::Sprite>();
    // Without a bank sprite the row keeps the background it already has.
    if (_bg && sprite) _bg->SetSprite(sprite->Name());
}

void BattlePassBankItem::Clear() {
    _followRender = false;
    if (_character) _character->Release();
    DetachListeners();
    if (_characterProjection) _characterProjection->GetNode().SetActive(false);
}

void BattlePassBankItem::WinAnimateShowStart() { _followRender = true; }

void BattlePassBankItem::OnLateUpdate() {
    // Follow runs on every late update, while FollowScreen in OnUpdate waits until the bank's show
    // has begun.
    if (_character) _character->Follow();
}

void BattlePassBankItem::OnEnable() {
    BaseBankItem::OnEnable();
    if (_character) {
        // The character is moved to the row before it is shown, so it does not appear for a moment
        // where the row stood earlier.
        _character->Follow();
        _character->SetShown(true);
    }
}

void BattlePassBankItem::OnDisable() {
    if (_character) _character->SetShown(false);
    BaseBankItem::OnDisable();
}

void BattlePassBankItem::OnUpdate() {
    // From the bank's show on, the render follows the row as it slides and the screen as it turns.
    if (_followRender && _character) _character->FollowScreen();
}

void BattlePassBankItem::SetOrientationContent() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    // The size goes to the rectangle and to the layout element alike, so that a parent layout
    // working from preferred sizes agrees with the row's own. It is chosen when SetInfo runs, from
    // the orientation at that moment.
    const glm::vec2 size =
        vertical ? glm::vec2(_verticalXSize, _verticalYSize) : glm::vec2(_horizontalXSize, _horizontalYSize);
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) rect->SetSizeDelta(size);
    if (_layoutElement) {
        _layoutElement->SetPreferredWidth(size.x);
        _layoutElement->SetPreferredHeight(size.y);
    }
    // Only the vertical row shows the description.
    if (_description) _description->GetNode().SetActive(vertical);
}

void BattlePassBankItem::SetText() {
    const auto& texts = BattlePassTexts().windows.battlepass;
    if (_title) _title->SetText(_controller ? _controller->LibItemTitle() : std::string());
    if (_description) _description->SetText(texts.activationButtonDescription);
    if (_goldPass) _goldPass->SetText(texts.goldTabLabel);
    if (_activateBtn) _activateBtn->SetText(texts.activationButton);
    UpdateTimer(_controller ? _controller->TimeLeft() : 0);
}

void BattlePassBankItem::AttachListeners() {
    // Detaching first keeps the button from holding the click listener twice when the bank sets
    // the row up again.
    DetachListeners();
    if (_activateBtn) _activateBtn->AddClickListener(this, &BattlePassBankItem::OnActivateClick);
    if (!_controller) return;
    _controller->OnUpdate.Add(this, &BattlePassBankItem::UpdateTimer);
    _controller->OnChangeState.Add(this, &BattlePassBankItem::OnBpChangeState);
}

void BattlePassBankItem::DetachListeners() {
    if (_activateBtn) _activateBtn->RemoveClickListener(this, &BattlePassBankItem::OnActivateClick);
    if (!_controller) return;
    _controller->OnUpdate.Remove(this, &BattlePassBankItem::UpdateTimer);
    _controller->OnChangeState.Remove(this, &BattlePassBankItem::OnBpChangeState);
}

void BattlePassBankItem::UpdateTimer(std::int32_t seconds) {
    // At zero the row stops listening for ticks, and the label is clamped: a late tick of -3 still
    // shows the time for 0. Running out of time does not reload the bank; that waits for the
    // Complete state.
    if (seconds <= 0 && _controller) _controller->OnUpdate.Remove(this, &BattlePassBankItem::UpdateTimer);
    if (_timer) _timer->SetText(BattlePass::UpdateTimer(std::max(seconds, 0)));
}

void BattlePassBankItem::OnBpChangeState(BattlePass&, Save::BattlePassState state) {
    if (state == Save::BattlePassState::Complete && _rootController) _rootController->ReloadItems();
}

void BattlePassBankItem::OnActivateClick(Core::Ref<BaseButton>) {
    // The pass is copied before the bank closes, so the purchase window gets the right one
    // whatever closing does to this row's members.
    auto pass = _controller;
    if (_rootController) _rootController->Close();
    GameWindowManager::OpenBattlePassBuyWindow(pass, false, {}, OpenedFromTag);
}

std::int32_t BattlePassBankItem::ItemId() const {
    auto bank = _controller ? _controller->BankLibItem() : Core::Shared<BankLibItem>();
    // 0 stands for no item: either the row has no pass or the pass has no bank record.
    return bank ? bank->id : 0;
}

void BattlePassBankItem::Lock() {
    // Locks the button alone; the countdown and the character keep running.
    if (_activateBtn) _activateBtn->Lock();
}

void BattlePassBankItem::Unlock() {
    // The bank unlocks every row after any store answer: a gold pass bought meanwhile stays sold.
    if (_activateBtn && !(_controller && _controller->IsPurchased())) _activateBtn->Unlock();
}

Core::Ref<Stage::Node> BattlePassBankItem::ItemTransform() const { return NodeRef(); }

void BattlePassBankItem::SetAnimActive(bool active) {
    if (auto content = Content()) content->SetActive(active);
}

}  // namespace Quorlin::Game
