#pragma once

#include <chrono>
#include <cstdint>

#include "base/Callback.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// What the notification prompt asks about: the lives or the daily bonus.
enum class NotesType { Lives = 0, DailyBonus = 1 };

/// The prompt that asks the player to allow notifications; OK leads to the advanced settings.
/// Each loading counts one prompt in the save, with its time.
class EnableNotificationsWindow : public Window {
    STAGE_COMPONENT(EnableNotificationsWindow)

public:
    /// A local time as the save keeps it: the instant in 100-nanosecond ticks since 1 January of
    /// year 1 (UTC), with bit 63 set to mark a local time.
    static std::int64_t ToLocalBinaryDate(std::chrono::system_clock::time_point time);
    /// The daily-bonus windows' step as they close: calls `onDone` and asks nothing (yet).
    static void CheckNotifications(NotesType notesType, Core::Callback<void()> onDone);

    /// `onClose` runs once the window closes.
    void Load(NotesType notesType, Core::Callback<void()> onClose);
    void Close() override;
    NotesType Type() const { return _notesType; }
    void Bind(Core::Fields& fields) override;

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void ShowTexts();
    void OnOkClick(Core::Ref<BaseButton> button);
    void OnLaterClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okButton;
    Core::Ref<BaseButton> _laterButton;
    NotesType _notesType = NotesType::Lives;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
