#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

/// A source of progress for the loading screen's bar: a value from 0 to 1 and its label.
class ILoadingScreenProgressProvider {
public:
    virtual ~ILoadingScreenProgressProvider() = default;
    virtual float GetCurrentProgressForLoadingScreen() = 0;
    virtual std::string GetCurrentProgressTextForLoadingScreen(float currentProgress) = 0;
};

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
