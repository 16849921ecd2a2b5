#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Callback.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class WheelItem;
class WheelOfFortuneEventController;

/// The wheel of the wheel of fortune: its pieces, the weighted draw of a spin and the turn that
/// brings the drawn piece under the pointer, which ticks as the pieces pass it.
class PickerWheel : public Stage::Component {
    STAGE_COMPONENT(PickerWheel)

public:
    /// The disc overshoots the landing angle by this much and settles back onto it.
    static constexpr float OvershootAngle = 5.5f;
    static constexpr float SettleDuration = 0.2f;
    /// Degrees the disc turns per second of the main turn.
    static constexpr float DegreesPerSecond = 720.0f;
    /// The pointer comes to rest this long before the main turn ends.
    static constexpr float PointerRestLead = 0.6f;
    static constexpr float PointerTickAngle = 60.0f;
    /// The angle the pointer's check point snaps to, whatever the piece angle.
    static constexpr float PointerSnapAngle = 30.0f;
    /// A change of the disc's angle this large is its wrap past 0.
    static constexpr float WrapAngle = 358.0f;

    /// The two rotations of a spin, in degrees about z (positive counter-clockwise).
    struct Landing {
        float overshoot = 0;  ///< the main turn's target
        float settle = 0;     ///< the resting angle: the drawn piece under the pointer
    };

    /// 360 divided by the piece count in whole degrees; 0 without pieces.
    static int PieceAngleFor(int pieceCount);
    /// The first piece whose cumulative weight reaches `threshold`, or 0 when none does.
    static int PickIndex(const std::vector<double>& cumulativeWeights, double threshold);
    /// The piece a draw `r` in [0, 1) lands on, by the pieces' chances. A piece without chance
    /// (the empty one at the first spin of a visit, met by a zero threshold) gives way to the
    /// entry `otherOf(count)` of the pieces that have one.
    static int GetRandomPieceIndex(const std::vector<float>& chances, double r, const std::function<int(int)>& otherOf);
    static Landing LandingFor(float pieceAngle, int index, int spinDuration);

    /// Shows the controller's sections, one a piece, and turns the disc back to 0. A template
    /// with another number of pieces than the event has sections is logged; only the pieces that
    /// have a section take part.
    void Load(Core::Ref<WheelOfFortuneEventController> controller);
    /// Starts a spin unless one runs.
    void Spin();
    /// Ends a running spin where it stands, without its result (the window closed).
    void Stop();
    bool IsSpinning() const { return _isSpinning; }
    /// The disc's turn about the screen's axis, in degrees.
    float DiscAngle() const;
    /// Turns the disc to `degrees` at rest (the other layout's wheel taking over a visit).
    void SetDiscAngle(float degrees);
    /// Replaces the callback that hears the landed piece after each spin.
    void OnSpinEnd(Core::Callback<void(Core::Ref<WheelItem>)> onSpinEnd);

    float PieceAngle() const { return _pieceAngle; }
    float HalfPieceAngle() const { return _halfPieceAngle; }
    /// The pieces that hold a section.
    int UsedPieceCount() const { return _usedPieces; }
    const std::vector<Core::Ref<WheelItem>>& Items() const { return _whellItems; }
    /// The piece the running or last spin drew.
    Core::Ref<WheelItem> LandedPiece() const { return _piece; }
    /// The draws from here on repeat for the same seed.
    void Reseed(std::uint64_t seed) { _rand.Seed(seed); }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    /// Each piece takes the controller's section of its index.
    void BindSections();
    /// The controller has built its sections afresh since the pieces took theirs.
    bool SectionsChanged() const;
    void CalculateWeightsAndIndices();
    void TickPointer();
    void OnSpinComplete();

    Core::Ref<Stage::Node> _wheelCircle;
    std::vector<Core::Ref<WheelItem>> _whellItems;
    Core::Ref<Stage::Node> _indicator;
    int _spinDuration = 8;
    Core::Callback<void(Core::Ref<WheelItem>)> _onSpinEndEvent;
    bool _isSpinning = false;
    float _pieceAngle = 0;
    float _halfPieceAngle = 0;
    Core::SeededRandom _rand;
    Stage::Sequence _sequence;
    Core::Ref<WheelOfFortuneEventController> _controller;
    int _usedPieces = 0;

    // The running spin.
    Core::Ref<WheelItem> _piece;
    bool _needCheck = false;
    float _currentAngle = 0;
    float _prevHalfPieceAngle = 0;
    bool _isNormalState = true;
};

}  // namespace Quorlin::Game
