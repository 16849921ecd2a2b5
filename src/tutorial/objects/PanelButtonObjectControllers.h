#pragma once

#include "tutorial/objects/TutorialObjectController.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

class BaseButton;
class LevelStartPanel;
class MenuPanel;
class MenuPanelElement;
class QuestPanel;
class SelectionPanel;

/// Where the arrow of a panel-button target stands.
struct PanelButtonArrow {
    float angle = 0;
    float distance = 0;
};

/// A target that is one button of a HUD or story panel: ready with the panel, one arrow at the
/// button, one hole cut by the button's mask, and done when the button is pressed. The four
/// panel buttons differ only in the panel, how the button and mask are found and the arrow.
template <class Panel>
class PanelButtonObjectController : public TutorialActionObjectController {
public:
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    explicit PanelButtonObjectController(PanelButtonArrow arrow) : _arrow(arrow) {}

    virtual Core::Ref<Panel> FindPanel() const = 0;
    /// Takes the button (and what else it needs) from the ready panel; false when it is missing.
    virtual bool TakeButton(Panel& panel) = 0;
    virtual Core::Ref<Stage::Image> MaskImage() const = 0;
    virtual void ForgetButton() { _button.Reset(); }

    bool PerformLoad(const std::string& params) override;
    void PerformShowArrow(Core::Callback<void()> onDone) override;
    void PerformHideArrow() override {}
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

    Core::Ref<BaseButton> _button;

private:
    void OnPanelReady();
    void OnButtonClick(Core::Ref<BaseButton> button);

    PanelButtonArrow _arrow;
    Core::Ref<Panel> _panel;
};

/// The quest button of the main screen.
class QuestsButtonOfMainSceneController : public PanelButtonObjectController<QuestPanel> {
public:
    QuestsButtonOfMainSceneController();

protected:
    Core::Ref<QuestPanel> FindPanel() const override;
    bool TakeButton(QuestPanel& panel) override;
    Core::Ref<Stage::Image> MaskImage() const override;

private:
    Core::Ref<QuestPanel> _questPanel;
};

/// The play button of the main screen.
class PlayButtonOfMainSceneController : public PanelButtonObjectController<LevelStartPanel> {
public:
    PlayButtonOfMainSceneController();

protected:
    Core::Ref<LevelStartPanel> FindPanel() const override;
    bool TakeButton(LevelStartPanel& panel) override;
    Core::Ref<Stage::Image> MaskImage() const override;

private:
    Core::Ref<LevelStartPanel> _startPanel;
};

/// The selection panel's button of the location screen.
class SelectionButtonOfMainSceneController : public PanelButtonObjectController<SelectionPanel> {
public:
    SelectionButtonOfMainSceneController();

protected:
    Core::Ref<SelectionPanel> FindPanel() const override;
    bool TakeButton(SelectionPanel& panel) override;
    Core::Ref<Stage::Image> MaskImage() const override;

private:
    Core::Ref<SelectionPanel> _selectionPanel;
};

/// One button of the menu panel: home, wardrobe or make-up, by the scene type it leads to.
class MenuButtonOfMainSceneController : public PanelButtonObjectController<MenuPanel> {
public:
    explicit MenuButtonOfMainSceneController(MainScreenType sceneType);

protected:
    Core::Ref<MenuPanel> FindPanel() const override;
    bool TakeButton(MenuPanel& panel) override;
    Core::Ref<Stage::Image> MaskImage() const override;
    void ForgetButton() override;

private:
    MainScreenType _sceneType;
    Core::Ref<MenuPanelElement> _panelElement;
};

}  // namespace Quorlin::Game
