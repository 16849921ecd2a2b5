/*
 * Keeps a timeline's record of which scene path each track is bound to. Entries arrive either from
 * info lines through ReadStatement or from live bindings through SaveBindingInfo, and both fill
 * the same list that Find searches and Validate checks. Tracks are matched by name alone, which is
 * why saving makes the names unique first.
 */
#include "location/cutscenes/tracks/TimelineInfoTrack.h"

#include <set>

#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelineGraph.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(TimelineInfoTrack);
TIMELINE_REGISTER_CLIP(TimelineInfoClip);

// The first entry with the name wins. The pointer leads into the info list, so it must not be kept
// across a change of that list.
const TimelineInfoTrack::TLInfo* TimelineInfoTrack::Find(const std::string& bindingName) const {
    for (const auto& entry : info)
        if (entry.bindingName == bindingName) return &entry;
    return nullptr;
}

Core::Shared<Stage::TimelineBehaviour> TimelineInfoTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                           Stage::Node& owner, int inputCount) {
    (void)owner, (void)inputCount;
    auto mixer = Core::MakeShared<TimelineInfoBehaviour>();
    mixer->director = graph.Resolver();
    director = mixer->director;
    return mixer;
}

bool TimelineInfoTrack::ReadStatement(const std::vector<std::string>& words, int line,
                                      std::vector<Stage::TemplateError>& errors) {
    if (words.empty() || words[0] != "info") return false;
    if (words.size() < 2 || words.size() > 3) {
        errors.push_back({"", line, "an info line is: info <track> [scene path]"});
        // A malformed info line still counts as handled: its error is already recorded.
        return true;
    }
    // The path is optional: "info Door" stores the name Door with an empty path.
    info.push_back({words[1], words.size() == 3 ? words[2] : std::string(), line});
    return true;
}

void TimelineInfoTrack::Validate(const Stage::Timeline& timeline, std::vector<Stage::TemplateError>& errors) const {
    for (const auto& entry : info)
        if (!timeline.FindTrack(entry.bindingName))
            errors.push_back({"", entry.line, "no track '" + entry.bindingName + "' to bind"});
}

namespace {

std::string PathOf(const Core::Ref<Core::Object>& binding) {
    if (!binding) return {};
    if (auto* node = dynamic_cast<Stage::Node*>(binding.Get())) return node->Path();
    if (auto* component = dynamic_cast<Stage::Component*>(binding.Get())) return component->GetNode().Path();
    return {};
}

}  // namespace

void TimelineInfoTrack::SaveBindingInfo(const Stage::Timeline& timeline, const Stage::TimelineDirector& bindings) {
    // Built aside, because Find below still needs the old entries.
    std::vector<TLInfo> fresh;
    std::set<std::string> taken;
    int counter = 1;
    for (const auto& track : timeline.OutputTracks()) {
        const std::string original = track->Name();
        // One counter serves all names and does not restart: Anim, Anim, Light, Light become Anim,
        // Anim 1, Light, Light 2.
        std::string name = original;
        while (taken.contains(name)) name = original + " " + std::to_string(counter++);
        if (name != original) track->SetName(name);
        taken.insert(name);
        const auto binding = bindings.GetGenericBinding(*track);
        std::string path = PathOf(binding);
        // An unbound track takes its old path, looked up under its possibly new name; with no old
        // entry it gets none.
        if (!binding) {
            const auto* previous = Find(name);
            if (!previous) continue;
            path = previous->bingingObject;
        }
        fresh.push_back({name, path, 0});
    }
    info = std::move(fresh);
}

}  // namespace Quorlin::Game
