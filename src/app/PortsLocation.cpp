#include "app/PortsLocation.h"

#include "location/characters/NpcsStorage.h"
#include "location/cutscenes/CurtainController.h"
#include "location/cutscenes/SceneCurtain.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/story/QuestsCutscenesController.h"
#include "offers/OfferPorts.h"
#include "player/controllers/EconomyPorts.h"
#include "player/save/QuestData.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/MainScreenHelper.h"

namespace Quorlin::Game {

namespace {

/// The loaded location as the decor rules see it: its scene decors.
class LocationPort : public ILocationPort {
public:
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

/// The quest cutscenes as the main screens follow them: their start and end, the location's
/// state machine and the curtain.
class MainScreenCutscenes : public IMainScreenCutscenesPort, public Core::Object {
public:
    void Subscribe(Core::Callback<void()> onCutscenesStarted, Core::Callback<void()> onAllCutscenesDone) override {
        Unsubscribe();
        _onStarted = std::move(onCutscenesStarted);
        _onDone = std::move(onAllCutscenesDone);
        if (auto cutscenes = QuestsCutscenesController::Instance()) {
            cutscenes->OnShowCutscenesStarted.Add(this, &MainScreenCutscenes::Started);
            cutscenes->OnShowAllCutscenesDone.Add(this, &MainScreenCutscenes::Done);
        }
    }
    void Unsubscribe() override {
        if (auto cutscenes = QuestsCutscenesController::Instance()) {
            cutscenes->OnShowCutscenesStarted.Remove(this, &MainScreenCutscenes::Started);
            cutscenes->OnShowAllCutscenesDone.Remove(this, &MainScreenCutscenes::Done);
        }
        _onStarted = {};
        _onDone = {};
    }
    std::string CurrentStateType() const override {
        auto machine = LocationSceneStateMachine::Instance();
        return machine ? machine->CurrentStateType() : std::string();
    }
    void SwitchToCutsceneState() override {
        if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToCutsceneState();
    }
    void SwitchToIdleState(bool entering) override {
        if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToIdleState(entering);
    }
    bool CurtainExists() const override { return static_cast<bool>(CurtainController::Instance()); }
    bool CurtainIsShown() const override {
        auto curtain = CurtainController::Instance();
        return curtain && curtain->Curtain() && curtain->Curtain()->IsShown();
    }
    void ShowCurtain() override {
        if (auto curtain = CurtainController::Instance()) curtain->ShowCurtain();
    }

private:
    void Started(Save::QuestState) {
        if (_onStarted) _onStarted();
    }
    void Done() {
        if (_onDone) _onDone();
    }

    Core::Callback<void()> _onStarted;
    Core::Callback<void()> _onDone;
};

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
            if (!decors) return onDone();
            decors->InitLocation(std::move(roomsRoot), locationId, std::move(onDone));
        });
    LocationPorts::LoadLocation =
        Core::Callback<void(Core::Ref<Stage::Node>, int)>::Unowned([](auto roomsRoot, int id) {
            if (auto decors = SceneDecorController::Instance()) decors->LoadLocation(std::move(roomsRoot), id);
        });
    LocationPorts::SetSceneDecors = Core::Callback<void(const LocationPorts::Skins&)>::Unowned([](const auto& skins) {
        if (auto decors = SceneDecorController::Instance()) decors->SetSceneDecors(skins);
    });
    LocationPorts::LoadCurrentCharacters = Core::Callback<void(int, Done)>::Unowned([](int npcId, Done onDone) {
        auto npcs = NpcsStorage::Instance();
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
    MainScreenHelper::CutscenesPort = Core::MakeShared<MainScreenCutscenes>();
    HudPorts::HideLocationCurtain = [] {
        if (auto curtain = CurtainController::Instance()) curtain->HideCurtain();
    };
}

void ResetLocationPorts() {
    LocationPorts::Reset();
    HudPorts::LocationStateType = {};
    HudPorts::HideLocationCurtain = {};
    OfferPorts::Reset();
    EconomyPorts::Reset();
    MainScreenHelper::CutscenesPort = nullptr;
}

}  // namespace Quorlin::Game
