/*
 * Fills a gold-pass offer for the level-end window and passes its outcome on to that window. Load
 * stores the window and the pass first, because the texts, the tint and the decor are all read
 * from the pass, and attaches the button last. Unlike a panel that removes itself, this one only
 * tells its window that the pass was bought or ran out, and leaves the reaction to it.
 */
#include "events/battlepass/ui/panels/BattlePassTurnsPanel.h"

#include "base/text/Format.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/BattlePassTexts.h"
#include "events/battlepass/ui/HtmlTint.h"
#include "level/windows/LevelEndWindow.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassTurnsPanel);

namespace {
/// The panel's count and description show no turns: the level-end window adds none.
constexpr int kTurns = 0;
}  // namespace

void BattlePassTurnsPanel::Bind(Core::Fields& fields) {
    BattlePassGoldPanel::Bind(fields);
    FIELDS(fields, _bpTitle, _description, _goldPass, _rewardsLabel, _turnsCount, _bg, _decor, _activateBtn);
    REQUIRED(fields, _activateBtn);
}

void BattlePassTurnsPanel::Load(Core::Ref<LevelEndWindow> levelEndWindow, Core::Ref<BattlePass> pass) {
    _parent = std::move(levelEndWindow);
    _controller = pass;
    SetText();
    SetColorAndImage();
    AttachTo(std::move(pass), _activateBtn);
}

void BattlePassTurnsPanel::SetText() {
    const auto& texts = BattlePassTexts().windows.outOfTurns;
    if (_bpTitle) _bpTitle->SetText(_controller ? _controller->LibItemTitle() : std::string());
    if (_description) _description->SetText(Core::Format(texts.battlePassDescription, kTurns));
    if (_goldPass) _goldPass->SetText(texts.battlePassGoldPass);
    if (_rewardsLabel) _rewardsLabel->SetText(texts.battlePassRewards);
    // With kTurns at 0 the label reads "+0", and the description is formatted with the same
    // number.
    if (_turnsCount) _turnsCount->SetText("+" + std::to_string(kTurns));
    if (_activateBtn) _activateBtn->SetText(texts.battlePassActivateBtn);
}

void BattlePassTurnsPanel::SetColorAndImage() {
    // The tint comes from the pass's library record; without a pass or a record the background
    // keeps its colour.
    if (_controller && _controller->LibItem()) TintHtml(_bg, _controller->LibItem()->firstColor);
    if (!_decor) return;
    auto sprite = _controller ? _controller->GetBpWinDecorSprite() : Core::Shared<Stage::Sprite>();
    if (sprite) _decor->SetSprite(sprite->Name());
    // Switched on even when no sprite was found, so the decor then shows the picture it already
    // has.
    _decor->GetNode().SetActive(true);
}

void BattlePassTurnsPanel::OnBought() {
    if (_parent) _parent->OnBattlePassBuyed();
}

void BattlePassTurnsPanel::OnPassEnded() {
    if (_parent) _parent->OnBattlePassTimeEnd();
}

}  // namespace Quorlin::Game
