#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

using Core::Callback;

namespace Save {
class RateUsData;
}
class RateUsWindowLibItem;

/// The player's rate-us rules: whether a prompt may be offered, which window a trigger asks
/// for, the prompt prepared until the start-popup chain opens it, the player's answers in the
/// save, the count of native review requests, and the prompt's analytics.
/// The level-win overlay asks it with the trigger "winLevel" once the win is recorded.
/// The rate-us step of the start-popup chain (GameWindowManager::OpenRateUsWindowByType) opens
/// WindowToOpen, or the native review, and calls OnRateUsWindowOpened.
class RateUsController : public PlayerSubcontroller {
public:
    /// The analytics context of the prepared record.
    struct LogEventData {
        std::string WindowToOpen;
        std::int32_t WindowId = 0;
        std::int32_t SkinId = 0;
        std::string TriggerType;
        std::string TriggerValue;
    };

    static constexpr std::string_view CloseAction = "close";
    static constexpr std::string_view RewardPlaceTag = "rate_us";

    RateUsController();
    ~RateUsController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;

    bool IsNativeShowsLimitReached() const;
    bool IsCurrentVersionRated() const;
    bool IsIntervalToShowPassed() const;
    bool IsSessionIntervalReached() const;
    bool CanShowRateWindow() const;

    /// Prepares the window the trigger asks for, when the rules allow one; opens nothing.
    void OpenRateUsWindow(const std::string& triggerType);
    /// The opener has the window (or the native dialog) on its way: the prompt is idle again.
    void OnRateUsWindowOpened();
    void OnRateClick(std::int32_t rating, bool isNative);
    void OnCancelClick();
    void LogEvent(std::string_view action, std::int32_t rating, std::string_view review);

    bool NeedShowReward() const;
    /// Remembers the record whose reward is owed and writes the save at once.
    void ApplyReward(std::int32_t id);
    /// Shows the owed reward through the HUD, then clears it and calls back.
    void GiveReward(Callback<void()> callback);

    /// The window type to open next; empty when none is prepared.
    const std::string& WindowToOpen() const { return _windowToOpen; }
    /// The record of the prepared window; empty once it opened.
    const Shared<RateUsWindowLibItem>& SuitableItem() const { return _suitableItem; }
    /// The last prepared record, kept for a window that loads after the prompt went idle.
    const Shared<RateUsWindowLibItem>& LastSuitableItem() const { return _lastSuitableItem; }
    const LogEventData& GetLogEventData() const { return _logEventData; }
    /// The save's record (empty before ReloadData).
    const Shared<Save::RateUsData>& Data() const { return _data; }

private:
    void FinishReward(Callback<void()> callback);

    Shared<Save::PlayerData> _document;
    Shared<Save::RateUsData> _data;
    std::string _windowToOpen;
    Shared<RateUsWindowLibItem> _suitableItem;
    Shared<RateUsWindowLibItem> _lastSuitableItem;
    LogEventData _logEventData;
};

}  // namespace Quorlin::Game
