// The verbs that command the local game server (errors, hangs, down and up, planted saves,
// rewards, any knob) and check what it was asked.
#include <algorithm>
#include <optional>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "drive/Environment.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Drive {
namespace {

// The number is compared with its own integer part, so "404" passes and "404.5", cut to 404, is
// refused. The word `what` only names the value in the error.
int WholeNumber(const std::string& word, const char* what) {
    double value = ParseNumber(word, what);
    if (value != static_cast<int>(value)) throw ScriptError(std::string(what) + " is a whole number: " + word);
    return static_cast<int>(value);
}

// The calls of one method the server answered, oldest first, as parsed records.
std::vector<Core::FieldTree> CallsOf(Session& session, const std::string& method) {
    // The request log is read afresh on each call. Lines that do not parse, or have no text
    // "method", are skipped and so never counted. The log's order is kept, which lets "expect
    // server" take back() as the latest call.
    std::vector<Core::FieldTree> calls;
    for (const auto& line : session.NeedEnv().Server().Requests()) {
        auto call = Core::Json::ParseTree(line);
        if (!call) continue;
        const auto* name = call->Find("method");
        // The record is copied out, since `call` and the `name` pointer into it last only for this
        // turn of the loop.
        if (name && name->GetKind() == Core::FieldTree::Kind::Text && name->Text() == method) calls.push_back(*call);
    }
    return calls;
}

// An argument of the address or a field of the form.
std::optional<std::string> FieldOf(const Core::FieldTree& call, const std::string& key) {
    // Arguments are a list of two-item pairs, and the first pair with the key wins. They are
    // searched before the form: with id 7 in the arguments and id 8 in the form, the answer is 7.
    if (const auto* args = call.Find("args"); args && args->GetKind() == Core::FieldTree::Kind::List)
        for (const auto& pair : args->Items())
            if (pair.Items().size() == 2 && ValueText(pair.Items()[0]) == key) return ValueText(pair.Items()[1]);
    if (const auto* form = call.Find("form"))
        if (const auto* value = form->Find(key)) return ValueText(*value);
    // No value means the call lacks the field, which callers can tell from a field that is there
    // but empty.
    return std::nullopt;
}

// The static host's files (bundles, level files, libraries): held (nothing of them is sent),
// slowed to BYTES a second, or released to full speed.
std::string DownloadsPatch(const Words& words) {
    // words[0] is "downloads" itself, so hold and release come with two words in all and slow with
    // three.
    const std::string usage = "usage: server downloads hold | slow BYTES_PER_SECOND | release";
    if (words.size() == 2 && words[1] == "hold") return R"({"downloads": {"hold": true}})";
    if (words.size() == 2 && words[1] == "release") return R"({"downloads": null})";
    if (words.size() == 3 && words[1] == "slow") {
        double rate = ParseNumber(words[2], "bytes a second");
        // Written as a negated test so that NaN is refused too; "rate <= 0" would let it through.
        if (!(rate > 0)) throw ScriptError("server downloads slow takes a rate above 0");
        // The patch states hold as false beside the rate: "slow 2000" gives {"downloads": {"hold":
        // false, "rate": 2000.000000}}.
        return R"({"downloads": {"hold": false, "rate": )" + std::to_string(rate) + "}}";
    }
    throw ScriptError(usage);
}

DRIVE_SETUP_VERB("server",
                 "server error METHOD CODE | hang METHOD SECONDS | down | up | plant SAVE | "
                 "gift ID TITLE DROPS | admin | knobs JSON | forget | downloads hold|slow BYTES|release",
                 1, 4, [](Session& session, const Words& words) {
                     auto& environment = session.NeedEnv();
                     const auto& what = words[0];
                     // Counts the words after the subcommand, so need(2) wants three in all. The
                     // verb itself accepts one to four words, so each branch must call this before
                     // it reads words[1] or beyond; a bare "server error" would otherwise index
                     // past the end.
                     auto need = [&](std::size_t count) {
                         if (words.size() != count + 1)
                             throw ScriptError("server " + what + " takes " + std::to_string(count) + " words");
                     };
                     // These two go through the environment and return before the server object is
                     // asked for. "down" passes true, "up" false.
                     if (what == "down" || what == "up") {
                         need(0);
                         environment.SetServerDown(what == "down");
                         return;
                     }
                     auto& server = environment.Server();
                     if (what == "error") {
                         need(2);
                         server.SetError(words[1], WholeNumber(words[2], "code"));
                     } else if (what == "hang") {
                         need(2);
                         server.SetHang(words[1], ParseNumber(words[2], "seconds"));
                     } else if (what == "plant") {
                         need(1);
                         // The server is given the text that SaveText returns for the word, not
                         // the word itself.
                         server.PlantSave(environment.SaveText(words[1]));
                     } else if (what == "gift") {
                         need(3);
                         server.SendGift(WholeNumber(words[1], "id"), words[2], "", words[3]);
                     } else if (what == "admin") {
                         need(0);
                         server.MarkAdministrator();
                     } else if (what == "knobs") {
                         need(1);
                         server.PatchKnobs(words[1]);
                     } else if (what == "forget") {
                         need(0);
                         server.ClearRequests();
                     } else if (what == "downloads") {
                         // There is no need() here because the word count depends on the second
                         // word, which DownloadsPatch checks. It throws before PatchKnobs is
                         // called, so a bad line changes nothing.
                         server.PatchKnobs(DownloadsPatch(words));
                     } else {
                         throw ScriptError("the server knows no '" + what + "'");
                     }
                 });

// expect server METHOD COUNT | METHOD KEY VALUE | METHOD KEY contains TEXT [COUNT]
DRIVE_SETUP_VERB("expect server", "expect server METHOD COUNT | METHOD KEY VALUE | METHOD KEY contains TEXT [COUNT]", 2,
                 5, [](Session& session, const Words& words) {
                     // The word count picks the form: two words compare the number of calls, three
                     // check a field of the last call, four or five search a field in all of them.
                     auto calls = CallsOf(session, words[0]);
                     if (words.size() == 2) {
                         // The count must match exactly, so 0 checks that the method was not
                         // called.
                         int expected = WholeNumber(words[1], "count");
                         if (static_cast<int>(calls.size()) != expected)
                             throw ScriptError("the server answered " + std::to_string(calls.size()) + " calls of " +
                                               words[0] + ", not " + words[1]);
                         return;
                     }
                     if (words.size() >= 4) {
                         // Calls of the method whose field holds the text: at least one, or exactly COUNT.
                         if (words[2] != "contains")
                             throw ScriptError("usage: expect server METHOD KEY contains TEXT [COUNT]");
                         // Counts calls, not occurrences: a call adds 1 however often its field
                         // holds the text, and 0 when it lacks the field.
                         int holding = 0;
                         for (const auto& call : calls) {
                             auto value = FieldOf(call, words[1]);
                             holding += value && value->find(words[3]) != std::string::npos;
                         }
                         // With two of three calls holding the text, leaving COUNT out passes,
                         // COUNT 2 passes and COUNT 3 fails. COUNT 0 demands that none holds it,
                         // which is also met when there were no calls.
                         bool ok = words.size() == 4 ? holding > 0 : holding == WholeNumber(words[4], "count");
                         if (!ok)
                             throw ScriptError(std::to_string(holding) + " of " + std::to_string(calls.size()) +
                                               " calls of " + words[0] + " have " + words[1] + " holding \"" +
                                               words[3] + "\"");
                         return;
                     }
                     // This must stay ahead of calls.back(), which is undefined on an empty
                     // vector.
                     if (calls.empty()) throw ScriptError("the server answered no call of " + words[0]);
                     // Only the latest call is judged; an earlier one with the wanted value does
                     // not help.
                     auto value = FieldOf(calls.back(), words[1]);
                     if (!value) throw ScriptError("the last call of " + words[0] + " has no " + words[1]);
                     // The whole value is compared, but the message shows just its first 400
                     // characters.
                     if (*value != words[2])
                         throw ScriptError("the last call of " + words[0] + " has " + words[1] + " \"" +
                                           value->substr(0, 400) + "\"");
                 });

}  // namespace
}  // namespace Quorlin::Game::Drive
