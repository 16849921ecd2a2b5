// The openers of the two-button questions: quit, skip a quest, a library update, a debug question.
#include "library/core/LocaleLibrary.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WindowTexts.h"
#include "stage/scene/Node.h"
#include "ui/windows/dialogs/ConfirmWindow.h"

namespace Quorlin::Game {
namespace {

// Builds four questions on the one ConfirmWindow prefab: each opener loads it, passes texts, two
// callbacks and three flags to Load, then opens it. These constants name the three flags, which
// are plain bools at the end of Load's argument list, so their order matters: hider click, skip,
// colours. The quit question, for example, passes true, false, false, and the quest skip passes
// true, true, false.
constexpr bool kClosedByHiderClick = true;
constexpr bool kSkipIsCancel = false;
// The opposite value of the same argument as kSkipIsCancel; a call passes one or the other.
constexpr bool kSkipIsConfirm = true;
constexpr bool kColoursKept = false;

}  // namespace

Core::Ref<ConfirmWindow> GameWindowManager::OpenQuitWindow(Core::Callback<void()> cancelClick,
                                                           Core::Callback<void()> confirmClick, bool useQueue) {
    auto window = LoadMainUiWindow<ConfirmWindow>("ConfirmWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().quit;
    window->Load(texts.title, texts.description, texts.cancel, texts.confirm, std::move(cancelClick),
                 std::move(confirmClick), kClosedByHiderClick, kSkipIsCancel, kColoursKept);
    // The result is not used: the loaded window itself is returned below, so the caller gets it
    // whatever OpenLoaded gives back.
    OpenLoaded(window, useQueue);
    // Over the HUD's upper layer, so the question covers everything.
    if (auto hud = GameUIController::Instance()) hud->ToUpperLayer(window->NodeRef(), true);
    return window;
}

Core::Ref<ConfirmWindow> GameWindowManager::OpenSkipQuestWindow(Core::Callback<void()> cancelClick,
                                                                Core::Callback<void()> confirmClick, bool useQueue) {
    auto window = LoadMainUiWindow<ConfirmWindow>("ConfirmWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().skipQuest;
    // The flags differ from the quit question's in one place, the skip, which here counts as the
    // confirm.
    window->Load(texts.title, texts.description, texts.cancel, texts.confirm, std::move(cancelClick),
                 std::move(confirmClick), kClosedByHiderClick, kSkipIsConfirm, kColoursKept);
    return Core::RefCast<ConfirmWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<ConfirmWindow> GameWindowManager::OpenLibraryUpdateWindow(
    const std::string& title, const std::string& description, const std::string& okLabel,
    const std::string& cancelLabel, Core::Callback<void()> cancelClick, Core::Callback<void()> confirmClick,
    bool useQueue, bool isSwap) {
    auto window = LoadMainUiWindow<ConfirmWindow>("ConfirmWindow");
    if (!window) return {};
    // Load takes cancel before confirm, so the two labels change places against this method's
    // parameters. isSwap fills the slot where the other questions pass kColoursKept.
    window->Load(title, description, cancelLabel, okLabel, std::move(cancelClick), std::move(confirmClick),
                 kClosedByHiderClick, kSkipIsCancel, isSwap);
    return Core::RefCast<ConfirmWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<ConfirmWindow> GameWindowManager::OpenDebugConfirmWindow(const std::string& message,
                                                                   Core::Callback<void()> onConfirmed,
                                                                   Core::Callback<void()> onCanceled, bool useQueue) {
    auto window = LoadMainUiWindow<ConfirmWindow>("ConfirmWindow");
    if (!window) return {};
    // The title is empty and the labels are literals, not taken from WindowTexts. The callbacks
    // also arrive confirm first and are turned round for Load.
    window->Load({}, message, "#Отмена", "#OK", std::move(onCanceled), std::move(onConfirmed), kClosedByHiderClick,
                 kSkipIsCancel, kColoursKept);
    return Core::RefCast<ConfirmWindow>(OpenLoaded(window, useQueue));
}

}  // namespace Quorlin::Game
