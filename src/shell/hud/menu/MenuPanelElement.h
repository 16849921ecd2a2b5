#pragma once

#include <string>

#include "base/fields/Fields.h"
#include "stage/scene/Component.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

class BaseButton;
class MenuPanel;

/// One button of the menu panel, leading to one main screen. The element of the screen shown is
/// highlighted and does nothing when tapped.
class MenuPanelElement : public Stage::Component {
public:
    virtual MainScreenType SceneType() const = 0;
    virtual void Init(Core::Ref<MenuPanel> menuPanel, bool activeStatus);
    void SetStatus(bool activeStatus);
    bool ActiveStatus() const { return _activeStatus; }
    Core::Ref<Stage::Image> TutorialMask() const { return _tutorialMask; }
    Core::Ref<BaseButton> Button() const { return _btn; }

    void AddClickListener();
    void RemoveClickListener();

    void Bind(Core::Fields& fields) override;

protected:
    /// What a tap on an inactive element does once the panel has selected it.
    virtual void PerformOnClick() = 0;

    Core::Ref<MenuPanel> _menuPanel;

private:
    void OnClick(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _btn;
    Core::Ref<Stage::Image> _bg;
    std::string _notActiveBgSp;
    std::string _activeBgSp;
    Core::Ref<Stage::Image> _icon;
    Core::Color _iconNonActiveColor{1, 1, 1, 1};
    Core::Color _iconActiveColor{1, 1, 1, 1};
    Core::Ref<Stage::Image> _tutorialMask;
    bool _activeStatus = false;
};

/// Leads home: hides the main HUD and switches to the location of the player's character.
class HomeMenuPanelElement : public MenuPanelElement {
    STAGE_COMPONENT(HomeMenuPanelElement)

public:
    MainScreenType SceneType() const override { return MainScreenType::Location; }

protected:
    void PerformOnClick() override;
};

/// Leads to a dressing room of the player's character.
class DressingMenuPanelElement : public MenuPanelElement {
    STAGE_COMPONENT(DressingMenuPanelElement)

public:
    MainScreenType SceneType() const override { return MainScreenType::Wardrobe; }
    void Init(Core::Ref<MenuPanel> menuPanel, bool activeStatus) override;

protected:
    void PerformOnClick() override;
    void SwitchToDressing(MainScreenType type);
};

/// Leads to the make-up room.
class MakeupMenuPanelElement : public DressingMenuPanelElement {
    STAGE_COMPONENT(MakeupMenuPanelElement)

public:
    MainScreenType SceneType() const override { return MainScreenType::Makeup; }
    /// Skips the wardrobe's Init: the make-up button receives no flying wardrobe skins.
    void Init(Core::Ref<MenuPanel> menuPanel, bool activeStatus) override {
        MenuPanelElement::Init(menuPanel, activeStatus);  // NOLINT(bugprone-parent-virtual-call)
    }

protected:
    void PerformOnClick() override { SwitchToDressing(MainScreenType::Makeup); }
};

}  // namespace Quorlin::Game
