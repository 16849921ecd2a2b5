/*
 * Adapts a process to what the progress bar asks of a provider: its progress, passed on unscaled,
 * and a percentage text made from the value the bar hands back.
 */
#include <cmath>

#include "framework/process/Process.h"
#include "shell/loading/ILoadingScreenProgressProvider.h"

namespace Quorlin::Game {

MainLoadingProgressProvider::MainLoadingProgressProvider(Core::Shared<Core::Process> mainLoadingProcess)
    : _mainLoadingProcess(std::move(mainLoadingProcess)) {}

// The process is used without a null check, so the constructor needs a real one.
float MainLoadingProgressProvider::GetCurrentProgressForLoadingScreen() { return _mainLoadingProcess->GetProgress(); }

std::string MainLoadingProgressProvider::GetCurrentProgressTextForLoadingScreen(float currentProgress) {
    // In single precision, as the bar reads it: 0.425 gives 42 and 0.435 gives 44.
    const float percent = std::nearbyintf(currentProgress * 100.0f);
    return std::to_string(static_cast<int>(percent)) + "%";
}

}  // namespace Quorlin::Game
