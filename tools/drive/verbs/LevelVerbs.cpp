// Verbs of the level: files on the static host, and the memory the game holds between levels and
// across restarts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/files/Files.h"
#include "device/SystemInfo.h"
#include "drive/Environment.h"
#include "drive/Measure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Drive {
namespace {

// server file PATH FILE: the static host serves the file (a path from the working folder, such as
// a scenario's fixture) under PATH, over what the packed host folder holds there.
DRIVE_SETUP_VERB("server file", "server file PATH FILE", 2, 2, [](Session& session, const Words& words) {
    std::string text;
    if (!Core::Files::Read(words[1], text)) throw ScriptError("cannot read " + words[1]);
    session.NeedEnv().Server().PutStaticFile(words[0], text);
});

// The game's memory marked by name, in the order marked, to compare a later moment with.
struct MemoryMark {
    std::string name;
    double residentMb = 0;
    double heapMb = 0;
};
std::vector<MemoryMark>& Marks() {
    static std::vector<MemoryMark> marks;
    return marks;
}

// The last mark of that name, or a ScriptError.
std::vector<MemoryMark>::iterator NeedMark(const std::string& name) {
    auto& marks = Marks();
    auto mark = std::find_if(marks.rbegin(), marks.rend(), [&](const MemoryMark& m) { return m.name == name; });
    if (mark == marks.rend()) throw ScriptError("no memory marked as " + name);
    return std::prev(mark.base());
}

std::string Megabytes(double mb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", mb);
    return text;
}

// memory mark NAME: remembers the game's resident memory and heap now, and prints them.
DRIVE_VERB("memory mark", "memory mark NAME", 1, 1, [](Session& session, const Words& words) {
    MemoryMark mark{words[0], ResidentMegabytes(),
                    static_cast<double>(Device::SystemInfo::HeapUsedBytes()) / (1024.0 * 1024.0)};
    session.Out() << "memory " << mark.name << ": " << Megabytes(mark.residentMb) << " resident, "
                  << Megabytes(mark.heapMb) << " heap\n";
    Marks().push_back(std::move(mark));
});

// expect memory NAME PERCENT: the resident memory now lies within PERCENT of the marked one.
DRIVE_VERB("expect memory", "expect memory NAME PERCENT", 2, 2, [](Session& session, const Words& words) {
    const double marked = NeedMark(words[0])->residentMb;
    const double percent = ParseNumber(words[1], "percent");
    const double now = ResidentMegabytes();
    session.Out() << "memory: " << marked << " MB at " << words[0] << ", " << now << " MB now\n";
    if (std::abs(now - marked) > marked * percent / 100.0)
        throw ScriptError("memory moved from " + std::to_string(marked) + " MB to " + std::to_string(now) +
                          " MB, more than " + words[1] + "%");
});

// expect growth FROM PERCENT: over the marks from FROM to the last, neither the resident memory
// nor the heap grows: the rise of the line fitted through each (FittedGrowth: noise and a passing
// spike do not count) stays within PERCENT of its first value.
DRIVE_VERB("expect growth", "expect growth FROM PERCENT", 2, 2, [](Session& session, const Words& words) {
    const auto from = NeedMark(words[0]);
    const double percent = ParseNumber(words[1], "percent");
    std::vector<double> resident, heap;
    for (auto mark = from; mark != Marks().end(); ++mark) {
        resident.push_back(mark->residentMb);
        heap.push_back(mark->heapMb);
    }
    if (resident.size() < 3) throw ScriptError("a trend wants three marks at least from " + words[0]);
    std::string failures;
    for (const auto& [what, values] : {std::pair{"resident", &resident}, std::pair{"heap", &heap}}) {
        const double growth = FittedGrowth(*values), first = values->front();
        session.Out() << "memory flat over " << values->size() << " marks, " << what << ": " << Megabytes(first)
                      << " to " << Megabytes(values->back()) << ", fitted growth " << Megabytes(growth) << " ("
                      << (first > 0 ? growth * 100.0 / first : 0.0) << "%)\n";
        if (growth > first * percent / 100.0)
            failures += std::string(failures.empty() ? "" : "; ") + what + " grew by " + Megabytes(growth);
    }
    if (!failures.empty()) throw ScriptError("memory is not flat: " + failures + ", more than " + words[1] + "%");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
