#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "stage/host/FrameCosts.h"

namespace Quorlin::Game::Drive {

/// Runs a 720x1280 scene off screen and prints one line of JSON: frameMs (median of the whole
/// frame, drawing finished), cpuMsP99 (our own code: the processor time of the game's thread,
/// everything but the wait for the rasteriser, outside the GL calls), threadCpuMsP99 (the same
/// with the GL calls) and glCpuMsP99 (the GL calls' part alone: the driver's work on our thread),
/// drawCalls, rssMb, floorFrameMs and ofFloor (the floor measured in the same run, and the ratio).
/// Scenes: "floor" (the renderer's bare loop) and "sprites" (300 tweened tiles). False for an
/// unknown scene. The last frame is written to <pictures>/measure-<scene>.png.
bool Measure(const std::string& scene, const std::string& pictures, std::ostream& out);

class Environment;

/// Measures the game itself, in the environment of a scenario. "start": `startMs`, the work from
/// the process's start to a usable home screen (animations not waited for, on the stepped clock,
/// every frame drawn). "home": the figures as for the other scenes of the furnished room at rest,
/// from the save "home-furnished", once the home screen has settled. "cutscene": the same from a new
/// save, whose home screen opens on the first quest's cutscene. "level": the largest level with picks
/// in flight. False for another scene or when the home screen does not come.
bool MeasureGame(const std::string& scene, Environment& environment, const std::string& pictures, std::ostream& out);

// The figures' arithmetic, shared by both.
double Milliseconds();
using Stage::ThreadCpuMilliseconds;
double Median(std::vector<double> values);
double Percentile99(std::vector<double> values);
double ResidentMegabytes();
/// How much a line fitted through the values, taken one step apart, rises from the first to the
/// last: its slope is the median of the slopes between every two values, so that noise and a
/// passing spike do not count and a steady rise does. 0 for fewer than two.
double FittedGrowth(const std::vector<double>& values);
/// The median frame of the floor scene on the current display (a host must be up).
double FloorFrameMs();
/// The processor-time figures of a measure's frames, as JSON members: cpuMsP99 (our own code: each
/// frame's thread time less its GL calls' part), threadCpuMsP99 and glCpuMsP99, each the 99th
/// percentile of its own series (so the first is not the difference of the other two).
std::string CpuFigures(const std::vector<double>& threadCpuMs, const std::vector<double>& glCpuMs);

}  // namespace Quorlin::Game::Drive
