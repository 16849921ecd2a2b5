#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class AnimatorStateEvent;
}

namespace Quorlin::Game {

class DailyBonusDoorTable;

/// A day of the daily bonus drawn as a door with the day's plate: disabled, closed, or opening,
/// after which it says so.
class DailyBonusDoor : public Stage::Component {
    STAGE_COMPONENT(DailyBonusDoor)

public:
    static constexpr const char* DisabledState = "disabled";
    static constexpr const char* ClosedState = "closed";
    static constexpr const char* OpenState = "open";
    static constexpr const char* OpenedState = "opened";

    /// Raised when the opening has played to its end.
    Core::Event<> OnOpenAnimationDone;

    void SetDayCount(int day);
    void SetDisabledState();
    void SetClosedState();
    void SetOpenState();

    void Bind(Core::Fields& fields) override;

private:
    void Play(const char* state);
    void OnOpened();

    Core::Ref<Core::AnimatorStateEvent> _animatorState;
    Core::Ref<DailyBonusDoorTable> _table;
    bool _openedListening = false;
};

}  // namespace Quorlin::Game
