#pragma once

namespace Quorlin::Stage::Gl {

/// The processor time the thread of the context spends inside GL calls: the driver's work on our
/// thread (validating state, building its code for a drawing state met for the first time, making
/// storage and copying pixels into it, clears), told apart from our own code by the measures and
/// the frame budget. Counted only while turned on; off, a span costs a test of one flag.
namespace CallTime {

/// Starts or stops the count; the total is kept either way.
void SetCounting(bool on);
bool Counting();
/// The processor time inside GL calls counted so far, in milliseconds: read it before and after a
/// stretch of work and take the difference.
double TotalMs();

namespace Detail {
struct State {
    bool counting = false;
    int depth = 0;  // spans open now: only the outermost one reads the clock
    double totalMs = 0;
};
// GL is called on the thread of the context only, and so is this.
inline State state;
inline State& Current() { return state; }
double ThreadCpuMs();
}  // namespace Detail

}  // namespace CallTime

/// Adds the processor time of the GL calls in its scope to CallTime's total while counting is on.
/// Spans inside it add nothing of their own, so a routine that makes GL calls may open one
/// whoever calls it. Hold GL calls in it, not the loops of ours around them, where that is cheap.
class CallSpan {
public:
    CallSpan() {
        auto& state = CallTime::Detail::Current();
        if (!state.counting) return;
        _counted = true;
        if (state.depth++ == 0) _start = CallTime::Detail::ThreadCpuMs();
    }
    ~CallSpan() {
        if (!_counted) return;
        auto& state = CallTime::Detail::Current();
        if (--state.depth == 0) state.totalMs += CallTime::Detail::ThreadCpuMs() - _start;
    }
    CallSpan(const CallSpan&) = delete;
    CallSpan& operator=(const CallSpan&) = delete;

private:
    bool _counted = false;
    double _start = 0;
};

}  // namespace Quorlin::Stage::Gl
