#pragma once

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The plate on a daily-bonus door: the day's number; it shrinks away as the door opens.
class DailyBonusDoorTable : public Stage::Component {
    STAGE_COMPONENT(DailyBonusDoorTable)

public:
    static constexpr float HideScale = 0.3f;
    static constexpr float HideDuration = 0.4f;
    static constexpr float HideDelay = 0.24f;

    void SetDayCount(int day);
    void Show();
    void Hide();
    void AnimateHide();

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<Stage::Text> _descriptionLabel;
};

}  // namespace Quorlin::Game
