#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "monetization/ads/consent/ITrackingAuthorization.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class SimpleTextButton;

/// What the two windows before the system's tracking prompt share: the texts, the OK button and
/// the close trigger that both ask the system (the window stays until the answer comes), the
/// analytics of each step, the save's record that the permission was asked, and a close callback
/// that runs once.
class TrackingPermissionWindow : public Window {
public:
    static constexpr const char* Open = "open";
    static constexpr const char* Next = "next";
    static constexpr const char* Closed = "close";
    static constexpr const char* Accept = "accept";
    static constexpr const char* Refused = "refused";

    /// A close request asks the system, as OK does, once.
    void OnCloseTriggered() override;
    void OnClick_OkBtn(Core::Ref<BaseButton> button);
    bool IsAsking() const { return _asking; }
    /// The system's answer.
    void OnDone_TrackingAuthorization(EAuthorizationStatus status);

    void Bind(Core::Fields& fields) override;

protected:
    /// Keeps the callback, writes the shared texts, runs `AfterLoad` and logs the opening.
    void LoadCommon(Core::Callback<void()> onClose);
    virtual void AfterLoad() {}
    /// The answer is recorded; each window says what follows.
    virtual void OnAnswer(EAuthorizationStatus status) = 0;
    /// 1 for the window with a reward, 0 for the plain one.
    virtual int WindowCounter() const = 0;
    /// The caller's callback, once; then the window closes.
    void Finish();
    void RunCloseCallback();

    /// A reused window listens again before it shows.
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

    Core::Ref<Stage::Text> _description;
    Core::Ref<SimpleTextButton> _okBtn;
    Core::Ref<Stage::Node> _picture;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;

private:
    void Ask(const char* status);

    Core::Callback<void()> _onClose;
    bool _asking = false;
};

}  // namespace Quorlin::Game
