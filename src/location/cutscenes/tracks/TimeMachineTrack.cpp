/*
 * Makes a timeline loop by setting its director's time. Building the mixer records where the
 * marker clips start and hands over the director; after that, ProcessFrame looks for active jump
 * clips and moves the time to a fixed value or to a recorded marker. With marker "A" starting at
 * 2.0 and a jump to "A" at 6.0, play returns to 2.0 on reaching 6.0.
 */
#include "location/cutscenes/tracks/TimeMachineTrack.h"

#include <fmt/format.h>

#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelineGraph.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(TimeMachineTrack);
TIMELINE_REGISTER_CLIP(TimeMachineClip);

void TimeMachineBehaviour::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    // clipExecuted is loaded too: a clip that arrives with it set is passed over, since the flag
    // is cleared only after a jump.
    FIELDS(fields, action, condition, markerToJumpTo, markerLabel, timeToJumpTo, clipExecuted);
}

std::string TimeMachineTrack::ClipLabel(const TimeMachineBehaviour& clip) {
    switch (clip.action) {
        case TimeMachineAction::Marker:
            return "\u25CF " + clip.markerLabel;
        case TimeMachineAction::JumpToTime:
            return fmt::format("\u21A9 {}", clip.timeToJumpTo);
        case TimeMachineAction::JumpToMarker:
            return "\u21A9\uFE0E  " + clip.markerToJumpTo;
    }
    return {};
}

Core::Shared<Stage::TimelineBehaviour> TimeMachineTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                          Stage::Node& owner, int inputCount) {
    (void)owner, (void)inputCount;
    auto mixer = Core::MakeShared<TimeMachineMixerBehaviour>();
    for (const auto& clip : Clips()) {
        auto* asset = clip->AssetAs<TimeMachineClip>();
        if (!asset) continue;
        const auto& data = asset->Template();
        // emplace keeps an existing entry, so of two "A" markers at 2.0 and 5.0 the one listed
        // first stays. Start times are read here once; a clip moved later needs a new mixer.
        if (data.action == TimeMachineAction::Marker) mixer->markerClips.emplace(data.markerLabel, clip->Start());
        clip->SetDisplayName(ClipLabel(data));
    }
    mixer->director = graph.Resolver();
    return mixer;
}

void TimeMachineMixerBehaviour::ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                                             Core::Object* binding) {
    (void)frame, (void)binding;
    if (!director) return;
    for (int i = 0; i < playable.InputCount(); ++i) {
        if (playable.InputWeight(i) <= 0) continue;
        auto* clip = playable.Input(i).GetBehaviour<TimeMachineBehaviour>();
        // Marker clips are targets and do nothing themselves; condition Never turns a jump off.
        if (!clip || clip->clipExecuted || clip->action == TimeMachineAction::Marker || !clip->ConditionMet()) continue;
        if (clip->action == TimeMachineAction::JumpToTime) {
            // The loop goes on after a jump, so with several active jump clips the last one sets
            // the final time.
            director->SetTime(clip->timeToJumpTo);
        } else {
            auto marker = markerClips.find(clip->markerToJumpTo);
            if (marker == markerClips.end()) return;  // a jump to nowhere ends this frame's work
            director->SetTime(marker->second);
        }
        // Cleared again at once: the jump repeats every time play reaches the clip.
        clip->clipExecuted = false;
    }
}

}  // namespace Quorlin::Game
