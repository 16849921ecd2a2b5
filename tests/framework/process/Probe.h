#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/process/Process.h"

namespace Quorlin::Core::Testing {

using ProbeLog = std::vector<std::string>;

/// A process the test drives: it completes inside Execute when made `sync`, otherwise when the
/// test calls Finish. Its steps are written to the log as "name.step".
class Probe : public Process {
public:
    Probe(std::string name, ProbeLog& log, bool sync = false) : _name(std::move(name)), _log(log), _sync(sync) {}

    void Finish() { SetComplete(); }

    float ratio = 0;
    std::function<void()> onExecute;

protected:
    void PerformExecute() override {
        Note("execute");
        if (onExecute) onExecute();
        if (_sync) SetComplete();
    }
    void PerformCleanup() override { Note("cleanup"); }
    void PerformProgressionAbort() override { Note("abort"); }
    float PerformGetInProgressRatio() override { return ratio; }

private:
    void Note(const char* step) { _log.push_back(_name + "." + step); }

    std::string _name;
    ProbeLog& _log;
    bool _sync;
};

/// Records a named event into the log: the completion callback or the kill notice of a process.
class Listener : public Object {
public:
    explicit Listener(ProbeLog& log) : _log(log) {}
    Callback<void()> Note(std::string text) {
        return Callback<void()>(this, [this, text = std::move(text)] { _log.push_back(text); });
    }
    void WatchKill(Process& process, std::string text) {
        process.OnKill.Add(this, [this, text = std::move(text)] { _log.push_back(text); });
    }

private:
    ProbeLog& _log;
};

}  // namespace Quorlin::Core::Testing
