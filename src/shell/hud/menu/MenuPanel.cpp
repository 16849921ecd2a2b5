/*
 * Keeps the highlighted menu element in step with the main screen shown and tells listeners when
 * the panel can be used. Init makes the panel reachable through Instance, places it and hands
 * itself to its elements, which call back into it when tapped. Each show selects the element of
 * the current screen again. Neither init nor show attaches click listeners; that is left to
 * callers of AddClickListeners, while dispose removes them.
 */
#include "shell/hud/menu/MenuPanel.h"

#include "framework/SceneInstance.h"
#include "framework/screen/ScreenUtil.h"
#include "shell/hud/menu/MenuPanelElement.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IMainScreen.h"

namespace Quorlin::Game {

STAGE_REGISTER(MenuPanel);

Core::Ref<MenuPanel> MenuPanel::Instance() { return Core::SceneInstance<MenuPanel>::Get(); }

void MenuPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    FIELDS(fields, _activeElementOnStart);
    _layout.Bind(fields);
}

void MenuPanel::PerformInit() {
    Panel::PerformInit();
    Core::SceneInstance<MenuPanel>::Set(*this);
    _layout.Apply(GetNode(), true);
    // The elements in template order.
    _elements = GetNode().GetComponentsInChildren<MenuPanelElement>(true);
    // With no start element set, the comparison fails throughout and the elements all begin
    // inactive.
    for (auto& element : _elements) element->Init(Core::Ref<MenuPanel>(this), element == _activeElementOnStart);
}

bool MenuPanel::TakeOrientationLayout() { return _layout.ApplyIfTurned(GetNode(), true); }

void MenuPanel::PerformBeforeShow() {
    Panel::PerformBeforeShow();
    _isReadyForInteraction = false;
    auto screens = ScreenManager::Instance();
    auto current = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    // With no current screen, or one that is not a main screen, the highlight stays where it was.
    if (auto* main = current ? dynamic_cast<IMainScreen*>(current.Get()) : nullptr)
        SetSelectedSceneType(main->GetMainScreenType());
}

void MenuPanel::PerformAfterShow() {
    Panel::PerformAfterShow();
    // Set before the event, so a handler that asks IsReadyForInteraction already gets true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void MenuPanel::PerformBeforeHide() {
    Panel::PerformBeforeHide();
    _isReadyForInteraction = false;
}

void MenuPanel::PerformDispose() {
    RemoveClickListeners();
    Core::SceneInstance<MenuPanel>::Clear(*this);
    Panel::PerformDispose();
}

void MenuPanel::SetSelectedSceneType(MainScreenType sceneType) {
    // Writes the status of the whole row, so selecting Makeup also switches Wardrobe off. A type
    // that no element has leaves nothing highlighted.
    for (auto& element : _elements)
        if (element) element->SetStatus(element->SceneType() == sceneType);
}

Core::Ref<MenuPanelElement> MenuPanel::GetElementBySceneType(MainScreenType sceneType) const {
    // The first match in template order wins; the result is an empty reference when there is none.
    for (const auto& element : _elements)
        if (element && element->SceneType() == sceneType) return element;
    return {};
}

void MenuPanel::AddClickListeners() {
    for (auto& element : _elements)
        if (element) element->AddClickListener();
}

void MenuPanel::RemoveClickListeners() {
    for (auto& element : _elements)
        if (element) element->RemoveClickListener();
}

}  // namespace Quorlin::Game
