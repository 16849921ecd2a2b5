#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

class WheelOfFortuneEventController;
class WheelOfFortuneWindowContent;

/// The wheel of fortune's window: the player spins for the event's rewards, collects them in a
/// row and takes them on the way out. It shows the portrait or the landscape layout.
class WheelOfFortuneWindow : public Window {
    STAGE_COMPONENT(WheelOfFortuneWindow)

public:
    /// Set up before the window manager opens it; `onClose` runs once when the visit ends.
    void Load(Core::Callback<void()> onClose);
    void Close() override;
    void Lock() { LockInteraction(); }
    void Unlock() { AllowInteraction(); }
    /// The window's frame (its `WindowDummy`), which the flying rewards cross.
    Core::Ref<Stage::Node> Frame() const;
    Core::Ref<WheelOfFortuneWindowContent> CurrentContent() const { return _currentContent; }

    void Bind(Core::Fields& fields) override;
    /// A turn of the screen while the window is open: once nothing runs that answers to the
    /// shown layout (the intro is ended at once), the other layout takes the visit on.
    void OnLateUpdate() override;

protected:
    void ReloadContent() override;
    void PrepareForAnimation() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    Core::Ref<WheelOfFortuneEventController> Controller() const;

    Core::Ref<WheelOfFortuneWindowContent> _verContent;
    Core::Ref<WheelOfFortuneWindowContent> _horContent;
    Core::Ref<WheelOfFortuneWindowContent> _currentContent;
};

}  // namespace Quorlin::Game
