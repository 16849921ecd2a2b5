#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Image;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class SceneCurtain;

/// Owns the curtain laid over the location during story scenes, shows and hides it, and passes
/// its button events on to the story while the location or a dressing screen is loaded. One per
/// loading run.
class CurtainController : public Core::Object {
public:
    /// The curtain's template in the main UI assets.
    static constexpr const char* kTemplateName = "Curtain";
    static constexpr const char* kSeparatorName = "Separator";

    /// Makes the controller and the curtain under `layer` (the HUD's lower layer); a second one throws.
    static Core::Shared<CurtainController> Create(Core::Ref<Stage::Node> layer);
    static Core::Ref<CurtainController> Instance();
    ~CurtainController() override;

    Core::Event<> OnCurtainShown;
    Core::Event<> OnCurtainHided;
    Core::Event<> OnSkip;
    Core::Event<> OnNext;

    /// Whether shows offer the skip button; phone chats clear it, ShowSkipButton sets it.
    bool showSkipBtn = true;

    void ShowCurtain();
    /// Shows the curtain in this frame, without its slide.
    void ShowCurtainNow();
    /// Hides the curtain and stops the split-screen separator of the current location.
    void HideCurtain();
    void HideSkipButton();
    void ShowSkipButton();
    /// Starts passing the curtain's events on; a second call does nothing.
    void Activate();
    void Deactivate();
    /// Deactivates and destroys the curtain; clears the instance.
    void Dispose();

    bool IsActive() const { return _isActive; }
    Core::Ref<SceneCurtain> Curtain() const { return _curtain; }
    /// The curtain's vertical separator that the split screen moves.
    Core::Ref<Stage::Image> GetSeparator() const { return _separator; }

    explicit CurtainController(Core::Ref<Stage::Node> layer);

private:
    void DispatchShown();
    void DispatchHided();
    void DispatchSkip();
    void DispatchNext();

    Core::Ref<SceneCurtain> _curtain;
    Core::Ref<Stage::Image> _separator;
    bool _isActive = false;
};

}  // namespace Quorlin::Game
