// The level screen as the hubs below it reach it.
#include "app/PortsLevel.h"

#include "app/AppHelpers.h"
#include "level/LevelPorts.h"
#include "level/Match3Screen.h"
#include "level/windows/BuyTurnsWindow.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "shell/hud/HudPorts.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

namespace {

/// The round's interaction locks of the level screen, while one exists.
class LevelWindowLocks : public Core::Object, public ILevelWindowLockPort {
public:
    // The lock methods look the screen up anew at each call, so the port holds no screen and stays
    // usable when one level screen gives way to another.
    bool LevelScreenExists() override { return static_cast<bool>(Match3Screen::Instance()); }
    // With no level screen the request is dropped, not kept for a screen made later.
    void AddM3RoundInteractionsLock() override {
        if (auto screen = Match3Screen::Instance()) screen->AddM3RoundInteractionsLock();
    }
    void RemoveM3RoundInteractionsLock() override {
        if (auto screen = Match3Screen::Instance()) screen->RemoveM3RoundInteractionsLock();
    }
};

}  // namespace

void WireLevelPorts() {
    GameWindowManager::LevelLocks = Core::MakeShared<LevelWindowLocks>();
    // False means there was no level screen to quit. True means only that TryQuit was called, not
    // that the level has ended.
    HudPorts::TryQuitLevel = [] {
        auto screen = Match3Screen::Instance();
        if (!screen) return false;
        screen->TryQuit();
        return true;
    };
    BuyTurnsWindow::StorePrice = [](const BankLibItem& bank) {
        return AppPurchasingUtil::GetStoreLocalizedPrice(bank);
    };
}

// LevelPorts is reset here too, though WireLevelPorts sets nothing in it; WireTutorialPorts does.
void ResetLevelPorts() {
    GameWindowManager::LevelLocks.Reset();
    HudPorts::TryQuitLevel = {};
    BuyTurnsWindow::StorePrice = {};
    LevelPorts::Reset();
}

}  // namespace Quorlin::Game
