#pragma once

#include <string>

#include "devtools/hacks/widgets/SignedChangeWidget.h"

namespace Quorlin::Stage {
class InputField;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game::HUDDebug {

/// Moves the game clock's offset by hours and minutes, forward (apply) or back (subtract), and
/// shows the saved offset in whole minutes.
class TimeHackWidget : public SignedChangeWidget {
    STAGE_COMPONENT(TimeHackWidget)

public:
    static constexpr std::int64_t SECONDS_PER_HOUR = 3600;
    static constexpr std::int64_t SECONDS_PER_MINUTE = 60;

    /// "TimeHack = 90m": the offset in whole minutes, rounded toward zero.
    static std::string FormatOffset(std::int32_t seconds);

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;

    /// Adds multiplier times the hours, then multiplier times the minutes, to the clock's offset.
    bool SetTime(std::int32_t multiplier);

protected:
    bool ApplyChange(std::int32_t multiply) override { return SetTime(multiply); }

private:
    Core::Ref<Stage::Text> _timeHackValue;
    Core::Ref<Stage::InputField> _hourInputField;
    Core::Ref<Stage::InputField> _minInputField;
};

}  // namespace Quorlin::Game::HUDDebug
