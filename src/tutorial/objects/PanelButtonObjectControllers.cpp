/*
 * Points the tutorial at a single panel button. Loading finds the panel, waits for it to be ready
 * if it must, and has the subclass take the button; the arrow, the nodes needed for the action and
 * the click tracking then work from that one button, while the hole comes from the subclass's
 * mask. A missing panel or button is reported as unavailable. The subclasses supply the panel, the
 * button, the mask and the arrow's figures.
 */
#include "tutorial/objects/PanelButtonObjectControllers.h"

#include "location/decor/panels/SelectionPanel.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/menu/MenuPanelElement.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

namespace {

/// The arrows of the panel-button targets.
constexpr PanelButtonArrow kQuestButtonArrow{45, 120};
constexpr PanelButtonArrow kPlayButtonArrow{135, 120};
constexpr PanelButtonArrow kSelectionButtonArrow{180, 120};
// The figures are angle, then distance: this arrow stands at distance 80, the other three at 120.
constexpr PanelButtonArrow kMenuButtonArrow{90, 80};

}  // namespace

template <class Panel>
bool PanelButtonObjectController<Panel>::PerformLoad(const std::string&) {
    _panel = FindPanel();
    if (!_panel) {
        DispatchUnavailable("no panel to point at");
        return false;
    }
    if (_panel->IsReadyForInteraction())
        OnPanelReady();
    else
        _panel->ReadyForInteractionEvent.Add(this, &PanelButtonObjectController::OnPanelReady);
    // Read only now, since OnPanelReady may have run above and found the button or not.
    return IsReadyForInteraction;
}

template <class Panel>
void PanelButtonObjectController<Panel>::OnPanelReady() {
    if (!_panel) return;
    // Makes the handler run once; a later readiness event of the panel does not take the button
    // again.
    _panel->ReadyForInteractionEvent.Remove(this, &PanelButtonObjectController::OnPanelReady);
    if (!TakeButton(*_panel) || !_button) {
        DispatchUnavailable("the panel has no button to point at");
        return;
    }
    DispatchReadyForInteraction();
}

template <class Panel>
void PanelButtonObjectController<Panel>::PerformShowArrow(Core::Callback<void()> onDone) {
    auto tool = TutorialArrowTool::Instance();
    // onDone is still called without a tool or button, so a caller waiting for the arrow can go
    // on.
    if (!tool || !_button) {
        onDone();
        return;
    }
    tool->AddArrow(_button->NodeRef(), _arrow.angle, _arrow.distance, std::move(onDone));
}

template <class Panel>
std::vector<TutorialHiderHole> PanelButtonObjectController<Panel>::EnumerateHolesForHider() {
    auto mask = MaskImage();
    // A button without a mask image gets no hole.
    if (!mask) return {};
    return {TutorialHiderHole::FromGuiObjectRect(mask, 0)};
}

template <class Panel>
std::vector<Core::Ref<Stage::Node>> PanelButtonObjectController<Panel>::EnumerateNeededGuiObjectsForAction() {
    if (!_button) return {};
    return {_button->NodeRef()};
}

template <class Panel>
void PanelButtonObjectController<Panel>::PerformStartActionTracking() {
    if (_button) _button->AddClickListener(this, &PanelButtonObjectController::OnButtonClick);
}

template <class Panel>
void PanelButtonObjectController<Panel>::PerformStopActionTracking() {
    // Needs the same button that was subscribed, so the reference has to outlive the tracking.
    if (_button) _button->RemoveClickListener(this, &PanelButtonObjectController::OnButtonClick);
}

template <class Panel>
void PanelButtonObjectController<Panel>::OnButtonClick(Core::Ref<BaseButton>) {
    DispatchActionDone();
}

template <class Panel>
void PanelButtonObjectController<Panel>::Dispose() {
    if (_panel) _panel->ReadyForInteractionEvent.Remove(this, &PanelButtonObjectController::OnPanelReady);
    TutorialActionObjectController::Dispose();
    // Follows the base Dispose, as click tracking can be undone only while the button is held; the
    // call is virtual, so the menu target drops its panel element here too.
    ForgetButton();
    _panel.Reset();
}

// The template's bodies are visible only in this source file, so they are instantiated here for
// each panel type; a target defined elsewhere over another panel would need its own line.
template class PanelButtonObjectController<QuestPanel>;
template class PanelButtonObjectController<LevelStartPanel>;
template class PanelButtonObjectController<SelectionPanel>;
template class PanelButtonObjectController<MenuPanel>;

QuestsButtonOfMainSceneController::QuestsButtonOfMainSceneController()
    : PanelButtonObjectController(kQuestButtonArrow) {}
Core::Ref<QuestPanel> QuestsButtonOfMainSceneController::FindPanel() const { return QuestPanel::Instance(); }
bool QuestsButtonOfMainSceneController::TakeButton(QuestPanel& panel) {
    // Kept again here because the base's panel reference is private and MaskImage needs the panel.
    _questPanel = Core::Ref<QuestPanel>(&panel);
    _button = panel.QuestButton();
    return static_cast<bool>(_button);
}
Core::Ref<Stage::Image> QuestsButtonOfMainSceneController::MaskImage() const {
    return _questPanel ? _questPanel->ButtonTutorialMask() : nullptr;
}

PlayButtonOfMainSceneController::PlayButtonOfMainSceneController() : PanelButtonObjectController(kPlayButtonArrow) {}
Core::Ref<LevelStartPanel> PlayButtonOfMainSceneController::FindPanel() const { return LevelStartPanel::Instance(); }
bool PlayButtonOfMainSceneController::TakeButton(LevelStartPanel& panel) {
    _startPanel = Core::Ref<LevelStartPanel>(&panel);
    _button = panel.StartLevelButton();
    return static_cast<bool>(_button);
}
Core::Ref<Stage::Image> PlayButtonOfMainSceneController::MaskImage() const {
    return _startPanel ? _startPanel->ButtonTutorialMask() : nullptr;
}

SelectionButtonOfMainSceneController::SelectionButtonOfMainSceneController()
    : PanelButtonObjectController(kSelectionButtonArrow) {}
Core::Ref<SelectionPanel> SelectionButtonOfMainSceneController::FindPanel() const { return SelectionPanel::Instance(); }
bool SelectionButtonOfMainSceneController::TakeButton(SelectionPanel& panel) {
    _selectionPanel = Core::Ref<SelectionPanel>(&panel);
    _button = panel.Btn;
    return static_cast<bool>(_button);
}
Core::Ref<Stage::Image> SelectionButtonOfMainSceneController::MaskImage() const {
    return _selectionPanel ? _selectionPanel->ButtonTutorialMask : nullptr;
}

MenuButtonOfMainSceneController::MenuButtonOfMainSceneController(MainScreenType sceneType)
    : PanelButtonObjectController(kMenuButtonArrow), _sceneType(sceneType) {}
Core::Ref<MenuPanel> MenuButtonOfMainSceneController::FindPanel() const { return MenuPanel::Instance(); }
bool MenuButtonOfMainSceneController::TakeButton(MenuPanel& panel) {
    // One menu panel holds several of these buttons, so the scene type picks the element; none for
    // that type makes the target unavailable through OnPanelReady.
    _panelElement = panel.GetElementBySceneType(_sceneType);
    if (!_panelElement) return false;
    _button = _panelElement->Button();
    return static_cast<bool>(_button);
}
Core::Ref<Stage::Image> MenuButtonOfMainSceneController::MaskImage() const {
    return _panelElement ? _panelElement->TutorialMask() : nullptr;
}
void MenuButtonOfMainSceneController::ForgetButton() {
    PanelButtonObjectController::ForgetButton();
    _panelElement.Reset();
}

}  // namespace Quorlin::Game
