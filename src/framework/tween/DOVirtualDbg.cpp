/*
 * Builds delayed calls as sequences that hold nothing but a wait, with the callback wrapped by
 * Guarded. When the callback throws, the wrapper throws a std::runtime_error in its place, with
 * the caller's info in the text. The two variants differ in the event that runs the callback.
 */
#include "framework/tween/DOVirtualDbg.h"

#include <stdexcept>
#include <utility>

namespace Quorlin::Core {
namespace {

// C++ exceptions carry no stack trace, so the text between "stack=" and " stackEnd" is empty.
constexpr const char* kNoStack = "";

std::string FailureText(const std::string& info, const char* message) {
    return "DelayedCall callback fail! info:" + info + ", msg=" + message + ", stack=" + kNoStack + " stackEnd";
}

}  // namespace

std::function<void()> DOVirtualDbg::Guarded(std::string info, std::function<void()> callback) {
    // Both values are moved into the lambda, which must own them because it runs after this call
    // has returned.
    return [info = std::move(info), callback = std::move(callback)] {
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& error) {
            // Only the message survives: a handler further up sees std::runtime_error, whatever
            // type the callback threw.
            throw std::runtime_error(FailureText(info, error.what()));
        } catch (...) {
            throw std::runtime_error(FailureText(info, "unknown exception"));
        }
    };
}

Stage::Tween DOVirtualDbg::DelayedCall(Stage::Tween::Owner owner, std::string info, float delay,
                                       std::function<void()> callback, bool ignoreTimeScale) {
    // With three loops on a wait of one second the callback runs after 1, 2 and 3 seconds; in
    // DelayedCall2 it runs only after 3.
    return Stage::Sequence(owner)
        .AppendInterval(delay)
        .OnStepComplete(Guarded(std::move(info), std::move(callback)))
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetAutoKill(true);
}

Stage::Tween DOVirtualDbg::DelayedCall2(Stage::Tween::Owner owner, std::string info, float delay,
                                        std::function<void()> callback, bool ignoreTimeScale) {
    return Stage::Sequence(owner)
        .AppendInterval(delay)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetAutoKill(true)
        .OnComplete(Guarded(std::move(info), std::move(callback)));
}

}  // namespace Quorlin::Core
