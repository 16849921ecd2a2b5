#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Softens the end of a level effect's particles: every particle system on this node and below
/// shrinks over its particles' lives and fades out over their last part, so a burst melts away
/// instead of vanishing at once. A system that has its own size or colour curve keeps it, and one
/// below a nearer fade takes that one's.
class ParticleLifeFade : public Stage::Component {
    STAGE_COMPONENT(ParticleLifeFade)

public:
    /// The part of a particle's life (0 to 1) after which it fades out.
    float FadeFrom() const { return _fadeFrom; }
    /// A particle's size at the end of its life, as a part of its size at birth.
    float EndSize() const { return _endSize; }

    void Bind(Core::Fields& fields) override;  ///< fadeFrom, endSize
    void OnCreated() override;

private:
    float _fadeFrom = 0.5f;
    float _endSize = 0.3f;
};

}  // namespace Quorlin::Game
