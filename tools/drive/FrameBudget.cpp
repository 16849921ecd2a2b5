#include "drive/FrameBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Quorlin::Game::Drive {
namespace {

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

// A frame, its place and its phases, on one line.
std::string FrameLine(const FrameBudget::Frame& frame) {
    const auto& c = frame.costs;
    char line[320];
    std::snprintf(line, sizeof line,
                  "  %.2f ms at %s (game time %.2f s): input %.2f, update %.2f, late update %.2f, draw %.2f, "
                  "end of frame %.2f; wall %.2f\n",
                  c.Cpu(), frame.place.c_str(), frame.gameTime, c.input, c.update, c.lateUpdate, c.draw, c.endOfFrame,
                  c.wall);
    return line;
}

}  // namespace

FrameBudget::FrameBudget(double budgetMs, std::function<bool()> covered)
    : _budgetMs(budgetMs), _isCovered(std::move(covered)) {}

void FrameBudget::BeforeFrame() { _startedCovered = _isCovered && _isCovered(); }

void FrameBudget::AfterFrame(const Stage::FrameCosts& costs, double gameTime) {
    Add({costs, _startedCovered, _place, gameTime});
}

void FrameBudget::Add(Frame frame) {
    const double cpu = frame.costs.Cpu();
    if (frame.covered) {
        ++_covered;
        _mostCovered = std::max(_mostCovered, cpu);
        return;
    }
    _open.push_back(cpu);
    if (frame.costs.wall > _longestOpen.costs.wall) _longestOpen = frame;
    if (cpu > _budgetMs) ++_over;
    if (_worst.size() == kKeptFrames && cpu <= _worst.back().costs.Cpu()) return;
    auto at = std::find_if(_worst.begin(), _worst.end(), [&](const Frame& kept) { return kept.costs.Cpu() < cpu; });
    _worst.insert(at, std::move(frame));
    if (_worst.size() > kKeptFrames) _worst.pop_back();
}

void FrameBudget::Clear() {
    _covered = _over = 0;
    _mostCovered = 0;
    _longestOpen = {};
    _open.clear();
    _worst.clear();
}

std::string FrameBudget::Report() const {
    std::string text = "frames: " + std::to_string(Frames()) + ", " + std::to_string(_covered) +
                       " under a loading screen or curtain (the costliest " + FormatMs(_mostCovered) + ")\n";
    text += "open frames, our code: median " + FormatMs(PercentileOf(_open, 0.5)) + ", p99 " +
            FormatMs(PercentileOf(_open, 0.99)) + ", most " +
            FormatMs(_worst.empty() ? 0.0 : _worst.front().costs.Cpu()) + "; " + std::to_string(_over) +
            " over the budget of " + FormatMs(_budgetMs) + "\n";
    text += "the longest open frame by the clock:\n" + FrameLine(_longestOpen);
    text += "the costliest open frames:\n";
    for (const auto& frame : _worst) text += FrameLine(frame);
    return text;
}

}  // namespace Quorlin::Game::Drive
