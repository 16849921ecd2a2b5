#pragma once

#include <string>

#include "base/Ref.h"
#include "net/assets/AssetsPorts.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

// ILoadingScreenProgressProvider, the bar's source of progress, is declared with the asset
// ports: the bundle updates borrow the bar through it.

/// The loading run's progress, labelled as a whole percentage ("42%", ties to the even number).
class MainLoadingProgressProvider : public ILoadingScreenProgressProvider {
public:
    explicit MainLoadingProgressProvider(Core::Shared<Core::Process> mainLoadingProcess);
    float GetCurrentProgressForLoadingScreen() override;
    std::string GetCurrentProgressTextForLoadingScreen(float currentProgress) override;

private:
    Core::Shared<Core::Process> _mainLoadingProcess;
};

}  // namespace Quorlin::Game
