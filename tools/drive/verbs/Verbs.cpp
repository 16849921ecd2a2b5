#include "drive/Verbs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace Quorlin::Game::Drive {
namespace {

std::map<std::string, Verb, std::less<>>& Table() {
    static std::map<std::string, Verb, std::less<>> table;
    return table;
}

std::size_t WordCount(std::string_view name) {
    return static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1;
}

}  // namespace

bool VerbRegistry::Add(Verb verb) {
    // Verbs register while the program starts, in link order: a second verb of the same name would
    // silently replace the first, so the driver refuses to start instead.
    auto name = verb.name;
    if (!Table().emplace(name, std::move(verb)).second) {
        std::fprintf(stderr, "lumora-drive: the verb \"%s\" is registered twice\n", name.c_str());
        std::abort();
    }
    return true;
}

const Verb* VerbRegistry::Find(const ScriptLine& line) {
    auto& table = Table();
    if (line.words.size() > 1) {
        auto it = table.find(line.Verb() + " " + line.words[1]);
        if (it != table.end()) return &it->second;
    }
    auto it = table.find(line.Verb());
    return it != table.end() ? &it->second : nullptr;
}

std::vector<const Verb*> VerbRegistry::All() {
    std::vector<const Verb*> all;
    for (auto& [name, verb] : Table()) all.push_back(&verb);
    return all;
}

Words WordsFor(const Verb& verb, const ScriptLine& line) {
    auto skip = std::min(WordCount(verb.name), line.words.size());
    Words words(line.words.begin() + static_cast<std::ptrdiff_t>(skip), line.words.end());
    if (words.size() < verb.leastWords || words.size() > verb.mostWords) throw ScriptError("usage: " + verb.usage);
    return words;
}

}  // namespace Quorlin::Game::Drive
