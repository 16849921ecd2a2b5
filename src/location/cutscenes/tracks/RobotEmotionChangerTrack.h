#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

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
/// The clip's label: the emotion's name without its first character, or "None".
std::string RobotEmotionClipLabel(ERobotEmotion emotion);

/// One clip of a robot emotion track.
class RobotEmotionChangerClipData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(RobotEmotionChangerClipData)
public:
    ERobotEmotion emotion = ERobotEmotion::_1_Neutral;
    void Bind(Core::Fields& fields) override;
};

class RobotEmotionChangerClip final : public Stage::TimelineClipOf<RobotEmotionChangerClipData> {
    TIMELINE_CLIP(RobotEmotionChangerClip)
};

/// Switches the bound robot's face at the start of each clip.
class RobotEmotionChangerTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(RobotEmotionChangerTrack)
public:
    std::vector<std::string_view> ClipKinds() const override { return {RobotEmotionChangerClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
};

/// Sets the face once when a clip starts playing; the face stays after the clip.
class RobotEmotionChangerMixer final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(RobotEmotionChangerMixer)
public:
    static constexpr const char* kFacesPath = "robot_base/robot_top";

    void ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                      Core::Object* binding) override;
    void OnPlayableDestroy(Stage::TimelinePlayable& playable) override;

private:
    std::set<std::int64_t> _activeKeys;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::ERobotEmotion, _1_Neutral, _2_Surprised, _3_Enamoured, _4_PokerFace, _5_Cry, _6_Phone,
           _7_Empty, _8_Broken, _9_Angry, _10_Expletive);
