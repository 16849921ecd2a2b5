/*
 * Matches each incoming method name against a fixed table of four names and runs the member
 * function paired with it. Those functions have empty bodies, so a recognised result is accepted
 * and its text dropped.
 */
#include "framework/platform/review/AndroidStoreReviewListener.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

void AndroidStoreReviewListener::OnRequestReviewFlowComplete(const std::string&) {}
void AndroidStoreReviewListener::OnRequestReviewFlowFailure(const std::string&) {}
void AndroidStoreReviewListener::OnLaunchReviewFlowComplete(const std::string&) {}
void AndroidStoreReviewListener::OnLaunchReviewFlowFailure(const std::string&) {}

bool AndroidStoreReviewListener::OnJavaMessage(std::string_view method, const std::string& argument) {
    using Handler = void (AndroidStoreReviewListener::*)(const std::string&);
    // The strings are compared exactly, so they must stay as the sender spells them even if a
    // handler is renamed.
    static const std::pair<std::string_view, Handler> handlers[] = {
        {"OnRequestReviewFlowComplete", &AndroidStoreReviewListener::OnRequestReviewFlowComplete},
        {"OnRequestReviewFlowFailure", &AndroidStoreReviewListener::OnRequestReviewFlowFailure},
        {"OnLaunchReviewFlowComplete", &AndroidStoreReviewListener::OnLaunchReviewFlowComplete},
        {"OnLaunchReviewFlowFailure", &AndroidStoreReviewListener::OnLaunchReviewFlowFailure},
    };
    for (const auto& [name, handler] : handlers) {
        if (name != method) continue;
        (this->*handler)(argument);
        return true;
    }
    // No handler ran: the name is not in the table.
    return false;
}

STAGE_REGISTER(AndroidStoreReviewListener);

}  // namespace Quorlin::Core
