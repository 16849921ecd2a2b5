#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

using Core::Callback;
using Core::MakeShared;
using Core::Ref;
using Core::Shared;

class Drops;
struct InitControlData;
class QuestLibItem;
class ChapterLibItem;

namespace Save {
class PlayerData;
}

/// What the player needs of the views, one small interface per need. The shell implements
/// them and the app hands them to PlayerPorts; a port that is not set is skipped where the
/// player can go on without it.

/// The save-conflict window: the local progress beside the server's.
class IVersionControlWindowPort {
public:
    virtual ~IVersionControlWindowPort() = default;
    /// `initControl` is the session's init answer (its window texts), none without one.
    /// `onChoice(true)` keeps the local progress, `onChoice(false)` takes the server's; the
    /// window's closing is reported apart through `onClosed`.
    virtual void OpenVersionControlWindow(const InitControlData* initControl, const Shared<Save::PlayerData>& local,
                                          const Shared<Save::PlayerData>& server, Callback<void(bool)> onChoice,
                                          Callback<void()> onClosed) = 0;
};

/// The bank window.
class IBankWindowPort {
public:
    virtual ~IBankWindowPort() = default;
    /// `onCannotOpen` runs when the bank cannot open (offline, no purchasing).
    virtual void OpenBankWindow(bool queued, const std::string& bankPlaceTag, const std::string& metaPlaceTag,
                                Callback<void()> onCannotOpen, bool fromRestartWindow) = 0;
};

/// Reward and price flights to the HUD.
class IRewardFlightPort {
public:
    virtual ~IRewardFlightPort() = default;
    /// Flies the rewards of a drop transaction to the HUD; every landed part is applied through
    /// the drop controller with the transaction id.
    virtual void ShowHudDrop(const Drops& drops, float fromX, float fromY, std::int32_t transactionId,
                             std::int32_t dropCountPerPart, float duration, std::int32_t previewType,
                             Callback<void()> onComplete, bool fadeImmediate, bool needExtendFromPositions) = 0;
    /// Completes any running price flight and reward flight, so every remaining part lands.
    virtual void CompleteRunningFlights() = 0;
};

/// The HUD overlays that the quest and price rules open.
class IHudOverlayPort {
public:
    virtual ~IHudOverlayPort() = default;
    virtual void ShowMetaTutorialOverlay(bool fromQuest, const std::string& sourceTag) = 0;
    /// `dropManagement`: All 0, Fake 1, None 2. An empty title shows the range text.
    virtual void ShowQuestRewardOverlay(const Drops& drops, Callback<void()> onDone, std::int32_t dropManagement,
                                        const std::string& chapterTitle) = 0;
};

/// Screen switches of the story.
class IScreenPort {
public:
    virtual ~IScreenPort() = default;
    virtual void SwitchToLocationScreen(std::int32_t npcId, Callback<void()> onShown) = 0;
    /// `dressingType`: Wardrobe 0, Makeup 1.
    virtual void SwitchToDressingScreen(std::int32_t dressingType, std::int32_t npcId, Callback<void()> onDone) = 0;
    /// Marks the scene type in the HUD menu (Location 0).
    virtual void SetSelectedSceneType(std::int32_t sceneType) = 0;
};

/// Restarting the game and the developer overlay.
class IRestartPort {
public:
    virtual ~IRestartPort() = default;
    virtual void SoftRestart(bool reloadLibrary) = 0;
    /// Opens the developer overlay for an administrator account.
    virtual void ShowDeveloperOverlay() = 0;
};

/// The ports the app wires; each may be empty.
class PlayerPorts {
public:
    static Shared<IVersionControlWindowPort> VersionControlWindow;
    static Shared<IBankWindowPort> BankWindow;
    static Shared<IRewardFlightPort> RewardFlights;
    static Shared<IHudOverlayPort> HudOverlays;
    static Shared<IScreenPort> Screens;
    static Shared<IRestartPort> Restart;

    /// Empties every port (tests, quit).
    static void Reset();
};

}  // namespace Quorlin::Game
