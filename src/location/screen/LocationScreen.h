#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "location/screen/PreviewDecors.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IMainScreen.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Camera;
class Node;
class Timeline;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DecorLibItem;
class DecorSkinLibItem;
class LocationArtScene;
class LocationArtSceneStorage;
class MainScreenHelper;
class SceneDecor;

/// The screen "Location": the home location where the story characters stand in the rooms the
/// player renovates. It shows the art scene of the target character's location, hands its
/// cameras and bounds to the camera controller, and enters its first mode: an ordinary visit, a
/// visit from a quest, a preview of decor variants, or the placing of a decor won as a reward.
class LocationScreen : public BaseScreen, public IMainScreen {
public:
    static constexpr const char* ScreenName = "Location";
    /// The target character of the latest load of any kind.
    static inline int LastNpcId = 0;
    /// The target character of the latest ordinary load (neither preview nor reward placing).
    static inline int LastNpcIdInPreview = 0;

    LocationScreen();
    ~LocationScreen() override;

    MainScreenType GetMainScreenType() const override { return MainScreenType::Location; }
    int CurrentLocationId() const;
    Core::Ref<Stage::Camera> CurrentCutsceneCamera() const;
    Core::Ref<Stage::Node> CurrentCutsceneCameraObject() const;
    Core::Ref<LocationArtScene> CurrentArtScene() const { return _currentArtScene; }
    Core::Ref<Stage::Camera> MainCamera() const { return _mainCamera; }
    bool IsPreview() const { return _decorsForPreview.has_value(); }
    bool IsRewardPlacing() const { return static_cast<bool>(_decorDropGet); }
    bool ActivateIdleState() const { return _activateIdleState; }

    /// The type name of the location state machine's current state.
    std::string GetCurrentState() const;
    /// Opens the quest popup for a quest; confirming or cancelling returns to the idle state.
    void ShowQuestPopupPanel(int questId);
    /// Places the main camera where a quest timeline starts the cutscene camera.
    void SetCamProperties(const std::shared_ptr<Stage::Timeline>& timeline, Core::Callback<void()> onDone);
    /// Places the cutscene camera on a decor (its position, its zoom or the control record's).
    void SetCutsceneCameraToDecor(Core::Ref<SceneDecor> decor);
    /// A position at negative infinity (a decor with nothing to show) leaves the camera's place.
    void SetCutsceneCameraToDecor(glm::vec3 position, const DecorLibItem* record);
    /// Places the cutscene camera on the decor and the main camera there at once: a set-up taken up
    /// again after a restart finds the camera where the screen left it, not where the choice put it.
    void JumpToQuestDecor(Core::Ref<SceneDecor> decor);
    void EnableSceneCamera();
    void DisableSceneCamera();
    /// Shows the characters and returns to the main camera, at the origin when `resetCamera`.
    void SetIdleState(bool ignoreNotWorking, bool resetCamera, Core::Callback<void()> onDone);
    /// The quest's variant choice for a decor: the camera glides to it and the choice opens.
    /// Throws for no decor and for a decor that the scene does not hold.
    /// The variant choice of a held decor; choosing or aborting returns to the idle state.
    void EditDecor(Core::Ref<SceneDecor> decor, Core::Callback<void()> onDone);
    void SetupQuestDecor(const Core::Shared<DecorLibItem>& decor, Core::Callback<void(std::string)> onSelectDone,
                         Core::Callback<void()> onSelectAborted);
    void StopTrackingCurrentSplitModeController();
    /// The screen's idle state (a quest's variant choice that was given up).
    void SwitchToDefaultState();
    /// The main camera does not draw while a full-screen window covers it.
    void OnFullScreenWindowsToggle(bool toggledOn);

protected:
    void PerformInit(Core::Callback<void()> onDone) override;
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) override;
    void PerformBeginDisplaying() override {}
    void PerformBeginWork() override;
    void PerformEndWork() override;
    void PerformEndDisplaying() override {}
    void PerformUnload() override;
    void PerformDispose() override;

    /// The art scenes; a test may hand in its own before init.
    Core::Shared<LocationArtSceneStorage> _artSceneStorage;

private:
    Core::Shared<Core::Process> CreateLoadProcess();
    void ActivateMainCamera();
    void DecideIdleState();
    void ProvideArtScene(Core::Callback<void()> onDone);
    void TakeArtScene();
    void LoadCameraController();
    void LoadCurrentCharacters(Core::Callback<void()> onDone);
    void LoadLocation();
    void SetSceneDecors();
    void ShowArtScene();
    void SetIdleStateOnLoad(Core::Callback<void()> onDone);
    void UpdateMainCamProperties(Core::Callback<void()> onDone);
    void TryMoveCameraToPreviewDecor(Core::Callback<void()> onDone);
    void SetupDecorDropGet();
    void SwitchBackFromPlacing();
    /// The decor a preview centres on: the one previewed skin's, or `CenterDecorId`'s of several.
    Core::Shared<DecorLibItem> PreviewedDecor() const;
    Core::Ref<SceneDecor> FindSceneDecor(const DecorLibItem* record) const;
    void EnterIdle(bool enteringScreen);

    Core::Ref<Stage::Camera> _mainCamera;
    int _targetNpcId = 0;
    int _targetLocationId = 0;
    bool _isCalledFromQuest = false;
    bool _activateIdleState = false;
    Core::Ref<LocationArtScene> _currentArtScene;
    Core::Ref<Stage::Node> _startCamDirector;
    Core::Shared<MainScreenHelper> _mainScreenHelper;
    std::optional<PreviewDecors> _decorsForPreview;
    Core::Shared<DecorSkinLibItem> _decorDropGet;
};

}  // namespace Quorlin::Game
