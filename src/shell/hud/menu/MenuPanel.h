#pragma once

#include <vector>

#include "base/Event.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/Panel.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Game {

class MenuPanelElement;

/// The row of buttons that moves the player between the main screens. The element of the screen
/// shown is highlighted; tapping another highlights it at once and switches screens.
class MenuPanel : public Panel {
    STAGE_COMPONENT(MenuPanel)

public:
    static Core::Ref<MenuPanel> Instance();

    void SetSelectedSceneType(MainScreenType sceneType);
    Core::Ref<MenuPanelElement> GetElementBySceneType(MainScreenType sceneType) const;
    void AddClickListeners();
    void RemoveClickListeners();
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;
    const std::vector<Core::Ref<MenuPanelElement>>& Elements() const { return _elements; }

    void Bind(Core::Fields& fields) override;
    bool TakeOrientationLayout() override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    OrientationLayout _layout;  // anchored y and scale per orientation; x stays
    std::vector<Core::Ref<MenuPanelElement>> _elements;
    Core::Ref<MenuPanelElement> _activeElementOnStart;
    bool _isReadyForInteraction = false;
};

}  // namespace Quorlin::Game
