/*
 * Switches a robot's face by turning child nodes on and off as timeline clips start. The track
 * labels its clips and creates the mixer; in each frame the mixer finds the bound robot's face
 * nodes and looks for inputs that have just begun to play. _activeKeys remembers the inputs
 * already handled, so a face is set once per play and other code may change it afterwards.
 */
#include "location/cutscenes/tracks/RobotEmotionChangerTrack.h"

#include <cstdint>
#include <vector>

#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(RobotEmotionChangerTrack);
TIMELINE_REGISTER_CLIP(RobotEmotionChangerClip);

// The child numbers do not follow the enum's values (Surprised is 2 but shows "em_06"), so the
// name cannot be computed from the value. The strings must equal the node names under kFacesPath.
std::string_view RobotFaceChild(ERobotEmotion emotion) {
    switch (emotion) {
        case ERobotEmotion::_1_Neutral:
            return "em_01";
        case ERobotEmotion::_2_Surprised:
            return "em_06";
        case ERobotEmotion::_3_Enamoured:
            return "em_03";
        case ERobotEmotion::_4_PokerFace:
            return "em_08";
        case ERobotEmotion::_5_Cry:
            return "em_07";
        case ERobotEmotion::_6_Phone:
            return "em_09";
        case ERobotEmotion::_7_Empty:
            return "";
        case ERobotEmotion::_8_Broken:
            return "em_05";
        case ERobotEmotion::_9_Angry:
            return "em_02";
        case ERobotEmotion::_10_Expletive:
            return "em_04";
    }
    return "";
}

std::string RobotEmotionClipLabel(ERobotEmotion emotion) {
    const auto name = Core::EnumName(emotion);
    // "_2_Surprised" becomes "2_Surprised". The length test also guards substr(1), which throws on
    // an empty name.
    return name.size() <= 1 ? std::string("None") : std::string(name.substr(1));
}

void RobotEmotionChangerClipData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, emotion);
}

Core::Shared<Stage::TimelineBehaviour> RobotEmotionChangerTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                                  Stage::Node& owner, int inputCount) {
    (void)graph, (void)owner, (void)inputCount;
    for (const auto& clip : Clips())
        if (auto* asset = clip->AssetAs<RobotEmotionChangerClip>())
            clip->SetDisplayName(RobotEmotionClipLabel(asset->Template().emotion));
    return Core::MakeShared<RobotEmotionChangerMixer>();
}

namespace {

// A track may be bound to the robot's node or to a component on it; anything else, null included,
// gives null and the mixer skips the frame.
Stage::Node* NodeOf(Core::Object* binding) {
    if (auto* node = dynamic_cast<Stage::Node*>(binding)) return node;
    if (auto* component = dynamic_cast<Stage::Component*>(binding)) return &component->GetNode();
    return nullptr;
}

// Depth first, parents before children; a node that is gone is left out with its whole subtree.
// The raw pointers are used within the current frame only.
void CollectBelow(const Stage::Node& node, std::vector<Stage::Node*>& found) {
    for (const auto& child : node.Children()) {
        if (child->IsGone()) continue;
        found.push_back(child.Get());
        CollectBelow(*child, found);
    }
}

}  // namespace

void RobotEmotionChangerMixer::ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                                            Core::Object* binding) {
    (void)frame;
    auto* robot = NodeOf(binding);
    if (!robot) return;
    auto top = robot->Find(kFacesPath);
    if (!top) return;
    std::vector<Stage::Node*> faces;
    CollectBelow(*top, faces);
    // The early returns come before any key is recorded, so a clip that starts while the faces are
    // absent still sets its face once they appear.
    if (faces.empty()) return;
    const auto robotId = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(robot));
    for (int i = 0; i < playable.InputCount(); ++i) {
        const std::int64_t key = robotId + i;
        if (playable.Input(i).State() != Stage::TimelinePlayState::Playing) {
            // Forgetting the key lets the same clip set its face again when it is next played, for
            // instance after a jump back.
            _activeKeys.erase(key);
            continue;
        }
        // insert reports false for a key already present: this clip set its face in an earlier
        // frame.
        if (!_activeKeys.insert(key).second) continue;
        auto* data = playable.Input(i).GetBehaviour<RobotEmotionChangerClipData>();
        const auto face = data ? RobotFaceChild(data->emotion) : std::string_view();
        // Turns off each collected node with another name, nested ones included. If two clips
        // start in one frame, the later input decides.
        for (auto* child : faces) child->SetActive(!face.empty() && child->Name() == face);
    }
}

void RobotEmotionChangerMixer::OnPlayableDestroy(Stage::TimelinePlayable& playable) {
    (void)playable;
    _activeKeys.clear();
}

}  // namespace Quorlin::Game
