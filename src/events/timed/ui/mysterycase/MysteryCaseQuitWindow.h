#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropsWindow.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

class BaseButton;
class SimpleTextButton;

/// Asks a player who leaves the mystery case's game screen whether to take the rewards collected
/// (the grand prize shown beside them) or play on: from the close button (quit mode) or from the
/// take button (take mode).
class MysteryCaseQuitWindow : public MysteryCaseDropsWindow {
    STAGE_COMPONENT(MysteryCaseQuitWindow)

public:
    /// `onDone(true)` once the rewards were handed out, false when the player plays on.
    void Load(bool isQuit, Core::Callback<void(bool)> onDone);
    bool IsQuit() const { return _isQuit; }

    void Close() override;
    void OnCloseTriggered() override;
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void OnCloseClick(Ref<BaseButton> button) override;
    void DetachListeners() override;

private:
    void SetText();
    void OnContinueClick(Ref<BaseButton> button);
    void OnTimerExpired();

    Ref<Stage::Text> _grandPrizeLabel;
    Ref<Stage::Text> _grandPrizeCountLabel;
    Ref<SimpleTextButton> _continueBtn;
    Ref<Stage::Text> _exitLabel;

    Core::Callback<void(bool)> _onDone;
    bool _isQuit = false;
};

}  // namespace Quorlin::Game
