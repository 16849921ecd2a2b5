#pragma once

#include "tutorial/objects/TutorialObjectController.h"

namespace Quorlin::Game {

class SkinsPanel;

/// The skins panel of the dressing rooms, as a plain target: the step waits for the panel and
/// ends on any tap; there is no arrow and no hole.
class SkinsPanelOfAnySceneController : public TutorialObjectController {
public:
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& params) override;
    void PerformShowArrow(Core::Callback<void()> onDone) override { onDone(); }
    void PerformHideArrow() override {}

private:
    void OnPanelReady();

    Core::Ref<SkinsPanel> _panel;
};

}  // namespace Quorlin::Game
