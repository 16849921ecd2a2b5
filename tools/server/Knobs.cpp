/*
 * Keeps the server's knobs as one JSON object, merges patches into it and answers typed questions
 * about it. A patch is parsed, loses its actions, is merged into a copy and has the merged result
 * type-checked before that copy replaces the kept object. The readers look a knob up anew on each
 * call, so an accepted patch shows in the next answer, and they fall back to a default when a knob
 * is not set. Some of them rely on the type check instead of testing types themselves, so a knob
 * that gains a reader needs its check here too.
 */
#include "server/Knobs.h"

#include <nlohmann/json.hpp>

namespace Quorlin::Server {

using nlohmann::json;

struct Knobs::State {
    // Starts as an object and stays one, because Patch merges nothing but objects into it; find
    // and value in the readers depend on that.
    json knobs = json::object();
};

namespace {

constexpr const char* ActionsKey = "actions";

/// Reads a per-method knob: the method's own entry, else the "*" entry.
const json* PerMethod(const json& knobs, const char* key, const std::string& method) {
    auto group = knobs.find(key);
    if (group == knobs.end() || !group->is_object()) return nullptr;
    auto own = group->find(method);
    // An entry of 0 counts as found, which lets a method opt out of "*": with {"*": 6,
    // "sync.getData": 0}, sync.getData gets 0 and a method without an entry gets 6.
    if (own != group->end() && own->is_number()) return &*own;
    auto any = group->find(std::string(Knobs::AnyMethod));
    if (any != group->end() && any->is_number()) return &*any;
    return nullptr;
}

// Gives false every time, so a check can report and fail in one return; a null `error` just drops
// the text.
bool Fault(std::string* error, const std::string& text) {
    if (error) *error = "knobs: " + text;
    return false;
}

// An absent group passes, since knobs are optional. With `integers` set, 4 passes and 4.5 does
// not, because ErrorFor reads an int; "hang" may hold fractions such as 0.5.
bool ObjectOfNumbers(const json& knobs, const char* key, bool integers, std::string* error) {
    auto group = knobs.find(key);
    if (group == knobs.end()) return true;
    if (!group->is_object()) return Fault(error, std::string("\"") + key + "\" must be an object");
    for (const auto& [method, value] : group->items())
        if (!(integers ? value.is_number_integer() : value.is_number()))
            return Fault(error, std::string(key) + "." + method + " must be a number");
    return true;
}

bool ValidAbItem(const json& item, std::string* error) {
    // A missing id reads as JSON null, which is no integer, so one test covers absent and mistyped
    // ids. The is_object test must come first, because value() throws on other types.
    if (!item.is_object() || !item.value("id", json()).is_number_integer())
        return Fault(error, "every A/B item needs an integer \"id\"");
    if (item.contains("track") && !item["track"].is_string()) return Fault(error, "an A/B \"track\" must be a text");
    if (item.contains("available") && !item["available"].is_boolean())
        return Fault(error, "an A/B \"available\" must be true or false");
    for (const char* list : {"library", "targeting", "exitTargeting"})
        if (item.contains(list) && !item[list].is_array())
            return Fault(error, std::string("an A/B \"") + list + "\" must be an array");
    // An absent library becomes an empty array, so the loop simply does nothing.
    for (const auto& variant : item.value("library", json::array())) {
        if (!variant.is_object()) return Fault(error, "an A/B library variant must be an object");
        for (const auto& [field, value] : variant.items())
            if (!value.is_string()) return Fault(error, "an A/B library variant's \"" + field + "\" must be a text");
    }
    return true;
}

/// Checks the types of the knobs the server reads, so that no answer can trip over them.
bool Valid(const json& knobs, std::string* error) {
    // Keys not named in this function pass unchecked and are kept. An object member patched to
    // null is already gone here, as the merge removes it, but a merge takes arrays whole, so
    // "track": null inside "abTesting" is still present and gets refused.
    if (!ObjectOfNumbers(knobs, "errors", true, error) || !ObjectOfNumbers(knobs, "hang", false, error)) return false;
    if (auto redirect = knobs.find("redirect"); redirect != knobs.end()) {
        if (!redirect->is_object()) return Fault(error, "\"redirect\" must be an object");
        for (const char* text : {"pid", "host"})
            if (redirect->contains(text) && !(*redirect)[text].is_string())
                return Fault(error, std::string("redirect.") + text + " must be a text");
        if (redirect->contains("always") && !(*redirect)["always"].is_boolean())
            return Fault(error, "redirect.always must be true or false");
    }
    if (auto downloads = knobs.find("downloads"); downloads != knobs.end()) {
        if (!downloads->is_object()) return Fault(error, "\"downloads\" must be an object");
        if (downloads->contains("hold") && !(*downloads)["hold"].is_boolean())
            return Fault(error, "downloads.hold must be true or false");
        // The is_number test has to stand before the comparison: the JSON library orders values of
        // different types by type, so a text would also count as >= 0.
        if (downloads->contains("rate") && !((*downloads)["rate"].is_number() && (*downloads)["rate"] >= 0))
            return Fault(error, "downloads.rate must be a number of bytes a second, 0 or more");
    }
    for (const char* number : {"clockShift", "chaptersCountForPreloading", "afAttributionWaitingTime"})
        if (knobs.contains(number) && !knobs[number].is_number())
            return Fault(error, std::string("\"") + number + "\" must be a number");
    for (const char* text : {"appVersionV2", "libraryUpdateVersionV2", "softLibraryUpdateVersionV2", "marketUrl",
                             "downloadSizeFormat", "country"})
        if (knobs.contains(text) && !knobs[text].is_string())
            return Fault(error, std::string("\"") + text + "\" must be a text");
    if (auto tests = knobs.find("abTesting"); tests != knobs.end()) {
        if (!tests->is_array()) return Fault(error, "\"abTesting\" must be an array");
        for (const auto& item : *tests)
            if (!ValidAbItem(item, error)) return false;
    }
    if (auto library = knobs.find("library"); library != knobs.end()) {
        if (!library->is_object()) return Fault(error, "\"library\" must be an object");
        // Entry names are free; what counts is that each entry is an object whose fields are all
        // texts.
        for (const auto& [which, entry] : library->items()) {
            if (!entry.is_object()) return Fault(error, "library." + which + " must be an object");
            for (const auto& [field, value] : entry.items())
                // NOLINTNEXTLINE(performance-inefficient-string-concatenation): built once, on the way out
                if (!value.is_string()) return Fault(error, "library." + which + "." + field + " must be a text");
        }
    }
    return true;
}

}  // namespace

Knobs::Knobs() : _state(std::make_unique<State>()) {}
// Defined here and not in the header, because unique_ptr can delete State only where the type is
// complete.
Knobs::~Knobs() = default;

bool Knobs::Patch(std::string_view patch, std::string* actions, std::string* error) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
    // refused like any other non-object. A merge with a non-object would replace all the knobs.
    json parsed = json::parse(patch, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "knobs: a patch must be a JSON object";
        return false;
    }
    std::string pendingActions;
    if (auto found = parsed.find(ActionsKey); found != parsed.end()) {
        if (!found->is_array()) {
            if (error) *error = "knobs: \"actions\" must be an array";
            return false;
        }
        // The text is taken before the erase, which invalidates `found`. Erasing before the merge
        // keeps the actions out of the kept knobs.
        pendingActions = found->dump();
        parsed.erase(found);
    }
    // Merging into a copy makes the patch all or nothing, and the check sees old and new knobs
    // together. For example, {"errors": {"initV3": null}} removes that one entry and leaves the
    // other methods' errors alone.
    json patched = _state->knobs;
    patched.merge_patch(parsed);
    if (!Valid(patched, error)) return false;
    _state->knobs = std::move(patched);
    // Written on success only, and emptied when the patch had no actions, so a reused string
    // cannot bring back those of an earlier patch.
    if (actions) *actions = std::move(pendingActions);
    return true;
}

std::string Knobs::Json() const { return _state->knobs.dump(); }

int Knobs::ErrorFor(const std::string& method) const {
    const json* code = PerMethod(_state->knobs, "errors", method);
    return code ? code->get<int>() : 0;
}

double Knobs::HangFor(const std::string& method) const {
    const json* seconds = PerMethod(_state->knobs, "hang", method);
    return seconds ? seconds->get<double>() : 0;
}

std::optional<Knobs::Redirect> Knobs::RedirectTo() const {
    auto found = _state->knobs.find("redirect");
    if (found == _state->knobs.end() || !found->is_object()) return std::nullopt;
    Redirect redirect;
    redirect.pid = found->value("pid", "");
    redirect.host = found->value("host", "");
    redirect.always = found->value("always", false);
    // A redirect needs a pid or "always": {"host": "h"} alone gives nothing, while {"always":
    // true} gives a redirect with an empty pid.
    if (redirect.pid.empty() && !redirect.always) return std::nullopt;
    return redirect;
}

bool Knobs::DownloadsHeld() const {
    auto found = _state->knobs.find("downloads");
    // value() would throw on a non-object; the check in Patch has made sure that "downloads" is
    // one.
    return found != _state->knobs.end() && found->value("hold", false);
}

double Knobs::DownloadRate() const {
    auto found = _state->knobs.find("downloads");
    return found != _state->knobs.end() ? found->value("rate", 0.0) : 0.0;
}

std::int64_t Knobs::ClockShiftSeconds() const {
    auto found = _state->knobs.find("clockShift");
    // A fraction is cut toward zero, so 1.9 shifts by 1 second.
    return found != _state->knobs.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::string Knobs::Text(const std::string& key, const std::string& fallback) const {
    auto found = _state->knobs.find(key);
    // A key that holds another type gives the fallback too, which matters for keys that Patch does
    // not check.
    return found != _state->knobs.end() && found->is_string() ? found->get<std::string>() : fallback;
}

double Knobs::Number(const std::string& key, double fallback) const {
    auto found = _state->knobs.find(key);
    return found != _state->knobs.end() && found->is_number() ? found->get<double>() : fallback;
}

std::string Knobs::Value(const std::string& key) const {
    auto found = _state->knobs.find(key);
    // Texts keep their JSON quotes here, unlike in Text, and "null" is itself valid JSON, so the
    // result can be placed in a larger JSON text as it is.
    return found != _state->knobs.end() ? found->dump() : "null";
}

}  // namespace Quorlin::Server
