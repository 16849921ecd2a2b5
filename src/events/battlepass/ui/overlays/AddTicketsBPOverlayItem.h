#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Sequence;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;

/// One pass's row of the ticket flight: laid over the pass's side icon, a ticket pops beside the
/// tickets just won ("+3"), flies off and fades, and the pass panel pulses.
class AddTicketsBPOverlayItem : public Stage::Component {
    STAGE_COMPONENT(AddTicketsBPOverlayItem)

public:
    /// How long a row's flight takes.
    static constexpr float FlightDuration = 1.2f;
    static constexpr glm::vec3 StartRotation{0, 0, 10};

    void Load(Core::Ref<BattlePass> pass);
    /// Puts every part where the flight starts.
    void SetStartState();
    /// Adds the row's flight to `sequence`, starting at `delay`.
    void AnimateShow(Stage::Sequence& sequence, float delay);
    /// Stops following the pass's countdown.
    void Clear();

    void Bind(Core::Fields& fields) override;

private:
    void TryAddReminder();
    void SetTime(std::int32_t seconds);
    void SetParticles(bool panel, bool on);

    Core::Ref<Stage::Node> _bpPanel;
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Node> _reminder;
    Core::Ref<Stage::Text> _timerText;
    Core::Ref<Stage::CanvasGroup> _timerCanvasGroup;
    Core::Ref<Stage::Node> _ctystallImage;
    Core::Ref<Stage::Text> _countAdded;
    Core::Ref<Stage::Node> _count;
    Core::Ref<Stage::Node> _glowParticle;
    Core::Ref<Stage::Node> _pointParticle;
    Core::Ref<Stage::Node> _panelGlowParticle;
    Core::Ref<Stage::Node> _panelPointParticle;

    Core::Ref<BattlePass> _battlePass;
};

}  // namespace Quorlin::Game
