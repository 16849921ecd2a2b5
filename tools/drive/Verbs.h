#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Script.h"

namespace Quorlin::Game::Drive {

class Session;

/// The words of a line after the verb's own words.
using Words = std::vector<std::string>;
/// What a verb does with its words; it throws ScriptError to fail the scenario.
using VerbFunction = std::function<void(Session& session, const Words& words)>;

/// One verb of the scenario language. A name of two words ("expect text") is chosen over the
/// one-word name ("expect") when the line's second word matches.
struct Verb {
    std::string name;
    std::string usage;  ///< "tap PATH"
    std::size_t leastWords = 0;
    std::size_t mostWords = 0;
    VerbFunction run;
    /// Runs before the game starts (the server's knobs, the disk, a save); any other verb
    /// starts the game first when it is not running.
    bool setup = false;
};

/// Every verb the driver knows. Each folder adds its own with DRIVE_VERB in a source file
/// that the driver links whole.
class VerbRegistry {
public:
    static bool Add(Verb verb);
    /// The verb for a line, or null.
    static const Verb* Find(const ScriptLine& line);
    static std::vector<const Verb*> All();
};

/// The words of a line after the verb's name; a ScriptError with the usage when too few or many.
Words WordsFor(const Verb& verb, const ScriptLine& line);

}  // namespace Quorlin::Game::Drive

#define DRIVE_VERB_CAT2(a, b) a##b
#define DRIVE_VERB_CAT(a, b) DRIVE_VERB_CAT2(a, b)
/// DRIVE_VERB("tap", "tap PATH", 1, 1, [](Session& s, const Words& w) { ... });
#define DRIVE_VERB(name, usage, least, most, ...)                                \
    static const bool DRIVE_VERB_CAT(driveVerb_, __COUNTER__) [[maybe_unused]] = \
        ::Quorlin::Game::Drive::VerbRegistry::Add({name, usage, least, most, __VA_ARGS__})
/// A verb that may run before the game starts, and does not start it.
#define DRIVE_SETUP_VERB(name, usage, least, most, ...)                          \
    static const bool DRIVE_VERB_CAT(driveVerb_, __COUNTER__) [[maybe_unused]] = \
        ::Quorlin::Game::Drive::VerbRegistry::Add({name, usage, least, most, __VA_ARGS__, true})
