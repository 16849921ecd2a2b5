#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "ui/panels/Panel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class LiveController;

/// The HUD's lives counter with the restore timer and the add-lives button. It shows the real
/// lives count and rewrites the timer only when its whole seconds change.
class LivesPanel : public Panel {
    STAGE_COMPONENT(LivesPanel)

public:
    /// Where lives flights land and lives price flights start.
    Core::Ref<Stage::Node> HUDReceiver() const { return _hudReceiver; }
    /// World position of the counter.
    glm::vec3 CounterPos() const;
    /// Alpha of the counter and the timer texts (the lives-bought animation hides them).
    void SetTextAlphaForBuyAnim(float alpha);
    /// Stops following the lives controller's tick and displayed-count events.
    void StopUpdateTimer();

    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_addLivesButton) _addLivesButton->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_addLivesButton) _addLivesButton->RemoveClickListener(owner, method);
    }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    void UpdateCount();
    void UpdateTimer();

    Core::Ref<Stage::Node> _hudReceiver;
    Core::Ref<Stage::Text> _livesCounter;
    Core::Ref<Stage::Node> _infiniteLives;
    Core::Ref<Stage::Text> _liveRestoreTimerText;
    Core::Ref<BaseButton> _addLivesButton;
    Core::Ref<LiveController> _livesController;
    std::int32_t _lastShownLeftTime = -1;
};

}  // namespace Quorlin::Game
