// The verbs that check what the game keeps and leaves behind: the stored save and settings, the
// log, the sounds it played, the phone's notifications and popups, and any field of a component.
#include <cmath>
#include <sstream>

#include "base/FieldTree.h"
#include "base/Json.h"
#include "base/TreeWriter.h"
#include "device/KeyValueStore.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "drive/Environment.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

// Refuses negatives and fractions: "3" gives 3, while "2.5" differs from its floor and throws
// rather than being cut to 2 by the cast.
int Count(const std::string& word) {
    double value = ParseNumber(word, "count");
    if (value < 0 || value != std::floor(value)) throw ScriptError("a count is a whole number: " + word);
    return static_cast<int>(value);
}

// Shared by the save and field verbs: walks to a member and throws a ScriptError unless it
// matches. `what` only names the tree in the messages.
void ExpectValue(const Core::FieldTree& root, const std::string& what, const std::string& path,
                 const std::string& expected) {
    const auto* value = Walk(root, path);
    // A path that leads nowhere passes only for the expected word "missing". When the member
    // exists, that word has no special meaning and is compared like any other value.
    if (!value) {
        if (expected == "missing") return;
        throw ScriptError(what + " has no " + path);
    }
    if (!SameValue(*value, expected))
        throw ScriptError(what + " has " + path + " = " + ValueText(*value).substr(0, 400) + ", not " + expected);
}

DRIVE_SETUP_VERB("expect save", "expect save PATH VALUE (VALUE missing: no such member)", 2, 2,
                 [](Session& session, const Words& words) {
                     auto text = session.NeedEnv().ReadSave();
                     // Fails even when VALUE is "missing": that word speaks of a member within a
                     // stored save, not of the save itself.
                     if (text.empty()) throw ScriptError("no save is stored");
                     auto save = Core::Json::ParseTree(text);
                     if (!save) throw ScriptError("the stored save is no JSON");
                     ExpectValue(*save, "the save", words[0], words[1]);
                 });

DRIVE_SETUP_VERB("expect setting", "expect setting KEY [TEXT | contains TEXT | missing]", 1, 3,
                 [](Session&, const Words& words) {
                     auto& store = Device::KeyValueStore::Default();
                     const auto& key = words[0];
                     // Only the two-word form means absence; in "contains missing" the word is
                     // plain text to look for.
                     bool wantsMissing = words.size() == 2 && words[1] == "missing";
                     if (!store.HasKey(key)) {
                         if (wantsMissing) return;
                         throw ScriptError("no setting " + key);
                     }
                     if (wantsMissing) throw ScriptError("the setting " + key + " is stored");
                     if (words.size() == 1) return;
                     bool contains = words.size() == 3;
                     if (contains && words[1] != "contains")
                         throw ScriptError("usage: expect setting KEY contains TEXT");
                     auto value = store.GetString(key, "");
                     // True on a mismatch: three words look for TEXT anywhere in the value, two
                     // need the whole value to be equal. For a stored "en-GB", "contains en"
                     // passes and "en" fails.
                     if (contains ? value.find(words[2]) == std::string::npos : value != words[1])
                         throw ScriptError("the setting " + key + " is \"" + value.substr(0, 400) + "\"");
                 });

// expect log "TEXT" [COUNT]: lines that hold the text, since the scenario began.
DRIVE_SETUP_VERB("expect log", "expect log \"TEXT\" [COUNT]", 1, 2, [](Session& session, const Words& words) {
    int seen = 0;
    for (const auto& line : session.LogLines()) seen += line.find(words[0]) != std::string::npos;
    // Each line adds at most one, however often it holds the text. Without COUNT one line is
    // enough; with it the number must be exact, so 0 checks that the text was not logged.
    if (words.size() == 1 ? seen == 0 : seen != Count(words[1]))
        throw ScriptError(std::to_string(seen) + " log lines hold \"" + words[0] + "\"");
});

// Sounds since the last sound check.
DRIVE_VERB("expect sound", "expect sound CLIP [VOLUME]", 1, 2, [](Session& session, const Words& words) {
    // Taking the sounds uses up the whole list, not just the match: after clips A and B have
    // played, a check for A leaves no B for the next check to find.
    auto played = session.TakeSounds();
    std::ostringstream heard;
    for (const auto& sound : played) {
        heard << " " << sound.clip << "@" << sound.volume;
        if (sound.clip != words[0]) continue;
        // The right clip at another volume does not end the search, as it may have played again.
        // The volume may differ by less than 0.001: asking for 0.5 accepts 0.5004 but not 0.502.
        if (words.size() == 1 || std::abs(sound.volume - ParseNumber(words[1], "volume")) < 1e-3) return;
    }
    throw ScriptError("no " + words[0] + (words.size() > 1 ? " at " + words[1] : "") +
                      " since the last check; heard:" + (played.empty() ? std::string(" nothing") : heard.str()));
});

DRIVE_VERB("expect silence", "expect silence", 0, 0, [](Session& session, const Words&) {
    // Uses up the same list as expect sound, so the silence is measured from whichever of the two
    // ran last.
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
                     // "none" is special only as the sole word, so a popup with that title can be
                     // checked by giving its message too.
                     if (words.size() == 1 && words[0] == "none") {
                         if (!popups.empty()) throw ScriptError("a popup was shown: " + popups.front().title);
                         return;
                     }
                     // One match among the listed popups is enough, and words left out are not
                     // compared. The list is only read here, so one popup can satisfy several
                     // checks.
                     for (const auto& popup : popups)
                         if (popup.title == words[0] && (words.size() < 2 || popup.message == words[1]) &&
                             (words.size() < 3 || popup.buttonText == words[2]))
                             return;
                     std::string shown;
                     for (const auto& popup : popups)
                         shown += " \"" + popup.title + "\"/\"" + popup.message + "\"/\"" + popup.buttonText + "\"";
                     throw ScriptError("no such popup; shown:" + (shown.empty() ? std::string(" none") : shown));
                 });

// expect field PATH Type.field VALUE: a field of a component, as the component lists it.
DRIVE_VERB("expect field", "expect field PATH TYPE.FIELD VALUE", 3, 3, [](Session& session, const Words& words) {
    auto node = session.Need(words[0]);
    auto dot = words[1].find('.');
    if (dot == std::string::npos) throw ScriptError("a field is named TYPE.FIELD, like CanvasGroup.alpha");
    // Splits at the first dot, so the rest may itself be a path: "A.b.c" gives type "A" and field
    // "b.c".
    auto type = words[1].substr(0, dot), field = words[1].substr(dot + 1);
    for (const auto& component : node->Components()) {
        // The first component of the type decides; a second one of the same type on the node is
        // not looked at.
        if (component->TypeName() != type) continue;
        // The component lists its members through Bind into a tree made for this check; the record
        // around them is the root that the field's path is walked from.
        Core::TreeWriter writer;
        writer.BeginRecord({});
        component->Bind(writer);
        writer.EndRecord();
        ExpectValue(writer.Tree(), words[0] + " " + type, field, words[2]);
        return;
    }
    throw ScriptError(words[0] + " has no " + type);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
