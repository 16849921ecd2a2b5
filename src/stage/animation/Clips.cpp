/*
 * Turns names into parsed clips and animator state lists, and checks such texts for faults.
 * Loading asks a replaceable source for the text, parses it and keeps the outcome in a cache
 * shared by the whole process, so a source has to be set before the first load of a name. The
 * checks parse the text they are given and touch neither sources nor cache. They return their
 * faults to the caller, while loading logs them.
 */
#include "stage/animation/Clips.h"

#include <map>

#include "base/Log.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/ComponentSchema.h"

namespace Quorlin::Stage {
namespace {

struct ClipLibrary {
    Clips::Source clips, states;
    // The transparent std::less<> lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> loadedClips;
    std::map<std::string, std::shared_ptr<const AnimatorStates>, std::less<>> loadedStates;
};

ClipLibrary& ClipLib() {
    static ClipLibrary library;
    return library;
}

// Null comes back only when there is no text; a text with faults has them logged and still yields
// what the parser could keep.
template <class T, class Parse>
std::shared_ptr<const T> LoadFrom(const Clips::Source& source,
                                  std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                  std::string_view name, const char* what, Parse parse) {
    // Tests for the entry, not its value, so a cached null counts as a hit: a missing name asked
    // for twice calls the source and logs once.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const T> result;
    // An unset source is handled like a name it doesn't have.
    auto text = source ? source(name) : std::nullopt;
    if (!text) {
        Core::Log::Error("{} '{}' not found", what, name);
    } else {
        std::vector<TemplateError> errors;
        auto parsed = std::make_shared<T>(parse(*text, name, &errors));
        for (auto& e : errors) Core::Log::Error("{}:{}: {}", e.file, e.line, e.reason);
        result = parsed;
    }
    cache.emplace(std::string(name), result);
    return result;
}

}  // namespace

// Clearing also forgets cached misses, so those names are tried again with the new source. Clips
// already handed out live on through their shared_ptr.
void Clips::SetSource(Source source) {
    ClipLib().clips = std::move(source);
    ClipLib().loadedClips.clear();
}

void Clips::SetStatesSource(Source source) {
    ClipLib().states = std::move(source);
    ClipLib().loadedStates.clear();
}

std::shared_ptr<const Clip> Clips::Load(std::string_view name) {
    return LoadFrom<Clip>(ClipLib().clips, ClipLib().loadedClips, name, "clip", &Clip::Parse);
}

std::shared_ptr<const AnimatorStates> Clips::LoadStates(std::string_view name) {
    return LoadFrom<AnimatorStates>(ClipLib().states, ClipLib().loadedStates, name, "state list",
                                    &AnimatorStates::Parse);
}

void Clips::ClearCache() {
    ClipLib().loadedClips.clear();
    ClipLib().loadedStates.clear();
}

// Faults come grouped, not sorted by line: syntax first, then tracks, then events.
std::vector<TemplateError> Clips::Check(std::string_view name, std::string_view text, const CheckContext&) {
    std::vector<TemplateError> errors;
    auto clip = Clip::Parse(text, name, &errors);
    auto fail = [&](int line, std::string reason) { errors.push_back({std::string(name), line, std::move(reason)}); };
    for (auto& track : clip.tracks) {
        if (track.kind != ClipTrack::Kind::Field) continue;
        auto* schema = ComponentSchema::Of(track.component);
        if (!schema) {
            fail(track.line, "unknown component '" + track.component + "'");
            continue;
        }
        auto* field = schema->Find(track.field);
        if (!field)
            fail(track.line, "'" + track.component + "' has no field '" + track.field + "'");
        else if (field->kind == ComponentSchema::Kind::Reference || field->kind == ComponentSchema::Kind::Record ||
                 field->kind == ComponentSchema::Kind::List || field->kind == ComponentSchema::Kind::Map)
            fail(track.line, "'" + track.component + "." + track.field + "' cannot be animated");
    }
    auto types = ComponentRegistry::Instance().Names();
    for (auto& event : clip.events) {
        if (!event.component.empty()) {
            auto* schema = ComponentSchema::Of(event.component);
            if (!schema)
                fail(event.line, "unknown component '" + event.component + "'");
            else if (!schema->HasMethod(event.method))
                fail(event.line, "'" + event.component + "' lists no method '" + event.method + "'");
            continue;
        }
        // With no component named, one registered type listing the method is enough; whether the
        // animator's node carries that type isn't known here.
        bool listed = false;
        for (auto& type : types)
            if (auto* schema = ComponentSchema::Of(type); schema && schema->HasMethod(event.method)) listed = true;
        if (!listed) fail(event.line, "no component lists a method '" + event.method + "'");
    }
    return errors;
}

std::vector<TemplateError> Clips::CheckStates(std::string_view name, std::string_view text,
                                              const CheckContext& context) {
    std::vector<TemplateError> errors;
    auto states = AnimatorStates::Parse(text, name, &errors);
    // Without a clipExists callback only syntax faults are reported.
    for (auto& state : states.states)
        if (context.clipExists && !context.clipExists(state.clip))
            errors.push_back({std::string(name), state.line, "missing clip '" + state.clip + "'"});
    return errors;
}

}  // namespace Quorlin::Stage
