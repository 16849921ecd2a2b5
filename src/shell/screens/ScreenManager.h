#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/screens/BaseScreenManager.h"

namespace Quorlin::Engines {
class Replay;
}

namespace Quorlin::Game {

class BaseScreen;
class DecorSkinLibItem;
class DressingScreen;
class LevelLibItem;
class LocationScreen;
class QuestLibItem;
class ScreenFactory;
class WardrobeSkinDropItem;
struct PreviewDecors;
enum class DressingType : std::int32_t;

/// The game's screen manager, one for the whole process: the start, the way out of the loading
/// screen, into and out of a level, the main screens (location, wardrobe, make-up), decor previews
/// and the soft restart. Curtains are the input switch, the switch overlay and the curtain advert.
class ScreenManager : public BaseScreenManager {
public:
    static Core::Ref<ScreenManager> Instance();
    ScreenManager();
    ~ScreenManager() override;

    void PreSwitchToStartScreen(std::string_view screenName, int targetNpcId, Core::Callback<void()> onDone);
    void SwitchOutFromLoadingScreen(std::string_view preSwitchedScreenName);
    void TrySwitchToMatch3ScreenForCurrentLevel();
    void TrySwitchToMatch3Screen(int targetLevelNum, bool debugMode);
    /// Plays a recorded replay of one page (developer tools): no lives check, no level start, and
    /// the curtain advert's type stays as it is.
    void TrySwitchToMatch3ScreenForReplay(Core::Shared<LevelLibItem> levelLibItem, int pageIndex,
                                          Core::Shared<Engines::Replay> replay);
    void SwitchOutFromMatch3Screen();
    void SwitchToLocationScreen();
    void SwitchToLocationScreen(int npcId, Core::Shared<QuestLibItem> quest, Core::Callback<void(int)> onQuestComplete,
                                Core::Callback<void()> onShowLocationDone, bool isCalledFromQuest);
    void SwitchToDressingScreen(DressingType dressingType, int npcId, Core::Shared<QuestLibItem> quest,
                                Core::Callback<void(int)> onQuestComplete, Core::Callback<void()> onTransitionDone);
    /// The dressing room of that kind, to put on a character skin won as a reward; no callback.
    void SwitchToDressingScreenForDropSet(DressingType dressingType, int npcId,
                                          Core::Shared<WardrobeSkinDropItem> dropSkin);
    /// The location of the character that owns it, previewing decor variants (battle-pass window).
    void SwitchToLocationScreenForDecorPreview(int locationId, const PreviewDecors& decors,
                                               Core::Callback<void()> onShowLocationDone);
    /// The location of the character that owns it, to place a decor won as a reward.
    void SwitchToLocationScreenForDecorDropSet(int locationId, Core::Shared<DecorSkinLibItem> gettedDecor,
                                               Core::Callback<void()> onShowLocationDone);
    void SwitchPreviousScreenFromPreviewOrDropSetLocationState();
    void DoSoftRestart(bool needReloadLibrary, bool doNothingIfWrongState);
    static int GetNpcIdForLocation(int locationId);

    /// The screen named in error reports: the current one, or the last main screen during a level.
    Core::Ref<BaseScreen> ScreenForLog() const;
    Core::Ref<DressingScreen> CurrentDressingScreen() const { return _currentDressingScreen; }
    Core::Ref<LocationScreen> CurrentLocationScreen() const { return _currentLocationScreen; }

    /// Where the screens and their load parameters come from (the game's factory unless set).
    void SetScreenFactory(Core::Shared<ScreenFactory> factory);
    bool SwitchOverlayLoadingMarkEnabled() const { return _switchOverlayLoadingMarkEnabled; }

protected:
    void PerformInit() override {}
    void PerformStart() override;
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override;
    void PerformShowCurtains(Core::Callback<void()> onDone) override;
    void PerformHideCurtains(Core::Callback<void()> onDone) override;
    void OnCurrentScreenChanged() override;

private:
    ScreenFactory& Factory();
    /// Throws the manager's state error unless it can take a new switch now, before anything of
    /// the player changes.
    void CheckCanSwitch() const;
    /// Back from the level or a preview: to `screen` (the location or a dressing room) for `npcId`.
    void ReturnToMainScreen(const Core::Ref<BaseScreen>& screen, int npcId);
    int CurrentChapterNpcId() const;

    Core::Shared<ScreenFactory> _factory;
    Core::Ref<DressingScreen> _currentDressingScreen;
    Core::Ref<LocationScreen> _currentLocationScreen;
    Core::Ref<BaseScreen> _lastNonMatch3Screen;
    bool _switchOverlayLoadingMarkEnabled = false;
    bool _switchedOutFromLoadingScreenAtLeastOnce = false;
};

}  // namespace Quorlin::Game
