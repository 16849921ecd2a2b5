/*
 * Runs the choice of a skin for one decor, from loading its variants to accepting or declining.
 * PerformEnter and OnDecorPreloaded each set a flag and call TryShowDecorPanel, so the later of
 * the two opens the panel. Clicks in the panel change the shown variant at once, but only OnAccept
 * stores it with the player. The select events are wired to the stored callbacks between
 * PerformEnter and PerformExit, and the exit clears the decor and the flags for the next use.
 */
#include "location/screen/states/BuyDecorState.h"

#include "framework/process/ActionProcess.h"
#include "framework/process/AsyncActionProcess.h"
#include "framework/process/SerialProcess.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/skins/SkinPanelItem.h"
#include "location/decor/skins/SkinsPanel.h"
#include "location/screen/CameraController.h"
#include "location/screen/states/LocationStateHelpers.h"
#include "location/story/QuestsCutscenesController.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "shell/hud/GameUIController.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

BuyDecorState::BuyDecorState() : BaseLocationState(TYPE), _sceneDecorController(SceneDecorController::Instance()) {}

void BuyDecorState::SetDecor(Core::Ref<SceneDecor> sceneDecor) {
    // Setting the same decor again must not restart the load or replace _originalState with a
    // variant that is only being tried.
    if (sceneDecor == _currentDecor) return;
    _currentDecor = sceneDecor;
    _originalState = sceneDecor ? sceneDecor->CurrentVariantName() : std::string();
    if (!sceneDecor) return;
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddAsyncAction(
        Core::Callback<void(Core::Callback<void()>)>(this, [sceneDecor](Core::Callback<void()> done) {
            // The decor is checked again when the step runs; calling done at once lets the process
            // go on instead of waiting for a load that never starts.
            if (!sceneDecor) return done();
            sceneDecor->InstantiateVariants(std::move(done));
        }));
    // Both members are set before Execute, because a load that completes at once runs
    // OnDecorPreloaded inside that call, and setting them afterwards would undo its result. The
    // local process also keeps the object alive when that handler empties the member.
    _preloadDecorProcess = process;
    _isDecorPreloadDone = false;
    process->Execute(Core::Callback<void()>(this, &BuyDecorState::OnDecorPreloaded));
}

void BuyDecorState::SetSelectCallbacks(Core::Callback<void(std::string)> onSelectDone,
                                       Core::Callback<void()> onSelectAborted, Core::Callback<void()> onDone) {
    _onSelectDone = std::move(onSelectDone);
    _onSelectAborted = std::move(onSelectAborted);
    _onDone = std::move(onDone);
}

void BuyDecorState::PerformEnter() {
    if (_cameraController) _cameraController->Activate();
    OnSelectDone.Add(this, &BuyDecorState::RaiseSelectDone);
    OnSelectAborted.Add(this, &BuyDecorState::RaiseSelectAborted);
    auto player = Player::Instance();
    _playerDecorController = player ? player->Decor() : Core::Ref<DecorController>();
    if (_sceneDecorController) _sceneDecorController->BlockSelector(true);
    if (auto hud = GameUIController::Instance()) hud->SwitchToSelectSkin(_isFromQuest);
    LocationStateHelpers::HideAllCharacters(_npcsManager);
    // Set after the HUD has switched, so that a decor loaded beforehand opens its panel on the
    // select-skin HUD.
    _isEnterDone = true;
    TryShowDecorPanel();
}

void BuyDecorState::OnDecorPreloaded() {
    _preloadDecorProcess = {};
    _isDecorPreloadDone = true;
    LocationStateHelpers::HideAllCharacters(_npcsManager);
    TryShowDecorPanel();
}

void BuyDecorState::TryShowDecorPanel() {
    // _panelIsShow limits the opening to once per entry, so the listeners are not attached twice.
    if (_panelIsShow || !_isEnterDone || !_isDecorPreloadDone) return;
    _panelIsShow = true;
    ShowDecorPanel();
}

void BuyDecorState::ShowDecorPanel() {
    auto hud = GameUIController::Instance();
    if (!hud) return;
    _decorPanel = hud->GetSkinsPanel();
    // The listeners go on before the panel is shown, so a click raised while it opens is not lost.
    AttachPanel();
    hud->ShowSkinsPanel(_currentDecor);
    if (_currentDecor) _currentDecor->ShowHighlight();
}

void BuyDecorState::AttachPanel() {
    if (_decorPanel) {
        _decorPanel->OnSkinClick.Add(this, &BuyDecorState::OnChosenDecorChanged);
        _decorPanel->OnSkinAccept.Add(this, &BuyDecorState::OnAccept);
    }
    if (auto button = LocationStateHelpers::SelectionEndButton())
        button->AddClickListener(this, &BuyDecorState::OnSelectionEndClick);
}

// PerformExit calls this again after an accept or a decline, so each removal may meet a listener
// that is already gone.
void BuyDecorState::DetachPanel() {
    if (_decorPanel) {
        _decorPanel->OnSkinClick.Remove(this, &BuyDecorState::OnChosenDecorChanged);
        _decorPanel->OnSkinAccept.Remove(this, &BuyDecorState::OnAccept);
    }
    if (auto button = LocationStateHelpers::SelectionEndButton())
        button->RemoveClickListener(this, &BuyDecorState::OnSelectionEndClick);
}

void BuyDecorState::OnChosenDecorChanged(Core::Ref<SkinPanelItem> item, Core::Callback<void()> done) {
    if (item && _currentDecor) _currentDecor->ChangeDecorVariant(item->DecorVariant, true, true);
    // Called even when the item or the decor is missing, so the panel is not left waiting for an
    // answer.
    if (done) done();
}

void BuyDecorState::OnAccept(Core::Ref<SkinPanelItem> item) {
    const std::string variant = item ? item->DecorVariant : std::string();
    // RaiseDone may lead to PerformExit, which empties _currentDecor; the copy keeps the decor
    // reachable for ShowSetAnim.
    auto decor = _currentDecor;
    if (_playerDecorController && decor) _playerDecorController->SetState(decor->ScenePath, variant);
    if (decor) decor->TryUnlock();
    // Detached before the callbacks run, so a further click cannot accept a second time.
    DetachPanel();
    RaiseDone();
    if (decor) decor->ShowSetAnim();
    OnSelectDone.Raise(variant);
    if (!_isFromQuest)
        if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->RepairBindingsAfterAnyChange();
}

void BuyDecorState::OnSelectionEndClick(Core::Ref<BaseButton>) { OnDecline(); }

void BuyDecorState::OnDecline() {
    // If the decor showed A at SetDecor and B and C were then tried, A comes back here, because
    // trying a skin never touches _originalState.
    if (_currentDecor) _currentDecor->ChangeDecorVariant(_originalState, true, false);
    DetachPanel();
    RaiseDone();
    OnSelectAborted.Raise();
}

void BuyDecorState::RaiseDone() {
    // The copy stays valid if the callback replaces _onDone while it runs.
    auto onDone = _onDone;
    if (onDone) onDone();
}

void BuyDecorState::RaiseSelectDone(std::string variant) {
    if (_onSelectDone) _onSelectDone(std::move(variant));
}

void BuyDecorState::RaiseSelectAborted() {
    if (_onSelectAborted) _onSelectAborted();
}

void BuyDecorState::PerformExit() {
    if (_currentDecor) _currentDecor->HideHighlight();
    OnSelectDone.Remove(this, &BuyDecorState::RaiseSelectDone);
    OnSelectAborted.Remove(this, &BuyDecorState::RaiseSelectAborted);
    _onSelectDone = {};
    _onSelectAborted = {};
    // A load still running is stopped here, so it does not report to a state that has been left.
    if (_preloadDecorProcess) _preloadDecorProcess->KillIfIncomplete();
    _preloadDecorProcess = {};
    _originalState.clear();
    if (_decorPanel) {
        DetachPanel();
        _decorPanel->Hide();
        if (_cameraController) _cameraController->Activate();
    }
    if (_sceneDecorController) _sceneDecorController->BlockSelector(false);
    // The decor is released last, since the highlight and the unused variants have to be cleared
    // through it first.
    if (_currentDecor) _currentDecor->FreeUnusedResources();
    _currentDecor = {};
    // With the flags lowered, the next entry waits again for both the entry and a finished load.
    _isEnterDone = false;
    _isDecorPreloadDone = false;
    _panelIsShow = false;
}

}  // namespace Quorlin::Game
