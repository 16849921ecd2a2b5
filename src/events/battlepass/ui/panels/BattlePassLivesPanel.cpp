/*
 * Fills the gold-pass offer inside the lives window and reports its outcome back there. Load keeps
 * the window and the pass, writes the texts, then gives the pass and the button to the base
 * through AttachTo. A purchase and the end of the pass lead to the same result: the window is
 * asked to destroy this panel.
 */
#include "events/battlepass/ui/panels/BattlePassLivesPanel.h"

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/BattlePassTexts.h"
#include "level/windows/LivesBuyWindow.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassLivesPanel);

void BattlePassLivesPanel::Bind(Core::Fields& fields) {
    BattlePassGoldPanel::Bind(fields);
    FIELDS(fields, _bpTitle, _goldPass, _rewardsLabel, _activateBtn, _decor);
    REQUIRED(fields, _activateBtn);
}

void BattlePassLivesPanel::Load(Core::Ref<LivesBuyWindow> livesWindow, Core::Ref<BattlePass> pass) {
    _parent = std::move(livesWindow);
    // Set before SetText, which reads the title from _controller. It is copied here because `pass`
    // is moved into AttachTo afterwards.
    _controller = pass;
    SetText();
    AttachTo(std::move(pass), _activateBtn);
    auto sprite = _controller ? _controller->GetBankSprite() : Core::Shared<Stage::Sprite>();
    // Without a pass or a bank sprite the decor keeps the picture it already has.
    if (_decor && sprite) _decor->SetSprite(sprite->Name());
}

void BattlePassLivesPanel::SetText() {
    const auto& texts = BattlePassTexts().windows;
    if (_bpTitle) _bpTitle->SetText(_controller ? _controller->LibItemTitle() : std::string());
    if (_goldPass) _goldPass->SetText(texts.outOfTurns.battlePassGoldPass);
    if (_activateBtn) _activateBtn->SetText(texts.outOfTurns.battlePassActivateBtn);
    if (_rewardsLabel) _rewardsLabel->SetText(texts.lives.bpDescription);
}

void BattlePassLivesPanel::OnBought() {
    if (_parent) _parent->DestroyBPPanel();
}

void BattlePassLivesPanel::OnPassEnded() {
    if (_parent) _parent->DestroyBPPanel();
}

}  // namespace Quorlin::Game
