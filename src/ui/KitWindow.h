#pragma once

#include <string>

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class AudioSource;
class Button;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A window of the kit. It opens and closes through its animator's "Show" and "Hide" states,
/// whose clips call it at their marks: it counts as open from the start of Show and goes
/// inactive at the end of Hide. Its close button hides it, and so does its `confirm` button
/// (a button of the body, such as an OK) when the instance names one.
class KitWindow : public Stage::Component {
    STAGE_COMPONENT(KitWindow)

public:
    Core::Event<> OnShown;   ///< the show clip has finished
    Core::Event<> OnHidden;  ///< the hide clip has finished and the window is inactive

    /// Activates the node and plays Show from its start.
    void Show();
    /// Plays Hide; the node goes inactive when the clip ends. Harmless when already closing.
    void Hide();
    bool IsOpen() const { return _open; }
    void SetTitle(std::string text);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnStartShow();
    void OnCompleteShow();
    void OnStartHide();
    void OnCompleteHide();
    void OnCloseClicked() { Hide(); }
    void PlaySound(const std::string& name);
    Core::Ref<Stage::Animator> Animator() const;

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Button> _close;
    Core::Ref<Stage::Button> _confirm;
    std::string _openSound;
    std::string _closeSound;
    bool _open = false;
    bool _closing = false;
};

}  // namespace Quorlin::Game
