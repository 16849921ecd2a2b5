#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Stage {
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class IconButton;

/// The bottom button that opens the decorating view on the location (the wardrobe or make-up
/// selection on those screens); its icon follows the current screen. The tutorial waits until it
/// is ready and cuts its hole around `ButtonTutorialMask`.
class SelectionPanel : public BottomSidePanel {
    STAGE_COMPONENT(SelectionPanel)
public:
    static Core::Ref<SelectionPanel> Instance();

    Core::Ref<IconButton> Btn;
    Core::Ref<Stage::Image> ButtonTutorialMask;
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    /// Sprite names of the button's icon on the location, the wardrobe and the make-up screens.
    std::string _decoratingIco;
    std::string _wardrobeIco;
    std::string _makeupIco;
    OrientationLayout _layout;  // anchored y and scale per orientation; x stays
    bool _isReadyForInteraction = false;
};

}  // namespace Quorlin::Game
