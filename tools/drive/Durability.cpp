#include "drive/Durability.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "base/fields/Json.h"
#include "base/files/FileSystem.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopStore.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/rewards/Drops.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "stage/host/Host.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Drive {
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGems = 2;  ///< the currency id of the gems the bank sells
constexpr const char* kAbsent = "absent";
constexpr const char* kSettingsFile = "settings.json";
/// The stand-ins keep their records in the data folder ("store.json", "sdk-ads-main.jsonl", ...),
/// but those stand for the store's and the SDKs' own storage.
constexpr std::array<std::string_view, 2> kStandInFiles = {"store.", "sdk-"};
constexpr int kLogMode = 0644;
constexpr std::size_t kFailureLines = 3;
constexpr int kPollMs = 5;
/// The next start after a stop: back to the home screen, answering what comes on the way, and a
/// moment there for the start chain's last steps; then the game quits as a player closes it. A
/// purchase report sent again because the stop came before its answer was written is refused by
/// the server as known, which settles it.
constexpr const char* kComeBack = R"(allow error "LocalizedPriceString"
allow error "method: billing.callback received error"
settle welcome
events only none
settle home
wait 2s
)";
/// A write refused for lack of space is logged as an error; in those rounds it is expected.
constexpr const char* kAllowFullDisk = "allow error \"No space left on device\"\n";

std::string HashOf(const std::string& bytes) {
    char text[24];
    std::snprintf(text, sizeof text, "%016zx", std::hash<std::string>{}(bytes));
    return text;
}

bool IsStandInsOwn(const std::string& path) {
    const auto name = fs::path(path).filename().string();
    for (auto prefix : kStandInFiles)
        if (name.starts_with(prefix)) return true;
    return false;
}

/// The disk of a round's game, over the real one. Every step that changes the disk is counted;
/// before the chosen step the game is stopped with SIGKILL. The chosen write is refused for lack
/// of space. Before a file is renamed into place, the log (outside the data folder, written past
/// this seam) notes its path and the hash of its new content; after the rename, that it is in place.
class RecordingDisk : public Core::FileSystem {
public:
    RecordingDisk(int log, long killAtStep, long failWrite) : _log(log), _killAt(killAtStep), _failWrite(failWrite) {}

    int Open(const std::string& path, int flags, int mode, int& fd) override {
        Count();
        int error = FileSystem::Open(path, flags, mode, fd);
        // The store stand-in keeps its records in the data folder, but they stand for the store's
        // own storage: only the game's writes are refused.
        if (!error && IsStandInsOwn(path)) {
            std::lock_guard hold(_mutex);
            _storeFiles.insert(fd);
        }
        return error;
    }
    int Write(int fd, const void* data, std::size_t size) override {
        Count();
        if (size > 0 && _failWrite > 0 && CountWrite(fd) == _failWrite) return ENOSPC;
        if (size > 0 && _failWrite == 0) CountWrite(fd);
        return FileSystem::Write(fd, data, size);
    }
    int Sync(int fd) override {
        Count();
        return FileSystem::Sync(fd);
    }
    int Close(int fd) override {
        Count();
        {
            std::lock_guard hold(_mutex);
            _storeFiles.erase(fd);
        }
        return FileSystem::Close(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        Count();
        std::string bytes;
        FileSystem::Read(from, bytes);
        Note("R\t" + to + "\t" + HashOf(bytes));
        int error = FileSystem::Rename(from, to);
        if (!error) Note("C\t" + to + "\t" + from);
        return error;
    }
    int Remove(const std::string& path) override {
        Count();
        int error = FileSystem::Remove(path);
        if (!error) Note("D\t" + path);
        return error;
    }
    int SyncFolder(const std::string& path) override {
        Count();
        return FileSystem::SyncFolder(path);
    }
    int MakeFolders(const std::string& path) override {
        Count();
        return FileSystem::MakeFolders(path);
    }

    /// Notes how many steps and writes the session took.
    void NoteFigures() {
        std::lock_guard hold(_mutex);
        Note("S\t" + std::to_string(_steps) + "\t" + std::to_string(_writes));
    }

private:
    void Count() {
        std::lock_guard hold(_mutex);
        if (++_steps == _killAt) ::kill(::getpid(), SIGKILL);
    }
    /// The number of this write among the game's own writes, 0 for the store's.
    long CountWrite(int fd) {
        std::lock_guard hold(_mutex);
        return _storeFiles.count(fd) ? 0 : ++_writes;
    }
    void Note(const std::string& line) const {
        auto text = line + "\n";
        if (::write(_log, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::cerr << "durability: the disk log lost a line\n";
    }

    int _log;
    long _killAt;
    long _failWrite;
    std::mutex _mutex;
    std::set<int> _storeFiles;
    long _steps = 0;
    long _writes = 0;
};

/// One round: how the session is stopped or hurt.
struct Round {
    std::string what;
    long killAtStep = 0;
    int killAfterMs = -1;
    long failWrite = 0;
    bool reference = false;
};

/// What a round's files are called (outside the data folder, which each round empties).
struct RoundFiles {
    std::string disk, out, gems;
    explicit RoundFiles(const std::string& stem) : disk(stem + ".disk"), out(stem + ".out"), gems(stem + ".gems") {}
    void Clear() const {
        std::error_code error;
        for (const auto* path : {&disk, &out, &gems}) fs::remove(*path, error);
    }
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The failures the game's processes printed: each "FAIL" line with its reason.
std::string Failures(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string found;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("FAIL ", 0) == 0 || lines[i].rfind("durability: ", 0) == 0)
            for (std::size_t k = i; k < std::min(lines.size(), i + kFailureLines); ++k)
                found += "    | " + lines[k] + "\n";
    return found;
}

std::vector<ScriptLine> Parse(const std::string& text) { return ParseScript(text, "durability"); }

// The child processes. Each plays a script against the game on the round's data folder and ends
// at once, as a phone ends the game, without running any destructor of the game's.

/// The bank records' gems, one "id count" a line, as the loaded library sells them.
void WriteGems(const std::string& path) {
    std::ofstream out(path);
    auto library = BankLibrary::Instance();
    if (!library) return;
    for (const auto& bank : library->EnumerateItems()) {
        int gems = 0;
        for (const auto& money : Drops(bank->drop).money)
            if (money && money->id == kGems) gems += money->value;
        out << bank->id << " " << gems << "\n";
    }
}

[[noreturn]] void PlayChild(const ProcessRun& run, Environment& environment, std::vector<ScriptLine> lines,
                            const std::string& name, const Round& round, const RoundFiles& files, bool comeBack) {
    int code = 1;
    int out = ::open(files.out.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kLogMode);
    if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
    }
    try {
        auto& session = OpenGameProcess(run, environment);
        int log = ::open(files.disk.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kLogMode);
        auto disk =
            Core::MakeShared<RecordingDisk>(log, comeBack ? 0 : round.killAtStep, comeBack ? 0 : round.failWrite);
        auto* seam = new Core::FileSystem::Override(disk);
        (void)seam;
        if (!comeBack && round.failWrite > 0) {
            auto allow = Parse(kAllowFullDisk);
            lines.insert(lines.begin(), allow.begin(), allow.end());
        }
        auto& runner = *new Runner(
            session, [&](Session&) { StartGame(environment.GameOptions()); }, std::cout);
        Resume next;
        if (runner.PlayPart(lines, name, {}, next, false) == Runner::Outcome::Passed) code = 0;
        if (!comeBack) disk->NoteFigures();
        if (comeBack && code == 0) {
            WriteGems(files.gems);
            session.StopGame(true);
        }
    } catch (const std::exception& error) {
        std::cout << "durability: " << error.what() << "\n";
        code = 1;
    }
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(code);
}

/// How a child ended.
struct Ending {
    bool killed = false;  ///< by SIGKILL
    int signal = 0;       ///< another signal: a crash
    bool passed = false;
    double seconds = 0;
};

Ending Wait(pid_t child, int killAfterMs) {
    const auto start = Clock::now();
    int status = 0;
    if (killAfterMs >= 0) {
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (Clock::now() - start >= std::chrono::milliseconds(killAfterMs)) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
    } else {
        ::waitpid(child, &status, 0);
    }
    Ending ending;
    ending.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (WIFSIGNALED(status)) {
        ending.killed = WTERMSIG(status) == SIGKILL;
        if (!ending.killed) ending.signal = WTERMSIG(status);
    } else {
        ending.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ending;
}

template <class Play>
Ending RunChild(Play play, int killAfterMs) {
    std::cout.flush();
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a process of the game");
    if (child == 0) play();
    return Wait(child, killAfterMs);
}

// The parent's view of the disk.

/// Each file renamed into place during the round: what it held last, and what was on its way.
struct FileHistory {
    std::string committed = kAbsent;
    std::optional<std::string> inFlight;
};

struct DiskLog {
    std::map<std::string, FileHistory> files;
    long steps = 0;
    long writes = 0;
};

DiskLog ReadDiskLog(const std::string& path) {
    DiskLog log;
    std::istringstream in(ReadAll(path));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '\t');) parts.push_back(part);
        if (parts.size() == 3 && parts[0] == "R") log.files[parts[1]].inFlight = parts[2];
        if (parts.size() == 3 && parts[0] == "C") {
            auto& file = log.files[parts[1]];
            file.committed = file.inFlight.value_or(kAbsent);
            file.inFlight.reset();
            if (auto moved = log.files.find(parts[2]); moved != log.files.end()) moved->second.committed = kAbsent;
        }
        if (parts.size() == 2 && parts[0] == "D")
            if (auto removed = log.files.find(parts[1]); removed != log.files.end())
                removed->second.committed = kAbsent;
        if (parts.size() == 3 && parts[0] == "S") {
            log.steps = std::stol(parts[1]);
            log.writes = std::stol(parts[2]);
        }
    }
    return log;
}

std::string HashOnDisk(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return kAbsent;
    return HashOf(ReadAll(path));
}

/// Every file is whole: its old content or its new one.
void CheckFiles(const DiskLog& log, std::vector<std::string>& faults) {
    for (const auto& [path, file] : log.files) {
        const auto now = HashOnDisk(path);
        if (now != file.committed && (!file.inFlight || now != *file.inFlight))
            faults.push_back(fs::path(path).filename().string() + " holds neither its old nor its new content");
    }
}

/// What the store took payment for: every transaction it made (paid, or deferred to settle later).
std::set<std::string> PaidTransactions(const std::string& data, std::set<std::string> known) {
    std::istringstream in(ReadAll((fs::path(data) / Device::DesktopStore::CallsFileName).string()));
    for (std::string line; std::getline(in, line);) {
        auto record = Core::Json::ParseTree(line);  // a line cut by the stop is skipped
        if (!record || record->GetKind() != Core::FieldTree::Kind::Map) continue;
        auto* call = record->Find("call");
        auto* id = record->Find("transactionId");
        if (call && id && (call->Text() == "paid" || call->Text() == "deferred")) known.insert(id->Text());
    }
    return known;
}

std::set<std::string> KeptTransactions(const std::string& data) {
    std::set<std::string> kept;
    auto text = ReadAll((fs::path(data) / Device::DesktopStore::FileName).string());
    Device::DesktopStore::State state;
    if (!text.empty() && Core::Json::FromJson(text, state))
        for (const auto& transaction : state.transactions) kept.insert(transaction.transactionId);
    return kept;
}

std::int64_t GemsOf(const Save::PlayerData& data) {
    for (const auto& count : data.moneyData->currencyCounts)
        if (count && count->currencyId == kGems) return count->count;
    return 0;
}

/// The session's start: the player of the save fixture it starts from, and what a level won gives.
struct Oracle {
    std::int64_t gems = 0;
    std::int64_t level = 0;
    std::optional<std::int64_t> gemsPerWin;
};

class Rounds {
public:
    Rounds(const ProcessRun& run, Environment& environment, const std::vector<ScriptLine>& lines, std::string name,
           Oracle& oracle)
        : _run(run),
          _environment(environment),
          _lines(lines),
          _name(std::move(name)),
          _oracle(oracle),
          _files((fs::temp_directory_path() / ("lumora-durability-" + std::to_string(::getpid()))).string()) {}

    /// Plays the round; the faults found, none when it held.
    std::vector<std::string> Play(const Round& round, DiskLog* figures = nullptr) {
        std::vector<std::string> faults;
        _files.Clear();
        _environment.Begin();
        if (_environment.HasServer()) _environment.Server();
        const auto& data = _environment.DataFolder();
        auto stopped =
            RunChild([&] { PlayChild(_run, _environment, _lines, _name, round, _files, false); }, round.killAfterMs);
        if (stopped.signal) faults.push_back("the game crashed (signal " + std::to_string(stopped.signal) + ")");
        if (round.reference && !stopped.passed) faults.push_back("the session does not pass whole");
        if (!round.reference && round.failWrite == 0 && !stopped.killed && !stopped.passed)
            faults.push_back("the session failed before its stop");
        auto log = ReadDiskLog(_files.disk);
        if (figures) {
            *figures = log;
            _seconds = stopped.seconds;
        }
        CheckFiles(log, faults);

        _environment.ReadFromDisk();
        auto saved = _environment.ReadSave();
        const bool settingsWritten = log.files.count((fs::path(data) / kSettingsFile).string()) &&
                                     log.files.at((fs::path(data) / kSettingsFile).string()).committed != kAbsent;
        std::string error;
        auto before = saved.empty() ? nullptr : Save::PlayerData::FromJson(saved, &error);
        if (saved.empty() && settingsWritten) faults.push_back("the save is gone");
        if (!saved.empty() && !before) faults.push_back("the save does not load: " + error);
        auto paid = PaidTransactions(data, KeptTransactions(data));

        auto back = RunChild([&] { PlayChild(_run, _environment, Parse(kComeBack), _name, round, _files, true); }, -1);
        if (back.signal)
            faults.push_back("the game crashed on its next start (signal " + std::to_string(back.signal) + ")");
        if (!back.passed) {
            faults.push_back("the next start did not come back to the home screen");
            return Failed(faults);
        }
        _environment.ReadFromDisk();
        auto after = Save::PlayerData::FromJson(_environment.ReadSave(), &error);
        if (!after) {
            faults.push_back("the save after the next start does not load: " + error);
        } else {
            if (before) CheckSamePlayer(*before, *after, faults);
            CheckPurchases(*after, paid, KeptTransactions(data), faults);
            if (before || round.reference) CheckGems(*after, round.reference, faults);
        }
        return faults.empty() ? faults : Failed(faults);
    }

    double ReferenceSeconds() const { return _seconds; }
    /// What a level won gives, once the reference round has shown it.
    std::optional<std::int64_t> GemsPerWin() const { return _oracle.gemsPerWin; }
    void Clear() const { _files.Clear(); }

private:
    /// The faults with what the game said, whose whole output is kept beside the pictures.
    std::vector<std::string> Failed(std::vector<std::string> faults) const {
        auto kept = (fs::path(_run.pictures) /
                     ("durability-" + std::to_string(::getpid()) + "-" + std::to_string(++_failures) + ".txt"))
                        .string();
        std::error_code error;
        fs::create_directories(_run.pictures, error);
        fs::copy_file(_files.out, kept, fs::copy_options::overwrite_existing, error);
        faults.push_back("the game said (all of it in " + kept + "):\n" + Failures(_files.out));
        return faults;
    }

    void CheckSamePlayer(const Save::PlayerData& before, const Save::PlayerData& after,
                         std::vector<std::string>& faults) const {
        if (after.sessionId != before.sessionId + 1)
            faults.push_back("the player was made anew: session " + std::to_string(after.sessionId) + " after " +
                             std::to_string(before.sessionId));
        if (after.levels->currentLevelOrder < before.levels->currentLevelOrder)
            faults.push_back("the next start went back to level " + std::to_string(after.levels->currentLevelOrder));
    }

    void CheckPurchases(const Save::PlayerData& after, const std::set<std::string>& paid,
                        const std::set<std::string>& kept, std::vector<std::string>& faults) const {
        std::map<std::string, int> granted;
        for (const auto& item : after.billing->items) ++granted[item.googleOrderId];
        for (const auto& id : paid) {
            const int times = granted.count(id) ? granted.at(id) : 0;
            if (times > 1) faults.push_back("purchase " + id + " is granted " + std::to_string(times) + " times");
            if (times == 0 && !kept.count(id)) faults.push_back("purchase " + id + " is paid and lost");
        }
        for (const auto& [id, times] : granted)
            if (!paid.count(id)) faults.push_back("purchase " + id + " is granted and was never paid");
    }

    /// The gems held are the fixture's, those of the levels won and those of the packs granted.
    void CheckGems(const Save::PlayerData& after, bool reference, std::vector<std::string>& faults) {
        std::map<std::int64_t, std::int64_t> gemsOfBank;
        std::istringstream in(ReadAll(_files.gems));
        for (std::int64_t id, gems; in >> id >> gems;) gemsOfBank[id] = gems;
        std::int64_t bought = 0;
        for (const auto& item : after.billing->items) bought += gemsOfBank[item.bankId];
        const std::int64_t wins = static_cast<std::int64_t>(after.levels->currentLevelOrder) - _oracle.level;
        const std::int64_t won = GemsOf(after) - _oracle.gems - bought;
        if (reference) {
            if (wins > 0 && won >= 0 && won % wins == 0) {
                _oracle.gemsPerWin = won / wins;
                return;
            }
            faults.push_back("the reference round's gems (" + std::to_string(GemsOf(after)) +
                             ") are no whole number of wins above the fixture's and the packs'");
            return;
        }
        if (!_oracle.gemsPerWin) return;
        const auto expected = _oracle.gems + bought + wins * *_oracle.gemsPerWin;
        if (GemsOf(after) != expected)
            faults.push_back("the player holds " + std::to_string(GemsOf(after)) + " gems, not " +
                             std::to_string(expected));
    }

    const ProcessRun& _run;
    Environment& _environment;
    const std::vector<ScriptLine>& _lines;
    std::string _name;
    Oracle& _oracle;
    RoundFiles _files;
    double _seconds = 0;
    mutable int _failures = 0;
};

/// The fixture the session starts from (`start save=NAME`): its gems and level.
Oracle ReadOracle(const std::vector<ScriptLine>& lines, const Environment& environment) {
    for (const auto& line : lines)
        if (line.Verb() == "start" && line.words.size() == 2 && line.words[1].rfind("save=", 0) == 0) {
            auto data = Save::PlayerData::FromJson(environment.SaveText(line.words[1].substr(5)));
            if (!data) throw ScriptError("the session's save does not load");
            return {GemsOf(*data), static_cast<std::int64_t>(data->levels->currentLevelOrder), std::nullopt};
        }
    throw ScriptError("the session must start from a save: start save=NAME");
}

std::vector<Round> PlanRounds(const DurabilityPlan& plan, const DiskLog& reference, double seconds) {
    std::mt19937_64 random(plan.seed);
    std::vector<Round> rounds;
    for (int i = 0; i < plan.kills; ++i) {
        Round round;
        // Half the stops fall on a step of a file write, half at a moment of the session's time.
        if (i % 2 == 0 && reference.steps > 0) {
            round.killAtStep = std::uniform_int_distribution<long>(1, reference.steps)(random);
            round.what = "stopped before disk step " + std::to_string(round.killAtStep);
        } else {
            round.killAfterMs =
                std::uniform_int_distribution<int>(0, std::max(1, static_cast<int>(seconds * 1000)))(random);
            round.what = "stopped after " + std::to_string(round.killAfterMs) + " ms";
        }
        rounds.push_back(round);
    }
    if (plan.fullDiskWrites != 0 && reference.writes > 0) {
        std::vector<long> writes;
        if (plan.fullDiskWrites < 0 || plan.fullDiskWrites >= reference.writes) {
            for (long k = 1; k <= reference.writes; ++k) writes.push_back(k);
        } else {
            for (int i = 0; i < plan.fullDiskWrites; ++i)
                writes.push_back(std::uniform_int_distribution<long>(1, reference.writes)(random));
        }
        for (long k : writes) {
            Round round;
            round.failWrite = k;
            round.what = "disk full at write " + std::to_string(k);
            rounds.push_back(round);
        }
    }
    return rounds;
}

void Report(const Round& round, const std::vector<std::string>& faults, std::ostream& out) {
    if (faults.empty()) return;
    out << "FAIL " << round.what << "\n";
    for (const auto& fault : faults) out << "  " << fault << "\n";
}

/// A process that plays rounds on a data folder and a server of its own, writing what it found to
/// its report: the failures, and "held N" or "broke N" after each round.
struct Worker {
    pid_t pid = -1;
    std::string report;
};

template <class Work>
Worker StartWorker(const std::string& report, const Environment::Settings& settings, Work work, const ProcessRun& run,
                   const std::vector<ScriptLine>& lines, const std::string& name, Oracle oracle) {
    std::cout.flush();
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker");
    if (pid > 0) return {pid, report};
    int code = 0;
    std::ofstream out(report);
    try {
        auto own = settings;
        own.options.data.clear();
        Environment environment(own);
        Rounds rounds(run, environment, lines, name, oracle);
        work(rounds, out);
        rounds.Clear();
        out.flush();
        std::error_code error;
        fs::remove_all(environment.DataFolder(), error);
    } catch (const std::exception& error) {
        out << "FAIL a worker\n  " << error.what() << "\nbroke worker\n";
        code = 1;
    }
    out.flush();
    ::_exit(code);
}

struct Tally {
    int passed = 0;
    int failed = 0;
};

void Collect(const Worker& worker, Tally& tally, std::ostream& out) {
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    std::istringstream in(ReadAll(worker.report));
    bool reported = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("held ", 0) == 0) {
            ++tally.passed;
        } else if (line.rfind("broke ", 0) == 0) {
            ++tally.failed;
            reported = true;
        } else {
            out << line << "\n";
        }
    }
    if (!WIFEXITED(status) && !reported) {
        out << "FAIL a worker ended by signal " << WTERMSIG(status) << "\n";
        ++tally.failed;
    }
    std::error_code error;
    fs::remove(worker.report, error);
}

}  // namespace

int RunDurability(const DurabilityPlan& plan, const ProcessRun& run, const Environment::Settings& settings,
                  std::ostream& out) {
    const auto start = Clock::now();
    std::vector<ScriptLine> lines;
    std::string name;
    if (!ReadScenario(plan.script, lines, name, out)) return 1;
    Oracle oracle;
    {
        Environment fixtures(settings);
        oracle = ReadOracle(lines, fixtures);
    }
    const auto stem = (fs::temp_directory_path() / ("lumora-durability-" + std::to_string(::getpid()))).string();

    // The reference round, in a worker of its own like every round: each worker's game keeps its
    // settings store on the worker's own data folder, which a process opens once.
    const auto figuresPath = stem + ".figures";
    auto reference = StartWorker(
        stem + "-reference.txt", settings,
        [&](Rounds& rounds, std::ostream& report) {
            Round whole;
            whole.reference = true;
            whole.what = "the whole session";
            DiskLog figures;
            auto faults = rounds.Play(whole, &figures);
            Report(whole, faults, report);
            report << (faults.empty() ? "held " : "broke ") << "reference\n";
            std::ofstream(figuresPath) << figures.steps << " " << figures.writes << " " << rounds.ReferenceSeconds()
                                       << " " << rounds.GemsPerWin().value_or(-1) << "\n";
        },
        run, lines, name, oracle);
    Tally tally;
    Collect(reference, tally, out);
    DiskLog figures;
    double seconds = 0;
    std::int64_t gemsPerWin = -1;
    std::ifstream(figuresPath) >> figures.steps >> figures.writes >> seconds >> gemsPerWin;
    std::error_code error;
    fs::remove(figuresPath, error);
    if (tally.failed > 0 || gemsPerWin < 0) {
        out << tally.passed << " passed, " << std::max(1, tally.failed) << " failed\n";
        return std::max(1, tally.failed);
    }
    oracle.gemsPerWin = gemsPerWin;
    out << "durability: the whole session takes " << figures.steps << " disk steps, " << figures.writes
        << " writes of the game's, " << static_cast<int>(seconds * 1000) << " ms; a level won gives " << gemsPerWin
        << " gems\n";

    const auto rounds = PlanRounds(plan, figures, seconds);
    const int jobs = std::max(1, plan.jobs);
    std::vector<Worker> workers;
    workers.reserve(static_cast<std::size_t>(jobs));
    for (int job = 0; job < jobs; ++job)
        workers.push_back(StartWorker(
            stem + "-job" + std::to_string(job) + ".txt", settings,
            [&, job](Rounds& own, std::ostream& report) {
                for (std::size_t i = job; i < rounds.size(); i += jobs) {
                    auto faults = own.Play(rounds[i]);
                    Report(rounds[i], faults, report);
                    report << (faults.empty() ? "held " : "broke ") << i << "\n";
                    report.flush();
                }
            },
            run, lines, name, oracle));
    for (const auto& worker : workers) Collect(worker, tally, out);
    out << "durability: " << rounds.size() << " rounds (" << plan.kills << " stopped, "
        << (rounds.size() - static_cast<std::size_t>(plan.kills)) << " with a full disk) on " << jobs << " workers in "
        << static_cast<int>(std::chrono::duration<double>(Clock::now() - start).count()) << " s\n";
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed;
}

}  // namespace Quorlin::Game::Drive
