#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"
#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Game {

/// Where a character's speech bubble appears.
enum class ECharBubbleSide : std::int32_t {
    SelfControl = 0,
    LeftBottom = 1,
    LeftMidBottom = 2,
    RightMidBottom = 3,
    RightBottom = 4,
    LeftTop = 5,
    LeftMidTop = 6,
    RightMidTop = 7,
    RightTop = 8,
};

/// Speech-bubble marks of a cutscene: data only, read so that timelines carrying them load.
class CharBubbleIconClipData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(CharBubbleIconClipData)
public:
    std::string icon;  ///< the bubble's object template
    ECharBubbleSide SpawnSide = ECharBubbleSide::SelfControl;
    void Bind(Core::Fields& fields) override;
};

class CharBubbleTextClipData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(CharBubbleTextClipData)
public:
    ECharBubbleSide SpawnSide = ECharBubbleSide::SelfControl;
    void Bind(Core::Fields& fields) override;
};

class CharBubbleIconClip final : public Stage::TimelineClipOf<CharBubbleIconClipData> {
    TIMELINE_CLIP(CharBubbleIconClip)
};

class CharBubbleTextClip final : public Stage::TimelineClipOf<CharBubbleTextClipData> {
    TIMELINE_CLIP(CharBubbleTextClip)
};

/// The row that holds speech-bubble marks; it binds nothing and does nothing while playing.
class CharBubbleTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(CharBubbleTrack)
public:
    std::vector<std::string_view> ClipKinds() const override {
        return {CharBubbleIconClip::StaticTypeName, CharBubbleTextClip::StaticTypeName};
    }
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::ECharBubbleSide, SelfControl, LeftBottom, LeftMidBottom, RightMidBottom, RightBottom, LeftTop,
           LeftMidTop, RightMidTop, RightTop);
