/*
 * Sorts the frames of a scenario into covered and open ones and turns them into a text report.
 * BeforeFrame samples the cover, AfterFrame joins that sample to the frame's costs and the current
 * place, and Add files the result, so the two must bracket each frame in that order. Covered
 * frames leave only a count and the costliest one; open frames feed three parallel series, the
 * longest frame and a short sorted list. Percentiles are worked out only when Report is called.
 */
#include "drive/FrameBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Quorlin::Game::Drive {
namespace {

// Nearest rank, without interpolation: of 10 values, share 0.5 takes rank 5, the fifth smallest,
// and 0.99 rounds 9.9 up to rank 10, the largest. The clamp lets share 0 give the smallest. The
// values come as a copy, so sorting leaves the caller's series in frame order.
double PercentileOf(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(index, 1, values.size()) - 1];
}

std::string FormatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

// One phase: our own code, and the GL calls' part beside it when there was one.
std::string PhaseText(const char* name, const Stage::FrameCosts::Phase& phase) {
    char text[64];
    // Below this the two decimals would show the GL part as 0.00, so it is left out.
    if (phase.gl >= 0.005)
        std::snprintf(text, sizeof text, "%s %.2f + GL %.2f", name, phase.Own(), phase.gl);
    else
        std::snprintf(text, sizeof text, "%s %.2f", name, phase.Own());
    return text;
}

// A frame, its place and its phases, on one line: our own code first, the GL calls and the whole
// thread beside it.
std::string FrameLine(const FrameBudget::Frame& frame) {
    const auto& c = frame.costs;
    char figures[96], when[48], wall[48];
    std::snprintf(figures, sizeof figures, "  %.2f ms (GL %.2f, thread %.2f) at ", c.Own(), c.Gl(), c.Thread());
    std::snprintf(when, sizeof when, " (game time %.2f s): ", frame.gameTime);
    std::snprintf(wall, sizeof wall, "; wall %.2f\n", c.wall);
    return figures + frame.place + when + PhaseText("input", c.input) + ", " + PhaseText("update", c.update) + ", " +
           PhaseText("late update", c.lateUpdate) + ", " + PhaseText("draw", c.draw) + ", " +
           PhaseText("end of frame", c.endOfFrame) + wall;
}

// The median, 99th percentile and most of a series.
std::string Spread(const std::vector<double>& values) {
    const double most = values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    return "median " + FormatMs(PercentileOf(values, 0.5)) + ", p99 " + FormatMs(PercentileOf(values, 0.99)) +
           ", most " + FormatMs(most);
}

}  // namespace

FrameBudget::FrameBudget(double budgetMs, std::function<bool()> covered)
    : _budgetMs(budgetMs), _isCovered(std::move(covered)) {}

// Without a cover function every frame counts as open.
void FrameBudget::BeforeFrame() { _startedCovered = _isCovered && _isCovered(); }

void FrameBudget::AfterFrame(const Stage::FrameCosts& costs, double gameTime) {
    Add({costs, _startedCovered, _place, gameTime});
}

void FrameBudget::Add(Frame frame) {
    // Judged by our own code: the GL driver's work on our thread is not ours to hold to the budget.
    const double own = frame.costs.Own();
    if (frame.covered) {
        // The first covered frame is taken whatever its cost, replacing the empty default; later
        // ones must cost strictly more.
        if (_covered++ == 0 || own > _costliestCovered.costs.Own()) _costliestCovered = frame;
        return;
    }
    _open.push_back(own);
    _openGl.push_back(frame.costs.Gl());
    _openThread.push_back(frame.costs.Thread());
    if (frame.costs.wall > _longestOpen.costs.wall) _longestOpen = frame;
    if (own > _budgetMs) ++_over;
    // Must follow the counts above, which need every open frame. With 9, 8, 7, 6, 5 kept, a frame
    // of 5 stops here, while one of 7.5 goes in before the 7 and pushes the 5 out.
    if (_worst.size() == kKeptFrames && own <= _worst.back().costs.Own()) return;
    // Looks for the first strictly cheaper frame, so among equals the earlier one stays ahead; if
    // there is none, the frame goes to the end.
    auto at = std::find_if(_worst.begin(), _worst.end(), [&](const Frame& kept) { return kept.costs.Own() < own; });
    _worst.insert(at, std::move(frame));
    if (_worst.size() > kKeptFrames) _worst.pop_back();
}

// The budget, the cover function and the current place outlive the clearing.
void FrameBudget::Clear() {
    _covered = _over = 0;
    _costliestCovered = {};
    _longestOpen = {};
    _open.clear();
    _openGl.clear();
    _openThread.clear();
    _worst.clear();
}

std::string FrameBudget::Report() const {
    const auto& covered = _costliestCovered.costs;
    std::string text = "frames: " + std::to_string(Frames()) + ", " + std::to_string(_covered) +
                       " under a loading screen or curtain (the costliest " + FormatMs(covered.Own()) +
                       " of our own code, GL " + FormatMs(covered.Gl()) + ", thread " + FormatMs(covered.Thread()) +
                       ")\n";
    text += "open frames, our own code (the game's thread outside GL calls), judged: " + Spread(_open) + "; " +
            std::to_string(_over) + " over the budget of " + FormatMs(_budgetMs) + "\n";
    text += "open frames, inside GL calls (the driver's, not judged): " + Spread(_openGl) + "\n";
    const auto overByThread =
        std::count_if(_openThread.begin(), _openThread.end(), [this](double ms) { return ms > _budgetMs; });
    text += "open frames, the whole thread (not judged): " + Spread(_openThread) + "; " + std::to_string(overByThread) +
            " over " + FormatMs(_budgetMs) + "\n";
    text += "the longest open frame by the clock:\n" + FrameLine(_longestOpen);
    text += "the costliest open frames by our own code (GL and the whole thread beside; phases our own, + GL):\n";
    for (const auto& frame : _worst) text += FrameLine(frame);
    return text;
}

}  // namespace Quorlin::Game::Drive
