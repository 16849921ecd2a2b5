#pragma once

#include "tutorial/objects/TutorialObjectController.h"

namespace Quorlin::Stage {
class Button;
}

namespace Quorlin::Game {

class BaseButton;
class QuestItem;
class QuestWindow;

/// The row of one quest in the quest window (the parameter is the quest id): ready once the
/// window has opened, done when the row's price or background is pressed.
class QuestItemOfQuestWindowController : public TutorialActionObjectController {
public:
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

    static constexpr float ARROW_ANGLE = 90;
    static constexpr float ARROW_DISTANCE = 150;

protected:
    bool PerformLoad(const std::string& params) override;
    void PerformShowArrow(Core::Callback<void()> onDone) override;
    void PerformHideArrow() override {}
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    void OnWindowAssigned();
    void OnWindowReady();
    void OnPriceClick(Core::Ref<BaseButton> button);
    void OnBackgroundClick();

    int _questId = 0;
    Core::Ref<QuestWindow> _window;
    Core::Ref<QuestItem> _item;
    Core::Ref<BaseButton> _button;
    Core::Ref<Stage::Button> _bgButton;
};

}  // namespace Quorlin::Game
