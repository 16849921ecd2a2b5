#pragma once

#include <utility>

#include "base/Callback.h"
#include "framework/app/AppContent.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/AsyncActionProcess.h"
#include "framework/process/LazyProcess.h"
#include "shell/loading/LoadingProcessorState.h"

namespace Quorlin::Game::LoadingSteps {

/// The shortcuts the start-up graphs build their steps with. The steps belong to the loading
/// processor for the whole start, so their callbacks are unowned.
inline LoadingProcessorState& State() { return LoadingProcessorState::Get(); }
inline Core::AppContent* Content() { return Core::AppContent::Instance(); }

template <class F>
Core::Callback<void()> Sync(F&& function) {
    return Core::Callback<void()>::Unowned(std::forward<F>(function));
}
template <class F>
Core::Callback<void(Core::ProcessDone)> Async(F&& function) {
    return Core::Callback<void(Core::ProcessDone)>::Unowned(std::forward<F>(function));
}
template <class F>
Core::LazyProcess::CreationMethod Lazy(F&& function) {
    return Core::LazyProcess::CreationMethod::Unowned(std::forward<F>(function));
}

// Offline steps are skipped, except in a browser build (none here).
inline bool Online() { return Core::InternetChecker::IsConnectionAvailable(); }

}  // namespace Quorlin::Game::LoadingSteps
