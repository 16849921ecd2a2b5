/*
 * Moves scene objects under new parents when their clips become active. The mixer looks at every
 * weighted input on each frame, resolves target and parent by path, and marks the clip as done so
 * that it acts once. Paths are resolved at that moment, not when the mixer is made, so they follow
 * the scene as it then is.
 */
#include "location/cutscenes/tracks/TimelineRetargetTrack.h"

#include "location/cutscenes/ScenePaths.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(TimelineRetargetTrack);
TIMELINE_REGISTER_CLIP(TimelineRetargetClip);

void TimelineRetargetData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, targetObjPath, parentObjPath, stayWorldPosition, clipExecuted);
}

Core::Shared<Stage::TimelineBehaviour> TimelineRetargetTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                               Stage::Node& owner, int inputCount) {
    (void)graph, (void)owner, (void)inputCount;
    for (const auto& clip : Clips()) clip->SetDisplayName(kClipLabel);
    return Core::MakeShared<TimelineRetargetMixer>();
}

std::string TimelineRetargetMixer::ResolveCharacterPath(const std::string& path) {
    auto parts = ScenePaths::Split(path);
    // In "Root/Hero/SkinA/Hand" the second part, Hero, is looked up and SkinA gives way to the
    // name of its first child. A shorter path, an unfound character or one without children leaves
    // the path unchanged.
    if (parts.size() < 3) return path;
    auto character = ScenePaths::FindActiveByName(parts[1]);
    if (!character || character->ChildCount() == 0) return path;
    parts[2] = character->Child(0)->Name();
    return ScenePaths::Join(parts);
}

void TimelineRetargetMixer::ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                                         Core::Object* binding) {
    (void)frame, (void)binding;
    for (int i = 0; i < playable.InputCount(); ++i) {
        if (playable.InputWeight(i) <= 0) continue;
        auto* data = playable.Input(i).GetBehaviour<TimelineRetargetData>();
        // There is no break in this loop: several clips with weight on the same frame each act, in
        // input order.
        if (!data || data->clipExecuted) continue;
        auto target = ScenePaths::FindActive(data->targetObjPath);
        std::string parentPath = data->parentObjPath;
        if (parentPath.find("Characters") != std::string::npos) parentPath = ResolveCharacterPath(parentPath);
        auto parent = ScenePaths::FindActive(parentPath);
        // Marked even when target or parent was not found, so a failed lookup is not repeated on
        // later frames.
        data->clipExecuted = true;
        if (target && parent) target->SetParent(parent, data->stayWorldPosition);
    }
}

}  // namespace Quorlin::Game
