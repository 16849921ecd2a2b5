#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/Fields.h"
#include "base/Ref.h"
#include "location/cutscenes/tracks/MixerInput.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// The faces of the robot character; each shows one child below "robot_base/robot_top".
enum class ERobotEmotion : std::int32_t {
    _1_Neutral = 1,
    _2_Surprised = 2,
    _3_Enamoured = 3,
    _4_PokerFace = 4,
    _5_Cry = 5,
    _6_Phone = 6,
    _7_Empty = 7,
    _8_Broken = 8,
    _9_Angry = 9,
    _10_Expletive = 10,
};

/// The face child an emotion shows ("em_01"...); empty hides every face.
std::string_view RobotFaceChild(ERobotEmotion emotion);
/// The clip's label in the authoring view: the emotion's name without its first character.
std::string RobotEmotionClipLabel(ERobotEmotion emotion);

/// One clip of a robot emotion track.
struct RobotEmotionChangerClipData {
    ERobotEmotion emotion = ERobotEmotion::_1_Neutral;
    void Bind(Core::Fields& fields);
};

/// Switches the robot's face when a clip starts playing; the face stays after the clip.
class RobotEmotionChangerMixer {
public:
    static constexpr const char* kFacesPath = "robot_base/robot_top";

    /// One evaluated frame with the robot bound (nothing while the app is not playing).
    void ProcessFrame(MixerInputs<RobotEmotionChangerClipData> inputs, Core::Ref<Stage::Node> robot);
    /// The graph went: every clip counts as not started.
    void OnPlayableDestroy() { _activeKeys.clear(); }

private:
    std::set<std::int64_t> _activeKeys;
};

}  // namespace Quorlin::Game
