#include "shell/windows/WhenClosed.h"

#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {
namespace {

/// Owns one subscription; it lives as long as the subscription holds it.
class ClosedOnce : public Core::Object {};

}  // namespace

void RunOnceWhenClosed(const Core::Ref<BaseWindow>& window, Core::Callback<void()> action) {
    if (!window) return;
    auto once = Core::MakeShared<ClosedOnce>();
    auto* owner = once.Get();
    window->OnClosed.Add(owner, [once, action](Core::Ref<BaseWindow> closed) {
        if (closed) closed->OnClosed.RemoveAll(once.Get());
        if (action) action();
    });
}

}  // namespace Quorlin::Game
