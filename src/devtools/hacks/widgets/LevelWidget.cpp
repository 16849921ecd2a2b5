/*
 * Lets a tester change the player's level, start a chosen level or end the running one. The two
 * number fields mean different things: the set field is a position in the ordered level list, the
 * start field a level id that is first translated to its order. Bad input in either makes the
 * handler return early, leaving the widget open for another try. The win and lose buttons act on
 * the current match-3 screen and close the menu even when there is none.
 */
#include "devtools/hacks/widgets/LevelWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "devtools/kit/WholeNumber.h"
#include "level/Match3Screen.h"
#include "library/records/level/LevelLibrary.h"
#include "player/Player.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(LevelWidget);

void LevelWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _applySetLevelBtn, _applyStartLevelBtn, _winLevelPageBtn, _winLevelRoundBtn, _winGoldInputField,
             _loseLevelBtn, _cancelBtn, _inputSetLevelField, _inputStartLevelField, _finishLevelPanel);
}

void LevelWidget::Initialize() {
    _applySetLevelBtn->AddClickListener(this, &LevelWidget::OnSetLevelApply);
    _applyStartLevelBtn->AddClickListener(this, &LevelWidget::OnStartLevelApply);
    _winLevelPageBtn->AddClickListener(this, &LevelWidget::OnClick_WinPageBtn);
    _winLevelRoundBtn->AddClickListener(this, &LevelWidget::OnClick_WinRoundBtn);
    _loseLevelBtn->AddClickListener(this, &LevelWidget::OnClick_FailBtn);
    _cancelBtn->AddClickListener(this, &LevelWidget::OnClose);
    _winGoldInputField->OnEndEdit.Add(this, &LevelWidget::OnWinGoldInputFieldEndEdit);
    // The panel for finishing a level is switched on just when a match-3 scene is active at
    // opening time.
    if (Match3Screen::ActiveScene()) _finishLevelPanel->SetActive(true);
}

void LevelWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    for (const auto& button :
         {_applySetLevelBtn, _applyStartLevelBtn, _winLevelPageBtn, _winLevelRoundBtn, _loseLevelBtn, _cancelBtn})
        if (button) button->RemoveListenersOf(this);
    if (_winGoldInputField) _winGoldInputField->OnEndEdit.RemoveAll(this);
}

// Tidies the field once editing ends: "-5" and text that gives no number become "0". An empty
// field is left empty, because GetWinGoldCount reads that as no count given, which differs from a
// count of 0.
void LevelWidget::OnWinGoldInputFieldEndEdit(const std::string& text) {
    if (text.empty()) return;
    const auto count = ReadWholeNumber(text);
    const auto shown = count && *count > 0 ? *count : 0;
    _winGoldInputField->SetText(std::to_string(shown), false);
}

std::optional<int> LevelWidget::GetWinGoldCount() const {
    if (!_winGoldInputField || _winGoldInputField->GetText().empty()) return std::nullopt;
    return ReadWholeNumber(_winGoldInputField->GetText());
}

void LevelWidget::OnSetLevelApply(Core::Ref<BaseButton> /*button*/) {
    const auto order = ReadWholeNumber(_inputSetLevelField.Get());
    auto library = LevelLibrary::Instance();
    auto player = Player::Instance();
    // Negative numbers must be refused here, before the value is used as an index below.
    if (!order || *order < 0 || !library || !player) return;
    const auto& levels = library->LevelsByOrder();
    // With 3 levels, 0 to 2 pass and 3 is refused. An empty slot in the list is refused too.
    if (*order >= static_cast<std::int32_t>(levels.size()) || !levels[*order]) return;
    // The player gets the record's own order value, not the typed index.
    player->SetLevel(static_cast<std::uint32_t>(levels[*order]->order));
    // The restart keeps the loaded content library, since just the player's level has changed.
    SoftRestart(false);
    CloseWidgetAndMenu();
}

std::optional<int> LevelWidget::OrderOfLevelId(std::int32_t id) {
    auto library = LevelLibrary::Instance();
    auto level = library ? library->GetItem(id) : nullptr;
    if (!level) return std::nullopt;
    return level->order;
}

void LevelWidget::OnStartLevelApply(Core::Ref<BaseButton> /*button*/) {
    const auto id = ReadWholeNumber(_inputStartLevelField.Get());
    // The typed number is the level's id; the level start takes its place in the sequence.
    const auto order = id ? OrderOfLevelId(*id) : std::nullopt;
    auto screens = ScreenManager::Instance();
    if (!order || !screens) return;
    screens->TrySwitchToMatch3Screen(*order, true);
    CloseWidgetAndMenu();
}

void LevelWidget::OnClick_FailBtn(Core::Ref<BaseButton> /*button*/) {
    if (auto screen = Match3Screen::Instance()) screen->ForceLoseForDebug();
    DismissAndCloseMenu();
}

void LevelWidget::OnClick_WinPageBtn(Core::Ref<BaseButton> /*button*/) {
    // An empty gold field passes no count at all, leaving the screen to decide what that means.
    if (auto screen = Match3Screen::Instance()) screen->ForceWinPageForDebug(GetWinGoldCount());
    DismissAndCloseMenu();
}

void LevelWidget::OnClick_WinRoundBtn(Core::Ref<BaseButton> /*button*/) {
    if (auto screen = Match3Screen::Instance()) screen->ForceWinRoundForDebug(GetWinGoldCount());
    DismissAndCloseMenu();
}

void LevelWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
