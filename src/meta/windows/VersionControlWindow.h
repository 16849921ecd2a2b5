#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/windows/Window.h"

namespace Quorlin::Game {

class VersionControlItem;
struct InitControlData;
namespace Save {
class PlayerData;
}

/// The save conflict: the local progress on the left, the server's on the right, each with its
/// date, level and currencies. A side counts only once the player has typed the confirmation
/// word; nothing else closes the window, since loading waits for the choice.
class VersionControlWindow : public Window {
    STAGE_COMPONENT(VersionControlWindow)

public:
    /// `callback(true)` keeps the local save, `callback(false)` takes the server's, once;
    /// `onClosed` runs once the window has closed. `serverSyncStamp` is in milliseconds.
    void Load(const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& localData,
              const Core::Shared<Save::PlayerData>& remoteData, std::int64_t serverSyncStamp,
              Core::Callback<void(bool)> callback, Core::Callback<void()> onClosed);

    /// Close requests (the back key, the dimming layer, a close button) make no choice: ignored.
    void OnCloseTriggered() override {}

    /// The four numbers of one side for analytics: timestamp, level, hard and soft currency.
    static std::vector<std::uint32_t> Progress(std::uint32_t timestamp, const Save::PlayerData* data);

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void PerformClosed() override;

private:
    void OnLeftSelect(Core::Ref<BaseButton> button);
    void OnRightSelect(Core::Ref<BaseButton> button);
    void AskConfirmation(bool local);
    void OnConfirmed(bool local);

    Core::Ref<BaseButton> _leftSelectBtn;
    Core::Ref<BaseButton> _rightSelectBtn;
    Core::Ref<Stage::Text> _description;
    Core::Ref<VersionControlItem> _leftItem;
    Core::Ref<VersionControlItem> _rightItem;
    Core::Callback<void(bool)> _callback;
    Core::Callback<void()> _onClosedHandler;
    const InitControlData* _responseControl = nullptr;
    Core::Shared<Save::PlayerData> _localData;
    Core::Shared<Save::PlayerData> _remoteData;
    std::uint32_t _localTimestamp = 0;
    std::uint32_t _remoteTimestamp = 0;
    bool _chosen = false;
};

}  // namespace Quorlin::Game
