/*
 * Fills the ports of the location, HUD, offers and economy with small forwarders to the location's
 * scene decor, characters and state machine. Each forwarder looks its target up at the moment of
 * the call, so wiring may come before a location exists and no controller is kept here. With no
 * target, queries give an empty or false answer and commands do nothing, except that a command
 * with a completion callback still runs it.
 */
#include "app/PortsLocation.h"

#include "location/characters/NpcsStorage.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "offers/OfferPorts.h"
#include "player/controllers/EconomyPorts.h"
#include "shell/hud/HudPorts.h"

namespace Quorlin::Game {

namespace {

/// The loaded location as the decor rules see it: its scene decors.
class LocationPort : public ILocationPort {
public:
    // The result is empty both without a controller and when the controller finds no such decor,
    // so callers can't tell the two apart. The found reference is locked into a shared pointer
    // before the cast to the interface.
    Core::Shared<ISceneDecor> FindDecor(const Core::Shared<DecorLibItem>& decor) override {
        auto controller = SceneDecorController::Instance();
        auto found = controller ? controller->FindDecor(decor.Get()) : Core::Ref<SceneDecor>();
        return found ? Core::SharedCast<ISceneDecor>(found.Lock()) : Core::Shared<ISceneDecor>();
    }
    void AddNeedRestoreDecors(const Core::Shared<DecorLibItem>& decor) override {
        if (auto controller = SceneDecorController::Instance()) controller->AddNeedRestoreDecors(decor);
    }
    void UpdateSkins(int npcId) override {
        if (auto npcs = NpcsStorage::Instance()) npcs->UpdateSkins(npcId);
    }
};

// An empty string stands for a missing state machine; the HUD port below turns that into "Idle".
std::string CurrentStateType() {
    auto machine = LocationSceneStateMachine::Instance();
    return machine ? machine->CurrentStateType() : std::string();
}

}  // namespace

void WireLocationPorts() {
    using Done = LocationPorts::Done;
    LocationPorts::DecorCameraInAction = Core::Callback<void(bool)>::Unowned([](bool inAction) {
        if (auto decors = SceneDecorController::Instance()) decors->SetCameraInAction(inAction);
    });
    LocationPorts::InitLocation = Core::Callback<void(Core::Ref<Stage::Node>, int, Done)>::Unowned(
        [](auto roomsRoot, int locationId, Done onDone) {
            auto decors = SceneDecorController::Instance();
            // Without a controller the callback runs at once, inside the call, so a caller waiting
            // for it still goes on. Otherwise it is handed over to the controller.
            if (!decors) return onDone();
            decors->InitLocation(std::move(roomsRoot), locationId, std::move(onDone));
        });
    // Unlike InitLocation this has no completion callback, so the caller isn't told when a missing
    // controller means nothing was loaded.
    LocationPorts::LoadLocation =
        Core::Callback<void(Core::Ref<Stage::Node>, int)>::Unowned([](auto roomsRoot, int id) {
            if (auto decors = SceneDecorController::Instance()) decors->LoadLocation(std::move(roomsRoot), id);
        });
    LocationPorts::SetSceneDecors = Core::Callback<void(const LocationPorts::Skins&)>::Unowned([](const auto& skins) {
        if (auto decors = SceneDecorController::Instance()) decors->SetSceneDecors(skins);
    });
    LocationPorts::LoadCurrentCharacters = Core::Callback<void(int, Done)>::Unowned([](int npcId, Done onDone) {
        auto npcs = NpcsStorage::Instance();
        // Completes at once when there is no character storage, as InitLocation does.
        if (!npcs) return onDone();
        npcs->LoadCurrentCharacters(npcId, std::move(onDone));
    });
    // Before the location exists the HUD reads its state as idle.
    HudPorts::LocationStateType = [] {
        auto type = CurrentStateType();
        return type.empty() ? std::string("Idle") : type;
    };
    OfferPorts::SceneDecorControllerExists =
        Core::Callback<bool()>::Unowned([] { return static_cast<bool>(SceneDecorController::Instance()); });
    EconomyPorts::Location = Core::MakeShared<LocationPort>();
}

// HudPorts is shared with the level, story and tutorial wiring, so only the entry set here is
// cleared; the other three are reset through their own Reset.
void ResetLocationPorts() {
    LocationPorts::Reset();
    HudPorts::LocationStateType = {};
    OfferPorts::Reset();
    EconomyPorts::Reset();
}

}  // namespace Quorlin::Game
