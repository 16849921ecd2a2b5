/*
 * Creates overlays on the HUD's upper layer, shows them and follows them until they have hidden.
 * ShowOverlay records the overlay in _currentOpenedOverlay and subscribes OnOverlayHide, which
 * clears that record and switches the node off. The loading and tutorial overlays are created on
 * first use, then kept and shown again, so their handlers are removed and re-added rather than
 * piled up. The record also decides when the test machine may be told that the main screen is
 * free: a notice held back by an open overlay is sent after it has gone.
 */
#include <algorithm>

#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "meta/windows/quest/QuestWindow.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/hud/LivesBuyDoneAnim.h"
#include "stage/scene/Node.h"
#include "tutorial/MetaTutorialOverlay.h"
#include "ui/overlays/Overlay.h"
#include "ui/panels/Panel.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kLoadingOverlayTemplate = "BankLoadingOverlay";
constexpr const char* kMetaTutorialOverlayTemplate = "MetaTutorialOverlay";

/// From `factory`, or the main UI bundle when none is given.
Core::Ref<Stage::Node> InstantiateOverlay(const std::string& name, Core::Ref<Stage::Node> parent,
                                          const Core::Shared<IAssetFactory>& factory) {
    // The port comes first and, when set, is used even if a factory was given. Each branch
    // returns, so parent is moved only once.
    if (HudPorts::InstantiateTemplate) return HudPorts::InstantiateTemplate(name, std::move(parent));
    if (factory) return factory->InstantiateObject(name, std::move(parent), false);
    auto assets = GameAssetsController::Instance();
    // Throws rather than returning an empty node, so a bundle that is not loaded is told apart
    // from a template without an overlay.
    if (!assets || !assets->MainUi()) throw std::runtime_error("GameUIController: the main UI bundle is not loaded");
    return assets->MainUi()->InstantiateObject(name, std::move(parent), false);
}

}  // namespace

Core::Ref<Overlay> GameUIController::CreateOverlay(const std::string& templateName, bool inactive) {
    return CreateOverlay(templateName, inactive, {});
}

// Never returns an empty reference: a template that gives no node, or a node without an Overlay
// component, throws.
Core::Ref<Overlay> GameUIController::CreateOverlay(const std::string& templateName, bool inactive,
                                                   const Core::Shared<IAssetFactory>& factory) {
    auto node = InstantiateOverlay(templateName, _upperLayer, factory);
    auto overlay = node ? node->GetComponent<Overlay>() : Core::Ref<Overlay>();
    if (!overlay) throw std::runtime_error("GameUIController: template " + templateName + " has no overlay");
    // Created last under the upper layer and never reordered: a later overlay draws over an earlier one.
    node->SetAsLastSibling();
    // For an overlay that must stay unseen until ShowOverlay switches its node on.
    if (inactive) node->SetActive(false);
    _createdOverlays.push_back(overlay);
    return overlay;
}

// The panel is listed and its hide event hooked before Show, so a hide that comes early is still
// noticed.
void GameUIController::ShowOverlayPanel(Core::Ref<OverlayPanel> panel) {
    if (!panel) return;
    _activeOverlayPanels.push_back(panel);
    panel->OnBeforeHideEvent.Add(this, &GameUIController::OnOverlayPanelHide);
    panel->Show();
}

void GameUIController::OnOverlayPanelHide(Core::Ref<BasePanel> panel) {
    // Drops the hiding panel and, in the same sweep, entries whose panel no longer exists.
    std::erase_if(_activeOverlayPanels,
                  [&](const Core::Ref<OverlayPanel>& shown) { return !shown || shown.Get() == panel.Get(); });
    if (panel) panel->OnBeforeHideEvent.Remove(this, &GameUIController::OnOverlayPanelHide);
}

void GameUIController::ShowOverlay(Core::Ref<Overlay> overlay) {
    if (!overlay) return;
    // Replaces the record of an overlay that is still up without hiding that one; the newest
    // counts as the open overlay.
    _currentOpenedOverlay = overlay;
    // Removing first keeps one subscription when the same overlay is shown again before it has
    // hidden.
    overlay->OnHideDone.Remove(this, &GameUIController::OnOverlayHide);
    overlay->OnHideDone.Add(this, &GameUIController::OnOverlayHide);
    overlay->PrepareForAnimation(0);
    overlay->GetNode().SetActive(true);
    overlay->Show();
}

void GameUIController::OnOverlayHide(Core::Ref<Overlay> overlay) {
    if (!overlay) return;
    // An overlay shown over another one stays the open overlay when the lower one hides.
    if (_currentOpenedOverlay && _currentOpenedOverlay->TypeName() == overlay->TypeName()) _currentOpenedOverlay = {};
    overlay->OnHideDone.Remove(this, &GameUIController::OnOverlayHide);
    overlay->GetNode().SetActive(false);
    // Only when nothing is left open, and only if a notice was held back or the quest window is
    // up. In other cases the HUD's own show tells the machine.
    if (!_currentOpenedOverlay && (_testMachineAwaitsOverlay || QuestWindowIsActive())) TellTestMachineAfterOverlay();
}

bool GameUIController::QuestWindowIsActive() {
    auto manager = WindowManager::Instance();
    // The cast is empty when another window, or none, is active.
    return manager && Core::RefCast<QuestWindow>(manager->ActiveWindow());
}

void GameUIController::TellTestMachineAfterOverlay() {
    // Cleared before the early return, so an old request can't linger. TellTestMachineMainScreen
    // sets it again if an overlay is open by then.
    _testMachineAwaitsOverlay = false;
    if (!Core::TestMachineQuestWidget::Context()) return;
    // The story goes on once a reward overlay has closed (the next quest's scenes start): a scene
    // that starts hides the HUD, which tells the machine again when it shows. A quest completed in
    // the quest window leaves the window open, and the HUD hidden: the machine is told all the same.
    const int notice = ++_testMachineNotice;
    Core::Juggler::Invoke(kTestMachineSettleSeconds, Core::Callback<void()>(this, [this, notice] {
                              // Every condition is tested after the wait, since the screen may
                              // have changed. The number keeps only the latest request: if two
                              // overlays close within the delay, with notices 1 and 2, the first
                              // call finds 1 against 2 and drops out, and the second one speaks.
                              if (notice != _testMachineNotice || (_state != UIState::Main && !QuestWindowIsActive()) ||
                                  _currentOpenedOverlay || HudPorts::TutorialPlaying() || HudPorts::CutsceneShowing())
                                  return;
                              TellTestMachineMainScreen();
                          }));
}

// Hides the HUD, shows the tutorial overlay and leaves a handler that brings the HUD back when it
// hides. The result is never empty, as failures throw; caller only goes to the log.
Core::Ref<MetaTutorialOverlay> GameUIController::ShowMetaTutorialOverlay(bool fromQuest, const std::string& caller) {
    Core::Syslog::LogInfo("ShowMetaTutorialOverlay (from " + caller + ")");
    HideMainUI(true, true, true, true, true, true);
    if (!_metaTutorialOverlay)
        _metaTutorialOverlay = Core::RefCast<MetaTutorialOverlay>(CreateOverlay(kMetaTutorialOverlayTemplate, true));
    if (!_metaTutorialOverlay) throw std::runtime_error("GameUIController: MetaTutorialOverlay has no such overlay");
    // Runs on every call, not just after creation, because the overlay is reused and fromQuest can
    // differ each time.
    _metaTutorialOverlay->Load(fromQuest);
    ShowOverlay(Core::Ref<Overlay>(_metaTutorialOverlay));
    // Comes on top of the handler that ShowOverlay subscribes; this pair serves only the HUD's
    // return, and again leaves a single subscription.
    _metaTutorialOverlay->OnHideDone.Remove(this, &GameUIController::ShowMainUIAfterCurrentOverlayHide);
    _metaTutorialOverlay->OnHideDone.Add(this, &GameUIController::ShowMainUIAfterCurrentOverlayHide);
    return _metaTutorialOverlay;
}

Core::Ref<Overlay> GameUIController::ShowSmthLoadingOverlay() {
    // Created once and kept; HideSmthLoadingOverlay tells "never created" from "not up" by this
    // reference and its node.
    if (!_loadingOverlay) _loadingOverlay = CreateOverlay(kLoadingOverlayTemplate, false);
    ShowOverlay(_loadingOverlay);
    return _loadingOverlay;
}

// onDone is called without a test and so must not be empty. It gets an empty reference if the
// overlay was never created, the overlay itself at once if it is not up, and otherwise waits for
// the end of the hide.
void GameUIController::HideSmthLoadingOverlay(Core::Callback<void(Core::Ref<Overlay>)> onDone) {
    if (!_loadingOverlay) {
        onDone(Core::Ref<Overlay>());
        return;
    }
    if (!_loadingOverlay->GetNode().ActiveSelf()) {
        // Not up: nothing to wait for.
        onDone(_loadingOverlay);
        return;
    }
    // One completion per call, never a repeat of an earlier one.
    _loadingOverlayHideCallbacks.push_back(std::move(onDone));
    // One subscription serves all waiting callers: three calls during one hide leave three
    // callbacks in the list and one handler, which runs them in the order they came.
    _loadingOverlay->OnHideDone.Remove(this, &GameUIController::OnLoadingOverlayHidden);
    _loadingOverlay->OnHideDone.Add(this, &GameUIController::OnLoadingOverlayHidden);
    // Last, so the callback and the handler are in place even if the hide finishes within this
    // call.
    _loadingOverlay->Hide();
}

void GameUIController::OnLoadingOverlayHidden(Core::Ref<Overlay> overlay) {
    if (overlay) overlay->OnHideDone.Remove(this, &GameUIController::OnLoadingOverlayHidden);
    // Taken out of the member before any callback runs: a callback that asks for another hide then
    // adds to a fresh list and not to the one being walked through.
    auto callbacks = std::move(_loadingOverlayHideCallbacks);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _loadingOverlayHideCallbacks.clear();
    for (auto& callback : callbacks) callback(overlay);
}

// Works once per subscription. If a window is open when the overlay goes, the HUD stays hidden.
void GameUIController::ShowMainUIAfterCurrentOverlayHide(Core::Ref<Overlay> overlay) {
    if (overlay) overlay->OnHideDone.Remove(this, &GameUIController::ShowMainUIAfterCurrentOverlayHide);
    auto windows = WindowManager::Instance();
    if (windows && windows->HasOpenedWindows()) return;
    BringHudBack();
}

void GameUIController::ShowLivesBuy() {
    if (_livesBuyDoneAnim) _livesBuyDoneAnim->Show();
}

}  // namespace Quorlin::Game
