/*
 * Publishes the current selection button panel through a global pointer and tracks when it can be
 * used. Init sets the pointer and the layout, each showing picks the icon for the current screen,
 * and the ready flag is true only from the end of the show until the start of the hide.
 */
#include "location/decor/panels/SelectionPanel.h"

#include "shell/screens/ScreenManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IMainScreen.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SelectionPanel);

namespace {

// Does not own the panel, so PerformDispose has to clear it.
SelectionPanel* g_selectionPanel = nullptr;

}  // namespace

Core::Ref<SelectionPanel> SelectionPanel::Instance() {
    return g_selectionPanel ? Core::Ref<SelectionPanel>(g_selectionPanel) : Core::Ref<SelectionPanel>();
}

void SelectionPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, Btn, ButtonTutorialMask, _decoratingIco, _wardrobeIco, _makeupIco);
    _layout.Bind(fields);
    REQUIRED(fields, Btn);
}

void SelectionPanel::PerformInit() {
    BottomSidePanel::PerformInit();
    g_selectionPanel = this;
    _layout.Apply(GetNode(), true);
}

void SelectionPanel::PerformBeforeShow() {
    _isReadyForInteraction = false;
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    auto* main = screen ? dynamic_cast<IMainScreen*>(screen.Get()) : nullptr;
    // No screen, or one that is not an IMainScreen, counts as the location and gets the decorating
    // icon.
    const auto type = main ? main->GetMainScreenType() : MainScreenType::Location;
    const std::string& icon = type == MainScreenType::Wardrobe ? _wardrobeIco
                              : type == MainScreenType::Makeup ? _makeupIco
                                                               : _decoratingIco;
    if (Btn && !icon.empty()) Btn->SetSprite(icon, true);
}

void SelectionPanel::PerformAfterShow() {
    // Set before the event, so a listener that asks IsReadyForInteraction gets true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void SelectionPanel::PerformBeforeHide() { _isReadyForInteraction = false; }

void SelectionPanel::PerformDispose() {
    // A newer panel may have taken the slot, and disposing the older one must leave it there.
    if (g_selectionPanel == this) g_selectionPanel = nullptr;
}

}  // namespace Quorlin::Game
