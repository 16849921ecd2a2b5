/*
 * Opens the skins panel and the decor selector from the hub. The skins calls differ only in what
 * they load: a decor, one NPC's body part, or a ready list of skins. Each loads the panel before
 * putting it up as an overlay panel, then returns it so the caller can go on with it, or returns
 * an empty reference when the hub has no such panel.
 */
#include "location/decor/panels/DecorSelector.h"
#include "location/decor/skins/SkinsPanel.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Core::Ref<SkinsPanel> GameUIController::ShowSkinsPanel(Core::Ref<SceneDecor> decor) {
    if (!_skinsPanel) return {};
    _skinsPanel->Load(std::move(decor));
    ShowOverlayPanel(Core::Ref<OverlayPanel>(_skinsPanel));
    return _skinsPanel;
}

Core::Ref<SkinsPanel> GameUIController::ShowSkinsPanel(const NpcLibItem* npc, int bodyPartId,
                                                       MainScreenType mainSceneType,
                                                       Core::Shared<NpcSkinLibItem> initialSkin) {
    if (!_skinsPanel) return {};
    // The panel is kept by the hub and reused, so it must be loaded again before each show;
    // otherwise it would come up with what the last caller loaded.
    _skinsPanel->Load(npc, bodyPartId, mainSceneType, std::move(initialSkin));
    ShowOverlayPanel(Core::Ref<OverlayPanel>(_skinsPanel));
    return _skinsPanel;
}

Core::Ref<SkinsPanel> GameUIController::ShowSkinsPanel(const std::vector<Core::Shared<NpcSkinLibItem>>& skins,
                                                       MainScreenType mainSceneType) {
    if (!_skinsPanel) return {};
    _skinsPanel->Load(skins, mainSceneType);
    ShowOverlayPanel(Core::Ref<OverlayPanel>(_skinsPanel));
    return _skinsPanel;
}

void GameUIController::ShowDecorSelector(glm::vec2 screenPosition) {
    if (_decorSelector) _decorSelector->ShowOn(screenPosition);
    if (_questPanel) _questPanel->AddInteractionLock("GameUIController::ShowDecorSelector");
    if (_levelStartPanel) _levelStartPanel->AddInteractionLock("GameUIController::ShowDecorSelector");
}

void GameUIController::HideDecorSelector() {
    if (_decorSelector && _decorSelector->IsShown()) {
        if (_questPanel) _questPanel->RemoveInteractionLock("GameUIController::HideDecorSelector");
        if (_levelStartPanel) _levelStartPanel->RemoveInteractionLock("GameUIController::HideDecorSelector");
    }
    // Hide is asked of the selector even when it is not shown.
    if (_decorSelector) _decorSelector->Hide();
}

}  // namespace Quorlin::Game
