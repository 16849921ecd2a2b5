#pragma once

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The scene object that cutscene signals reach: a looping cutscene's signal tells the
/// conversation viewer that the dialogue may go on.
class SkipCutsceneReceiver : public Stage::Component {
    STAGE_COMPONENT(SkipCutsceneReceiver)
public:
    /// The name of the signal track (or of its group) that reaches this receiver.
    static constexpr const char* kSignalName = "SkipCutsceneReceiver";

    static inline Core::Event<> OnAvailableSkip;

    /// The reaction to the skip signal: raises OnAvailableSkip.
    void Notify();

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
