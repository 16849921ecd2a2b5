#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/host/FrameCosts.h"

namespace Quorlin::Game::Drive {

/// Holds the frames of a scenario against a budget of our own code: the processor time of the
/// game's thread in a frame (input, updates, drawing up to the GL submit, end of frame) outside
/// the GL calls, whose time is the GL driver's (FrameCosts::Phase::gl); not the time it waits. A
/// frame that starts under a loading screen or a curtain is counted apart: the player sees the
/// cover while it works.
class FrameBudget {
public:
    struct Frame {
        Stage::FrameCosts costs;
        bool covered = false;
        std::string place;  ///< the scenario line that ran it
        double gameTime = 0;
    };
    /// How many of the costliest open frames are kept for the report.
    static constexpr std::size_t kKeptFrames = 5;

    /// `covered` tells whether the screen is under a loading screen or a curtain now.
    FrameBudget(double budgetMs, std::function<bool()> covered);

    double BudgetMs() const { return _budgetMs; }
    /// The scenario line whose frames come next.
    void SetPlace(std::string place) { _place = std::move(place); }
    /// Around each frame of the host.
    void BeforeFrame();
    void AfterFrame(const Stage::FrameCosts& costs, double gameTime);
    void Add(Frame frame);
    /// Forgets every frame (a new scenario).
    void Clear();

    int Frames() const { return static_cast<int>(_open.size()) + _covered; }
    int CoveredFrames() const { return _covered; }
    /// Open frames over the budget.
    int OverBudget() const { return _over; }
    /// The costliest open frames, costliest first.
    const std::vector<Frame>& Worst() const { return _worst; }
    /// The figures in a few lines: frames, covered ones, the open frames' median, 99th percentile
    /// and most of our own code, of the GL calls and of the whole thread, the costliest covered
    /// frame, and the costliest open frames with their phases.
    std::string Report() const;

private:
    double _budgetMs;
    std::function<bool()> _isCovered;
    std::string _place;
    bool _startedCovered = false;
    int _covered = 0;
    int _over = 0;
    Frame _costliestCovered;  ///< by our own code
    Frame _longestOpen;       ///< by the clock: a wait on the game's thread shows here, not in its processor time
    /// Of each open frame: our own code, the GL calls, the whole thread.
    std::vector<double> _open, _openGl, _openThread;
    std::vector<Frame> _worst;  ///< by our own code
};

}  // namespace Quorlin::Game::Drive
