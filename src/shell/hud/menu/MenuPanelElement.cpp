/*
 * Turns a tap on a menu button into a change of main screen. OnClick ignores the element that is
 * already active, lets the panel move the highlight, and then runs the subclass's PerformOnClick,
 * which asks ScreenManager for the location or a dressing room. The wardrobe and make-up elements
 * share SwitchToDressing and differ in the screen type they pass to it.
 */
#include "shell/hud/menu/MenuPanelElement.h"

#include "library/records/story/QuestChapterLibItem.h"
#include "library/rewards/DropItem.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/dressing/DressingScreen.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(HomeMenuPanelElement);
STAGE_REGISTER(DressingMenuPanelElement);
STAGE_REGISTER(MakeupMenuPanelElement);

namespace {

/// The character of the current chapter, whose location and rooms the menu leads to.
int CurrentNpcId() {
    // The result is 0 when the player, the quest controller or the current chapter is missing.
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    return quests && quests->CurrentChapter() ? quests->CurrentChapter()->npc : 0;
}

}  // namespace

void MenuPanelElement::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _btn);
    FIELDS(fields, _bg, _notActiveBgSp, _activeBgSp, _icon, _iconNonActiveColor, _iconActiveColor, _tutorialMask);
    Stage::MarkAsset(fields, "notActiveBgSp", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "activeBgSp", Stage::AssetKind::Sprite);
}

void MenuPanelElement::Init(Core::Ref<MenuPanel> menuPanel, bool activeStatus) {
    _menuPanel = std::move(menuPanel);
    SetStatus(activeStatus);
}

void MenuPanelElement::SetStatus(bool activeStatus) {
    _activeStatus = activeStatus;
    if (_bg) {
        const auto& sprite = activeStatus ? _activeBgSp : _notActiveBgSp;
        // An empty sprite name keeps the present background, so an element can show its status by
        // icon colour alone.
        if (!sprite.empty()) _bg->SetSprite(sprite);
    }
    if (_icon) _icon->SetColor(activeStatus ? _iconActiveColor : _iconNonActiveColor);
}

void MenuPanelElement::AddClickListener() {
    if (!_btn) return;
    // Removing first keeps a repeated call from attaching OnClick twice, which would run it twice
    // for one tap.
    _btn->RemoveClickListener(this, &MenuPanelElement::OnClick);
    _btn->AddClickListener(this, &MenuPanelElement::OnClick);
}

void MenuPanelElement::RemoveClickListener() {
    if (_btn) _btn->RemoveClickListener(this, &MenuPanelElement::OnClick);
}

void MenuPanelElement::OnClick(Core::Ref<BaseButton>) {
    if (_activeStatus) return;
    // The panel calls SetStatus on this element too, so _activeStatus is true before the screen
    // switch begins and a second tap stops at the check above.
    if (_menuPanel) _menuPanel->SetSelectedSceneType(SceneType());
    PerformOnClick();
}

void HomeMenuPanelElement::PerformOnClick() {
    if (auto hub = GameUIController::Instance()) hub->HideMainUI(true, true, true, true, true, true);
    if (auto screens = ScreenManager::Instance()) screens->SwitchToLocationScreen();
}

void DressingMenuPanelElement::Init(Core::Ref<MenuPanel> menuPanel, bool activeStatus) {
    MenuPanelElement::Init(std::move(menuPanel), activeStatus);
    // MakeupMenuPanelElement derives from this class but calls MenuPanelElement::Init directly, so
    // this registration is not repeated for its button.
    if (auto drops = GameHudDropController::Instance()) drops->RegisterReceiver(DropItem::WARDROBE_SKIN, NodeRef());
}

void DressingMenuPanelElement::PerformOnClick() { SwitchToDressing(MainScreenType::Wardrobe); }

void DressingMenuPanelElement::SwitchToDressing(MainScreenType type) {
    if (auto hub = GameUIController::Instance())
        if (auto selection = hub->GetSelectionPanel()) selection->Hide();
    // A static flag, set before the switch so that it already holds when the dressing screen
    // opens.
    DressingScreen::IsEnteredManually = true;
    auto screens = ScreenManager::Instance();
    if (!screens) return;
    // The character is looked up at the moment of the tap, so the button follows the current
    // chapter without being initialised again.
    screens->SwitchToDressingScreen(MainScreenTypeUtil::GetDressingType(type), CurrentNpcId(), nullptr, {}, {});
}

}  // namespace Quorlin::Game
