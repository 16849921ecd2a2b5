/*
 * Draws a piece of the wheel by weight and plays the turn that ends on it. Load ties the
 * controller's sections to the pieces, and Spin fixes the result before anything moves, so the
 * animation only leads to a piece already chosen. One sequence then runs the main turn, the
 * pointer's rest and the short settling turn, and its completion reports the piece to the
 * controller and then to the spin callback. The count of used pieces, set whenever sections are
 * bound, bounds the draw.
 */
#include "events/timed/ui/wheel/PickerWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/WheelItem.h"
#include "framework/Debug.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(PickerWheel);

constexpr float FullTurn = 360.0f;

void PickerWheel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _wheelCircle, _whellItems, _indicator, _spinDuration);
}

// Each wheel draws from its own generator, seeded from the process's source when it is made.
void PickerWheel::OnCreated() { _rand.Seed(Core::Random::NextU64()); }

// Whole-number division: 8 pieces give 45 degrees, 7 give 51 and leave 3 degrees of the circle
// over.
int PickerWheel::PieceAngleFor(int pieceCount) { return pieceCount > 0 ? static_cast<int>(FullTurn) / pieceCount : 0; }

// Expects weights that never fall. For {0, 30, 100} a threshold of 50 gives index 2. A threshold
// of 0 gives index 0 although that piece adds no weight, a case GetRandomPieceIndex deals with.
int PickerWheel::PickIndex(const std::vector<double>& cumulativeWeights, double threshold) {
    for (std::size_t i = 0; i < cumulativeWeights.size(); ++i)
        if (cumulativeWeights[i] >= threshold) return static_cast<int>(i);
    return 0;
}

// For pieces of 45 degrees, index 3 and 8 seconds, `angle` is -135 and `past` is -129.5. The
// overshoot is -(5760 - 129.5) = -5630.5, which shows as 129.5 on the disc, and settle is 135. The
// disc so turns clockwise past its goal and comes back by 5.5.
PickerWheel::Landing PickerWheel::LandingFor(float pieceAngle, int index, int spinDuration) {
    const float angle = -pieceAngle * static_cast<float>(index);
    const float past = std::fmod(angle + OvershootAngle, FullTurn);
    // 720 degrees for each whole second makes whole turns, so the duration changes how long the
    // disc spins and not where it stops.
    return {-(DegreesPerSecond * static_cast<float>(spinDuration) + past), -std::fmod(angle, FullTurn)};
}

void PickerWheel::Load(Core::Ref<WheelOfFortuneEventController> controller) {
    _controller = std::move(controller);
    const auto& rewards = _controller ? _controller->RewardItems() : std::vector<Core::Shared<WhellRewardItem>>();
    const int pieces = static_cast<int>(_whellItems.size());
    const int sections = static_cast<int>(rewards.size());
    // A mismatch is logged and play goes on: with 8 pieces and 6 sections, six pieces are used and
    // the angle stays 45.
    if (pieces != sections)
        Core::Debug::LogError("PickerWheel: the wheel has " + std::to_string(pieces) + " pieces for " +
                              std::to_string(sections) + " sections");
    BindSections();
    // The template lays its pieces out on this angle, whatever the sections.
    _pieceAngle = static_cast<float>(PieceAngleFor(pieces));
    // TickPointer uses this as the distance the disc must turn between two pointer moves.
    _halfPieceAngle = _pieceAngle / 2;
    // glm::quat takes w first, so this is the identity rotation.
    if (_wheelCircle) _wheelCircle->SetRotation(glm::quat(1, 0, 0, 0));
    if (_indicator) _indicator->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void PickerWheel::BindSections() {
    const auto& rewards = _controller ? _controller->RewardItems() : std::vector<Core::Shared<WhellRewardItem>>();
    const int pieces = static_cast<int>(_whellItems.size());
    // The smaller of the two counts keeps later indexes valid in both lists.
    _usedPieces = std::min(pieces, static_cast<int>(rewards.size()));
    for (int i = 0; i < pieces; ++i) {
        auto& item = _whellItems[static_cast<std::size_t>(i)];
        if (!item) continue;
        if (i < _usedPieces)
            item->Load(rewards[static_cast<std::size_t>(i)]);
        else
            item->Load({});  // no section: shown empty and never drawn
    }
}

// Compares the section objects themselves, not their contents, so sections rebuilt with equal
// values still count as changed. Equal counts are checked first, which keeps the index below
// within the controller's list.
bool PickerWheel::SectionsChanged() const {
    if (!_controller) return false;
    const auto& rewards = _controller->RewardItems();
    if (std::min(static_cast<int>(_whellItems.size()), static_cast<int>(rewards.size())) != _usedPieces) return true;
    for (int i = 0; i < _usedPieces; ++i) {
        const auto& item = _whellItems[static_cast<std::size_t>(i)];
        if (item && item->WhellRewardItem().Get() != rewards[static_cast<std::size_t>(i)].Get()) return true;
    }
    return false;
}

void PickerWheel::OnSpinEnd(Core::Callback<void(Core::Ref<WheelItem>)> onSpinEnd) {
    _onSpinEndEvent = std::move(onSpinEnd);
}

// Chances {0, 30, 70} add up to {0, 30, 100}. A draw of 0.5 gives a threshold of 50 and so piece
// 2; a draw of 0 meets piece 0, which has no chance, and `otherOf(2)` then picks between pieces 1
// and 2. If all chances are 0, piece 0 is returned.
int PickerWheel::GetRandomPieceIndex(const std::vector<float>& chances, double r,
                                     const std::function<int(int)>& otherOf) {
    std::vector<double> cumulative;
    std::vector<int> nonZeroChancesIndices;
    double accumulatedWeight = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        accumulatedWeight += static_cast<double>(chances[i]);
        cumulative.push_back(accumulatedWeight);
        if (chances[i] > 0) nonZeroChancesIndices.push_back(static_cast<int>(i));
    }
    const int index = PickIndex(cumulative, r * accumulatedWeight);
    const int others = static_cast<int>(nonZeroChancesIndices.size());
    // The size test covers an empty list, for which PickIndex still answers 0. The clamp keeps
    // whatever `otherOf` returns within the list.
    if (index < static_cast<int>(chances.size()) && chances[static_cast<std::size_t>(index)] == 0 && others > 0)
        return nonZeroChancesIndices[static_cast<std::size_t>(std::clamp(otherOf(others), 0, others - 1))];
    return index;
}

// Every piece's cumulative weight, logged as the designers read it.
void PickerWheel::CalculateWeightsAndIndices() {
    // The draw does not read these weights: GetRandomPieceIndex adds the chances up itself. Pieces
    // without a section are reset to 0 as well, so none keeps a weight from an earlier spin.
    double accumulated = 0;
    for (auto& item : _whellItems)
        if (item) item->SetWeight(0);
    for (int i = 0; i < _usedPieces; ++i) {
        auto& item = _whellItems[static_cast<std::size_t>(i)];
        if (!item) continue;
        accumulated += static_cast<double>(item->Chance());
        item->SetWeight(accumulated);
        Core::Debug::Log("pice " + std::to_string(i) + " weight = " + std::to_string(item->Weight()));
    }
}

float PickerWheel::DiscAngle() const { return _wheelCircle ? _wheelCircle->LocalEulerAngles().z : 0.0f; }

void PickerWheel::SetDiscAngle(float degrees) {
    if (_wheelCircle) _wheelCircle->SetLocalEulerAngles({0, 0, degrees});
}

// Does nothing during a spin or without a disc. The order matters: sections are refreshed first,
// then the piece is drawn, and only then is the turn built from its index.
void PickerWheel::Spin() {
    if (_isSpinning || !_wheelCircle) return;
    // The event set up again under the open window: its weights are those of the new sections.
    if (SectionsChanged()) {
        Core::Debug::LogWarning("PickerWheel: the sections were built afresh; the pieces take the new ones");
        BindSections();
    }
    // Leaves before the spinning flag is set, so a later call can still start a spin.
    if (_usedPieces == 0) return;
    CalculateWeightsAndIndices();
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    _isSpinning = true;

    std::vector<float> chances;
    // A missing piece counts as chance 0 and is not left out, so that an index into the chances is
    // also an index into the pieces.
    for (int i = 0; i < _usedPieces; ++i) {
        const auto& item = _whellItems[static_cast<std::size_t>(i)];
        chances.push_back(item ? item->Chance() : 0.0f);
    }
    const int index =
        GetRandomPieceIndex(chances, _rand.NextDouble(), [](int count) { return Core::Random::Range(0, count); });
    _piece = _whellItems[static_cast<std::size_t>(index)];
    const auto landing = LandingFor(_pieceAngle, index, _spinDuration);

    // The pointer measures from where the disc stands now, so its first tick comes after half a
    // piece of turning.
    _currentAngle = _prevHalfPieceAngle = DiscAngle();
    if (_indicator) _indicator->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _isNormalState = true;
    _needCheck = true;

    // The tween's functions hold the disc themselves and need no look at the member while they
    // run.
    auto disc = _wheelCircle;
    auto get = [disc] { return disc->LocalEulerAngles(); };
    auto set = [disc](glm::vec3 angles) { disc->SetLocalEulerAngles(angles); };
    const auto duration = static_cast<float>(_spinDuration);
    _sequence.Insert(0, Stage::Tween::Rotate(this, get, set, {0, 0, landing.overshoot}, duration)
                            .SetEase(Stage::Ease::InOutQuart)
                            .OnUpdate([this] { TickPointer(); }));
    // With 8 seconds the pointer comes to rest at 7.4. The check is switched off too, or the next
    // update could tilt it again.
    _sequence.InsertCallback(duration - PointerRestLead, [this] {
        if (_indicator) _indicator->SetLocalRotation(glm::quat(1, 0, 0, 0));
        _needCheck = false;
    });
    // Starts when the main turn ends and takes the disc back over the overshoot to the middle of
    // its goal angle.
    _sequence.Insert(
        duration,
        Stage::Tween::Rotate(this, get, set, {0, 0, landing.settle}, SettleDuration).SetEase(Stage::Ease::Linear));
    _sequence.OnComplete([this] { OnSpinComplete(); });
}

// Flips the pointer between tilted and upright each time the disc has turned half a piece from the
// last check point.
void PickerWheel::TickPointer() {
    if (!_needCheck) return;
    const float angle = DiscAngle();
    _currentAngle = angle;
    // A jump from 0.5 to 359 is the angle wrapping round, not a turn of 358.5 degrees; moving the
    // check point along keeps it from counting as a tick.
    if (std::abs(_prevHalfPieceAngle - angle) >= WrapAngle) _prevHalfPieceAngle = angle;
    if (std::abs(_prevHalfPieceAngle - angle) < _halfPieceAngle) return;
    if (_indicator) _indicator->SetLocalEulerAngles({0, 0, _isNormalState ? PointerTickAngle : 0.0f});
    _isNormalState = !_isNormalState;
    // Snaps to the nearest 30 degrees. With a half piece of 22.5, a disc going from 100 to 77
    // ticks, and the new check point is 90, not 77.
    _prevHalfPieceAngle = std::nearbyint(_currentAngle / PointerSnapAngle) * PointerSnapAngle;
}

// The flag is cleared first, so a listener may start the next spin. The local copy keeps the
// callback on this spin's piece even if the controller's handler leads to a new draw.
void PickerWheel::OnSpinComplete() {
    _isSpinning = false;
    auto piece = _piece;
    if (_controller && piece && piece->WhellRewardItem()) _controller->OnSpinDone(*piece->WhellRewardItem());
    if (_onSpinEndEvent && piece) _onSpinEndEvent(piece);
}

// Clearing the flag lets Spin start again. The drawn piece is kept, so LandedPiece still returns
// it.
void PickerWheel::Stop() {
    _sequence.Kill();
    _isSpinning = false;
    _needCheck = false;
}

}  // namespace Quorlin::Game
