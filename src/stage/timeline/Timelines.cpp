/*
 * Turns timeline text into shared Timeline objects and checks such text for faults. Loading
 * fetches text by name from the source, while reading takes text the caller already has; each has
 * its own cache in one shared library, and both parse through the same logging helper. Checking
 * bypasses the caches: it parses afresh, collects the field values applied meanwhile, then tests
 * the assets and key texts they name against the context.
 */
#include "stage/timeline/Timelines.h"

#include <map>

#include "base/Log.h"
#include "stage/animation/Clips.h"
#include "stage/scene/ComponentSchema.h"
#include "stage/timeline/AnimationTrack.h"
#include "stage/timeline/TimelineFields.h"

namespace Quorlin::Stage {
namespace {

struct TimelineLibrary {
    Timelines::Source source;
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, Core::Shared<Timeline>, std::less<>> loaded;
    // Read from other loaders: one asset per name and text, as a bundle keeps one object per asset.
    std::map<std::string, std::pair<std::string, Core::Shared<Timeline>>, std::less<>> read;
};

TimelineLibrary& TimelineLib() {
    static TimelineLibrary library;
    return library;
}

Core::Shared<Timeline> ParseLogged(std::string_view name, std::string_view text) {
    std::vector<TemplateError> errors;
    auto timeline = Timeline::Parse(text, name, &errors);
    for (auto& e : errors) Core::Log::Error("{}:{}: {}", e.file, e.line, e.reason);
    return timeline;
}

// Returns the context's lookup for an asset kind and sets `what` to the word used in the message.
// For a kind without a lookup it returns null and leaves `what` alone.
const CheckContext::Exists* ExistsFor(const CheckContext& context, AssetKind kind, const char*& what) {
    switch (kind) {
        case AssetKind::Sprite:
            return what = "sprite", &context.spriteExists;
        case AssetKind::Clip:
            return what = "clip", &context.clipExists;
        case AssetKind::Sound:
            return what = "sound", &context.soundExists;
        case AssetKind::Template:
            return what = "template", &context.templateExists;
        case AssetKind::States:
        case AssetKind::InlineStates:
            return what = "state list", &context.statesExists;
        case AssetKind::Font:
            return what = "font", &context.fontExists;
    }
    return nullptr;
}

void CheckAssets(const std::vector<TimelineFields::Applied>& applied, const CheckContext& context,
                 std::string_view name, std::vector<TemplateError>& errors) {
    for (auto& entry : applied) {
        auto schema = ComponentSchema::Read(entry.type, entry.bind);
        for (auto& [key, value] : entry.values) {
            auto* field = schema.Find(key);
            // Only a non-empty value of a known asset field names something to look up, so an
            // asset field left empty is not reported as missing.
            if (!field || !field->asset || value.empty()) continue;
            const char* what = "";
            auto* exists = ExistsFor(context, *field->asset, what);
            // Two different absences pass without a fault: a null pointer means the kind has no
            // lookup, and an empty function means this context did not supply one.
            if (exists && *exists && !(*exists)(value))
                errors.push_back({std::string(name), entry.line, std::string("missing ") + what + " '" + value + "'"});
        }
    }
}

void CheckTrack(const TimelineTrack& track, const CheckContext& context, std::string_view name,
                std::vector<TemplateError>& errors) {
    for (auto& clip : track.Clips()) {
        auto* animation = clip->AssetAs<AnimationTrackClip>();
        if (!animation) continue;
        if (animation->ClipName().empty() && !animation->HasKeys())
            errors.push_back({std::string(name), clip->Line(), "an animation clip needs clip=<name> or keys"});
        if (!animation->HasKeys()) continue;
        // Each fault is taken by value because its file and line are rewritten before it is
        // stored.
        for (auto fault : Clips::Check(name, animation->KeysText(), context)) {
            fault.file = std::string(name);
            fault.line += animation->KeysLine() - 1;
            errors.push_back(std::move(fault));
        }
    }
    for (auto& child : track.Children()) CheckTrack(*child, context, name, errors);
}

}  // namespace

void Timelines::SetSource(Source source) {
    TimelineLib().source = std::move(source);
    // Only timelines that came through the source are dropped. Those in `read` came with their own
    // text, so a new source does not make them stale.
    TimelineLib().loaded.clear();
}

Core::Shared<Timeline> Timelines::Load(std::string_view name) {
    auto& lib = TimelineLib();
    if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second;
    auto text = lib.source ? lib.source(name) : std::nullopt;
    // A missing name is not cached, so the next load asks the source again and can succeed once
    // the text exists.
    if (!text) {
        Core::Log::Error("timeline '{}' not found", name);
        return {};
    }
    auto timeline = ParseLogged(name, *text);
    // A timeline parsed with faults is cached too, so its faults are logged at the first load and
    // not at each later one.
    lib.loaded.emplace(std::string(name), timeline);
    return timeline;
}

Core::Shared<Timeline> Timelines::Read(std::string_view name, std::string_view text) {
    auto& read = TimelineLib().read;
    // A hit needs the same name and the same full text. Changed text is parsed again and replaces
    // the entry for that name, while holders of the earlier timeline keep it through their shared
    // pointer.
    if (auto it = read.find(name); it != read.end() && it->second.first == text) return it->second.second;
    auto timeline = ParseLogged(name, text);
    read[std::string(name)] = {std::string(text), timeline};
    return timeline;
}

void Timelines::ClearCache() {
    // Timelines already handed out live on with their holders, but the next load or read makes a
    // separate object that does not share their track state.
    TimelineLib().loaded.clear();
    TimelineLib().read.clear();
}

std::vector<TemplateError> Timelines::Check(std::string_view name, std::string_view text, const CheckContext& context) {
    std::vector<TemplateError> errors;
    std::vector<TimelineFields::Applied> applied;
    // Ends the note-taking when the scope closes, even if parsing throws, so that the collector is
    // not left pointing at the local `applied` vector.
    struct Notes {
        explicit Notes(std::vector<TimelineFields::Applied>* into) { TimelineFields::BeginNotes(into); }
        ~Notes() { TimelineFields::EndNotes(); }
    };
    Core::Shared<Timeline> timeline;
    {
        Notes notes(&applied);
        timeline = Timeline::Parse(text, name, &errors);
    }
    CheckAssets(applied, context, name, errors);
    for (auto& track : timeline->RootTracks()) CheckTrack(*track, context, name, errors);
    return errors;
}

}  // namespace Quorlin::Stage
