// The verbs that check what the game keeps and leaves behind: the stored save and settings, the
// log, the sounds it played, the phone's notifications and popups, and any field of a component.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "device/KeyValueStore.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "drive/Environment.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "framework/Debug.h"

namespace Quorlin::Game::Drive {
namespace {

// The allowance `expect trace` uses when no TOLERANCE word is given. A value exactly this far off
// still passes: for a wanted 100, 100.5 is accepted and 100.6 is not.
constexpr double kTraceTolerance = 0.5;  // traced values are pixels and counts

// Brings the three numeric kinds to double before comparing, so an Int 3 and a Double 3.0 are
// equally near 3. The bound is inclusive, so a tolerance of 0 asks for equality.
bool Near(const Core::FieldTree& value, double wanted, double tolerance) {
    double actual = 0;
    switch (value.GetKind()) {
        case Core::FieldTree::Kind::Double:
            actual = value.Double();
            break;
        case Core::FieldTree::Kind::Int:
            actual = static_cast<double>(value.Int());
            break;
        case Core::FieldTree::Kind::UInt:
            actual = static_cast<double>(value.UInt());
            break;
        default:
            // Every other kind is refused whatever the tolerance. Nothing is parsed here, so a
            // text "3" is not near 3.
            return false;
    }
    return std::abs(actual - wanted) <= tolerance;
}

// Reads the COUNT word of the log and notification checks. The value is tested before the cast, so
// "2.5" and "-1" end the verb with an error instead of being cut to an int that could match by
// chance.
int Count(const std::string& word) {
    double value = ParseNumber(word, "count");
    if (value < 0 || value != std::floor(value)) throw ScriptError("a count is a whole number: " + word);
    return static_cast<int>(value);
}

// Looks up `path` below `root` and throws unless the value there matches. `what` only names the
// tree in the error text.
void ExpectValue(const Core::FieldTree& root, const std::string& what, const std::string& path,
                 const std::string& expected) {
    const auto* value = Walk(root, path);
    if (!value) {
        // "missing" has its special meaning only when the walk finds nothing. When the member
        // exists, the word is compared like any other expected value.
        if (expected == "missing") return;
        throw ScriptError(what + " has no " + path);
    }
    // The value found may be a whole branch of the tree, so the error quotes at most its first 400
    // characters.
    if (!SameValue(*value, expected))
        throw ScriptError(what + " has " + path + " = " + ValueText(*value).substr(0, 400) + ", not " + expected);
}

DRIVE_SETUP_VERB("expect save", "expect save PATH VALUE (VALUE missing: no such member)", 2, 2,
                 [](Session& session, const Words& words) {
                     auto text = session.NeedEnv().ReadSave();
                     // An absent or unreadable save fails in its own right, so `expect save PATH
                     // missing` passes only when a save was read and parsed but lacks that member.
                     if (text.empty()) throw ScriptError("no save is stored");
                     auto save = Core::Json::ParseTree(text);
                     if (!save) throw ScriptError("the stored save is no JSON");
                     ExpectValue(*save, "the save", words[0], words[1]);
                 });

/// A stored setting as text: a number or a flag as it would be written.
std::string StoredText(const Device::KeyValueStore& store, const std::string& key) {
    // The store is asked for one type after another, each time with a default that stands for "not
    // held as this type". An empty text differs from this marker, so a stored empty string is
    // returned as such instead of falling through to the numbers.
    constexpr std::string_view none = "\x01";
    if (auto text = store.GetString(key, none); text != none) return text;
    // The lowest 64-bit integer is the marker here, so that ordinary values such as 0 and -1 still
    // count as stored numbers.
    constexpr auto noNumber = std::numeric_limits<std::int64_t>::min();
    if (auto number = store.GetInt(key, noNumber); number != noNumber) return std::to_string(number);
    // NaN compares unequal even to itself, so the marker has to be recognised with isnan and not
    // with `!=` as above.
    if (auto real = store.GetFloat(key, std::nan("")); !std::isnan(real)) return fmt::format("{}", real);
    // The last resort has no marker: whatever was not text, integer or real is read as a flag. The
    // caller must therefore have checked that the key exists, or an absent one would read as
    // "false".
    return store.GetBool(key) ? "true" : "false";
}

DRIVE_SETUP_VERB("expect setting", "expect setting KEY [TEXT | contains TEXT | missing]", 1, 3,
                 [](Session&, const Words& words) {
                     auto& store = Device::KeyValueStore::Default();
                     const auto& key = words[0];
                     // As the second of two words, "missing" is always the request for absence. A
                     // setting whose text is that very word can be checked with `contains
                     // missing`.
                     bool wantsMissing = words.size() == 2 && words[1] == "missing";
                     // Settled before StoredText is called, because that function gives a text
                     // even for a key that is not there.
                     if (!store.HasKey(key)) {
                         if (wantsMissing) return;
                         throw ScriptError("no setting " + key);
                     }
                     if (wantsMissing) throw ScriptError("the setting " + key + " is stored");
                     // A key alone asks just that the setting exists, whatever it holds.
                     if (words.size() == 1) return;
                     bool contains = words.size() == 3;
                     if (contains && words[1] != "contains")
                         throw ScriptError("usage: expect setting KEY contains TEXT");
                     auto value = StoredText(store, key);
                     // Three words look for a part of the text, two compare the whole. The
                     // comparison is between texts, so a stored integer 5 matches "5" but not
                     // "5.0".
                     if (contains ? value.find(words[2]) == std::string::npos : value != words[1])
                         throw ScriptError("the setting " + key + " is \"" + value.substr(0, 400) + "\"");
                 });

// expect log "TEXT" [COUNT]: lines that hold the text, since the scenario began.
DRIVE_SETUP_VERB("expect log", "expect log \"TEXT\" [COUNT]", 1, 2, [](Session& session, const Words& words) {
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int seen = 0;
    for (const auto& line : session.LogLines()) seen += line.find(words[0]) != std::string::npos;
    // Without COUNT one line is enough; with it the number must be exact. `expect log "TEXT" 0` is
    // thus the way to say that nothing of the kind was logged.
    if (words.size() == 1 ? seen == 0 : seen != Count(words[1]))
        throw ScriptError(std::to_string(seen) + " log lines hold \"" + words[0] + "\"");
});

// wait log "TEXT": until a log line of this scenario holds the text (an advert loaded, say, which
// comes in its own time).
DRIVE_VERB("wait log", "wait log \"TEXT\"", 1, 1, [](Session& session, const Words& words) {
    // Looks through all the scenario's lines each time it is asked, so a text logged before this
    // verb began satisfies the wait too.
    auto logged = [&session, &text = words[0]] {
        for (const auto& line : session.LogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    session.StepUntil(logged, session.WaitLimit(), "a log line holding \"" + words[0] + "\"");
});

// Sounds since the last sound check.
DRIVE_VERB("expect sound", "expect sound CLIP [VOLUME]", 1, 2, [](Session& session, const Words& words) {
    // Takes the sounds for this check, so a later `expect sound` or `expect silence` starts from
    // those played after it. Two clips of the same moment cannot be checked by two of these verbs
    // in a row.
    auto played = session.TakeSounds();
    std::ostringstream heard;
    for (const auto& sound : played) {
        heard << " " << sound.clip << "@" << sound.volume;
        // A clip of another name, or the right clip at another volume, does not end the search: a
        // later play can still match. Each one passed over is already in `heard` for the error.
        if (sound.clip != words[0]) continue;
        // Volumes match when they differ by less than 0.001: 0.5004 passes for 0.5, 0.502 does
        // not.
        if (words.size() == 1 || std::abs(sound.volume - ParseNumber(words[1], "volume")) < 1e-3) return;
    }
    throw ScriptError("no " + words[0] + (words.size() > 1 ? " at " + words[1] : "") +
                      " since the last check; heard:" + (played.empty() ? std::string(" nothing") : heard.str()));
});

DRIVE_VERB("expect silence", "expect silence", 0, 0, [](Session& session, const Words&) {
    // Shares the list with `expect sound` and takes it as well, so the silence covers the time
    // since whichever of the two ran last.
    auto played = session.TakeSounds();
    if (!played.empty()) throw ScriptError("heard " + played.front().clip + " since the last check");
});

DRIVE_SETUP_VERB("expect notifications", "expect notifications COUNT", 1, 1, [](Session&, const Words& words) {
    auto scheduled = Device::DesktopNotificationCenter::Scheduled().size();
    if (static_cast<int>(scheduled) != Count(words[0]))
        throw ScriptError(std::to_string(scheduled) + " notifications are scheduled");
});

DRIVE_SETUP_VERB("expect popup", "expect popup \"TITLE\" [\"MESSAGE\" [\"BUTTON\"]] | expect popup none", 1, 3,
                 [](Session&, const Words& words) {
                     const auto& popups = Device::DesktopDevice::Popups();
                     // "none" is special only when it stands alone. With a message after it, it is
                     // compared as a title.
                     if (words.size() == 1 && words[0] == "none") {
                         if (!popups.empty()) throw ScriptError("a popup was shown: " + popups.front().title);
                         return;
                     }
                     // One matching popup is enough, wherever it stands in the list. Words left
                     // out are not compared, so a title alone accepts whatever message and button
                     // go with it.
                     for (const auto& popup : popups)
                         if (popup.title == words[0] && (words.size() < 2 || popup.message == words[1]) &&
                             (words.size() < 3 || popup.buttonText == words[2]))
                             return;
                     std::string shown;
                     for (const auto& popup : popups)
                         shown += " \"" + popup.title + "\"/\"" + popup.message + "\"/\"" + popup.buttonText + "\"";
                     throw ScriptError("no such popup; shown:" + (shown.empty() ? std::string(" none") : shown));
                 });

// expect field PATH Type.field VALUE [TOLERANCE]: a field of a component, as the component lists it.
DRIVE_VERB("expect field", "expect field PATH TYPE.FIELD VALUE [TOLERANCE]", 3, 4,
           [](Session& session, const Words& words) {
               auto value = session.Field(words[0], words[1]);
               if (words.size() == 4) {
                   // With a TOLERANCE, VALUE is parsed as a number before the comparison, so this
                   // form is for numeric fields; texts and flags are checked with three words.
                   double wanted = ParseNumber(words[2], "value"), tolerance = ParseNumber(words[3], "tolerance");
                   // An exact match passes first, and only then does the distance count: 10.3
                   // passes for 10 within 0.5, and 10.6 does not.
                   if (!SameValue(value, words[2]) && !Near(value, wanted, tolerance))
                       throw ScriptError(words[0] + " " + words[1] + " = " + ValueText(value) + ", not " + words[2] +
                                         " within " + words[3]);
                   return;
               }
               if (!SameValue(value, words[2]))
                   throw ScriptError(words[0] + " " + words[1] + " = " + ValueText(value).substr(0, 400) + ", not " +
                                     words[2]);
           });

// `expect trace` asks for the values by these same two words, so both verbs must name the path and
// the field alike.
DRIVE_VERB("trace", "trace PATH TYPE.FIELD", 2, 2,
           [](Session& session, const Words& words) { session.Trace(words[0], words[1]); });

// What a traced number did: it never fell (or never rose), where it began and ended, its extremes
// (within TOLERANCE when given: shares and alphas need a finer one than pixels).
DRIVE_VERB("expect trace", "expect trace PATH TYPE.FIELD rises|falls|first V|last V|min V|max V [TOLERANCE]", 3, 5,
           [](Session& session, const Words& words) {
               const auto& values = session.Traced(words[0], words[1]);
               // Everything below relies on at least one value: front, back and the extremes have
               // no meaning on an empty list.
               if (values.empty()) throw ScriptError(words[0] + " " + words[1] + " was never read");
               const auto& how = words[2];
               // Does not return: it throws, adding the number of values and the first and last of
               // them to the reason.
               auto fail = [&](const std::string& why) {
                   throw ScriptError(words[0] + " " + words[1] + " " + why + " (" + std::to_string(values.size()) +
                                     " values, " + std::to_string(values.front()) + " .. " +
                                     std::to_string(values.back()) + ")");
               };
               if (how == "rises" || how == "falls") {
                   if (words.size() != 3) throw ScriptError("expect trace ... " + how + " takes no value");
                   // Compares neighbours, and equal ones pass: 1, 1, 2 rises, while 1, 3, 2 fails
                   // at the step from 3 to 2. A single value passes as both rising and falling.
                   for (std::size_t i = 1; i < values.size(); ++i)
                       if (how == "rises" ? values[i] < values[i - 1] : values[i] > values[i - 1])
                           fail(how == "rises"
                                    ? "fell from " + std::to_string(values[i - 1]) + " to " + std::to_string(values[i])
                                    : "rose from " + std::to_string(values[i - 1]) + " to " +
                                          std::to_string(values[i]));
                   return;
               }
               // The remaining checks all need a value to compare with; this also guards the read
               // of words[3] below.
               if (words.size() < 4)
                   throw ScriptError("usage: expect trace PATH TYPE.FIELD " + how + " VALUE [TOLERANCE]");
               double wanted = ParseNumber(words[3], "value"), actual = 0;
               const double tolerance = words.size() == 5 ? ParseNumber(words[4], "tolerance") : kTraceTolerance;
               if (how == "first")
                   actual = values.front();
               else if (how == "last")
                   actual = values.back();
               else if (how == "min")
                   actual = *std::min_element(values.begin(), values.end());
               else if (how == "max")
                   actual = *std::max_element(values.begin(), values.end());
               else
                   throw ScriptError("a trace knows rises, falls, first, last, min and max, not " + how);
               if (std::abs(actual - wanted) > tolerance) fail("has " + how + " " + std::to_string(actual));
           });

DRIVE_SETUP_VERB("allow error", "allow error \"TEXT\"", 1, 1,
                 [](Session& session, const Words& words) { session.AllowError(words[0]); });

// An error logged through the game's own log, as a fault of the game would be.
DRIVE_VERB("log error", "log error \"TEXT\"", 1, 1, [](Session& session, const Words& words) {
    // The frame after the message lets the game run on with the error logged before the next verb
    // is read.
    Core::Debug::LogError(words[0]);
    session.Step();
});

DRIVE_SETUP_VERB("config", "config KEY JSON (a setting for the next start, e.g. config developmentBuild false)", 2, 2,
                 [](Session& session, const Words& words) {
                     // A word that parses as JSON is stored as it stands, another is turned into a
                     // JSON text: `false` stays a flag, while `hello` becomes "hello" in quotes.
                     auto json = Core::Json::ParseTree(words[1]) ? words[1] : Core::Json::ToJson(words[1]);
                     session.NeedEnv().SetConfigValue(words[0], json);
                 });

}  // namespace
}  // namespace Quorlin::Game::Drive
