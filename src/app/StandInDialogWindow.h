#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/desktop/StandInDialogs.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Button;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Draws a desktop stand-in's dialog as a window of the kit: its text and one button per answer.
/// It stands for the phone's own full-screen screen, so it shows on a cover of its own above
/// everything the game draws and takes the touches while up, even while the game has input off
/// (a screen switch's advert). Closing it, by its close button or the back key, answers with the
/// dismissing choice (the "cancel" of a payment sheet, the "close" of an advert); an answer given
/// elsewhere closes it too; the window and its cover go once closed.
class StandInDialogWindow : public Window {
    STAGE_COMPONENT(StandInDialogWindow)

public:
    static constexpr const char* TEMPLATE = "standin/StandInDialog";
    /// The dialog on its cover: a canvas sorted above every other, with a dimmer that takes touches.
    static constexpr const char* COVER_TEMPLATE = "standin/StandInCover";
    static constexpr std::size_t MAX_CHOICES = 4;
    /// The answers that dismiss a dialog, as the phone's close or back would, in preference; a
    /// dialog with none of them is dismissed with its last answer.
    static constexpr std::array<const char*, 3> DISMISSALS{"cancel", "close", "skip"};

    /// The presenter the app hands to Device::StandInDialogs: each dialog opens on a cover made
    /// under `parent` (the UI canvas).
    static Device::StandInDialogs::Presenter PresenterOn(Core::Ref<Stage::Node> parent);

    /// The back key while a dialog is up belongs to the newest one: it closes as its close button
    /// would, or, already closing, swallows the key. Whether a dialog was up.
    static bool TakeBackKey();

    void Present(const Device::StandInDialog& dialog, Device::StandInDialogs::Answer choose);
    void Close() override;
    /// Closes the dialog once its answer came from elsewhere (a script, a scenario, the stand-in).
    void OnUpdate() override;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void Choose(std::size_t index);
    std::size_t DismissChoice() const;
    void OnChoice0() { Choose(0); }
    void OnChoice1() { Choose(1); }
    void OnChoice2() { Choose(2); }
    void OnChoice3() { Choose(3); }
    void OnWindowClosed(Core::Ref<BaseWindow> window);
    /// Turns the game's input on while any dialog is up; the last one to go gives back the state
    /// the game had set.
    void HoldInput();
    void ReleaseInput();

    Core::Ref<Stage::Text> _body;
    Core::Ref<Stage::Button> _first;
    Core::Ref<Stage::Button> _second;
    Core::Ref<Stage::Button> _third;
    Core::Ref<Stage::Button> _fourth;
    std::vector<std::string> _choices;
    Device::StandInDialogs::Answer _choose;
    std::uint64_t _dialogId = 0;
    bool _answered = false;
    Core::Ref<Stage::Node> _cover;
    bool _holdsInput = false;
};

}  // namespace Quorlin::Game
