// The start screen turning into the game screen: the rule lines and pictures pop away, the start
// button shrinks, and the four boxes and the take button spring in.
#include <string>

#include "events/timed/ui/mysterycase/MysteryCaseBoxItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

using D = Core::DebugTweenShortcutExtensions;

// The small swell each rule line makes before it shrinks to 0.
constexpr float Pop = 1.05f;
constexpr float Squash = 1.06f;
constexpr float Spring = 1.1f;
/// Start of the appearance of box i: 30, 35, 40 and 45 units.
constexpr float BoxesAt = 30.0f;
// Shorter than the 20 units one box takes to appear, so neighbours overlap: box 0 runs from 30 to
// 50 and box 1 from 35 to 55.
constexpr float BoxInterval = 5.0f;
// Fits four boxes: the last starts at 45 and settles 20 units later, at 65. Change it together
// with the box count or the box timings.
constexpr float SequenceLength = 65.0f;

// Turns a missing text into an empty node reference, so that callers need a single null check.
Ref<Stage::Node> NodeOf(const Ref<Stage::Text>& text) { return text ? text->NodeRef() : Ref<Stage::Node>(); }

}  // namespace

// Lays the whole transition out on one timeline, with each time a multiple of StartUnit.
// `fromFree` tells which of the two start buttons shrinks. Interaction stays off from the first
// line until the completion callback turns it on again.
void MysteryCaseWindow::PlayOpenGameState(bool fromFree) {
    IsReadyForInteraction = false;
    _currentWindowState = MainWindowState::Default;
    _isLockState = false;
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    // The boxes and the take button go to scale 0 before the game content is switched on;
    // otherwise they would stand at full size until their own tweens began.
    for (const auto& box : _boxes)
        if (box) box->GetNode().SetLocalScale(glm::vec3(0));
    if (_takeDropBtnContent) _takeDropBtnContent->SetLocalScale(glm::vec3(0));
    if (_gameContent) _gameContent->SetActive(true);

    const float d = StartUnit;
    auto& s = _sequence;
    const auto first = NodeOf(_firstDescription), second = NodeOf(_secondDescription),
               third = NodeOf(_thirdDescription);
    // The three rule lines play the same pop and shrink 5 units apart: the first ends at 15, the
    // second at 20 and the third at 25.
    if (first) {
        s.Insert(0, D::DOScaleDbg(first, "MysteryCaseWindow:PlayOpenGameState1", Pop, 5 * d));
        s.Insert(5 * d, D::DOScaleDbg(first, "MysteryCaseWindow:PlayOpenGameState2", 0, 10 * d));
    }
    if (second) {
        s.Insert(5 * d, D::DOScaleDbg(second, "MysteryCaseWindow:PlayOpenGameState3", Pop, 5 * d));
        s.Insert(10 * d, D::DOScaleDbg(second, "MysteryCaseWindow:PlayOpenGameState4", 0, 10 * d));
    }
    if (third) {
        s.Insert(10 * d, D::DOScaleDbg(third, "MysteryCaseWindow:PlayOpenGameState5", Pop, 5 * d));
        s.Insert(15 * d, D::DOScaleDbg(third, "MysteryCaseWindow:PlayOpenGameState6", 0, 10 * d));
    }
    // Width and height run on different times to give a squash: the width peaks at 10 and the
    // height at 15, yet both reach 0 at 25. The second picture does the same 5 units later and is
    // gone at 30, just as the first box starts.
    if (_openedBox) {
        s.Insert(5 * d, D::DOScaleXDbg(_openedBox, "MysteryCaseWindow:PlayOpenGameState1", Squash, 5 * d));
        s.Insert(5 * d, D::DOScaleYDbg(_openedBox, "MysteryCaseWindow:PlayOpenGameState1", Squash, 10 * d));
        s.Insert(10 * d, D::DOScaleXDbg(_openedBox, "MysteryCaseWindow:PlayOpenGameState3", 0, 15 * d));
        s.Insert(15 * d, D::DOScaleYDbg(_openedBox, "MysteryCaseWindow:PlayOpenGameState3", 0, 10 * d));
    }
    if (_badBox) {
        s.Insert(10 * d, D::DOScaleXDbg(_badBox, "MysteryCaseWindow:PlayOpenGameState2", Squash, 5 * d));
        s.Insert(10 * d, D::DOScaleYDbg(_badBox, "MysteryCaseWindow:PlayOpenGameState2", Squash, 10 * d));
        s.Insert(15 * d, D::DOScaleXDbg(_badBox, "MysteryCaseWindow:PlayOpenGameState4", 0, 15 * d));
        s.Insert(20 * d, D::DOScaleYDbg(_badBox, "MysteryCaseWindow:PlayOpenGameState4", 0, 10 * d));
    }
    if (const auto& button = fromFree ? _freePlayBtnContent : _playBtnContent)
        s.Insert(30 * d,
                 D::DOScaleDbg(
                     button, fromFree ? "MysteryCaseWindow:PlayOpenGameState7" : "MysteryCaseWindow:PlayOpenGameState8",
                     0, 10 * d));
    for (std::size_t i = 0; i < _boxes.size(); ++i)
        InsertBoxAppearance(i, (BoxesAt + BoxInterval * static_cast<float>(i)) * d);
    // Runs from 40 to 50, while the boxes are still springing in.
    if (_takeDropBtnContent)
        s.Insert(40 * d, D::DOScaleDbg(_takeDropBtnContent, "MysteryCaseWindow:PlayOpenGameState9", 1, 10 * d));
    // An empty callback that holds the timeline open to 65 units. Without it a window with no
    // boxes would complete at 50, when the take button is done.
    s.InsertCallback(SequenceLength * d, [] {});

    const Ref<MysteryCaseWindow> self(this);
    s.OnComplete([self] {
        if (!self) return;
        // The start content is put away first, then input is allowed, and the flag is set before
        // the event is raised, so that listeners already find the window ready.
        self->SetScales();
        self->AllowInteraction();
        self->IsReadyForInteraction = true;
        self->ReadyForInteractionEvent.Raise();
    });
}

// Height leads width, which makes the box stretch upwards first. Box 0 starts at 30, is tallest at
// 40 and widest at 45, and both axes are back at 1 at 50. The index in the tween names tells the
// boxes apart.
void MysteryCaseWindow::InsertBoxAppearance(std::size_t index, float at) {
    const auto& box = _boxes[index];
    if (!box) return;
    const float d = StartUnit;
    const auto node = box->NodeRef();
    const std::string grow = "MysteryCaseWindow:PlayOpenGameState5 " + std::to_string(index);
    const std::string settle = "MysteryCaseWindow:PlayOpenGameState6 " + std::to_string(index);
    _sequence.Insert(at, D::DOScaleYDbg(node, grow, Spring, 10 * d));
    _sequence.Insert(at, D::DOScaleXDbg(node, grow, Spring, 15 * d));
    _sequence.Insert(at + 10 * d, D::DOScaleYDbg(node, settle, 1, 10 * d));
    _sequence.Insert(at + 15 * d, D::DOScaleXDbg(node, settle, 1, 5 * d));
}

// Undoes the shrinking so that the start screen can be shown again at full size. Its content is
// hidden first, since the lines, pictures and buttons would otherwise reappear over the game.
void MysteryCaseWindow::SetScales() {
    if (_startContent) _startContent->SetActive(false);
    for (const auto& node : {NodeOf(_firstDescription), NodeOf(_secondDescription), NodeOf(_thirdDescription),
                             _openedBox, _badBox, _freePlayBtnContent, _playBtnContent})
        if (node) node->SetLocalScale(glm::vec3(1));
}

}  // namespace Quorlin::Game
