/*
 * Send fills a fresh LogRequest and starts it through its own PerformSend, giving the caller the
 * send process. The constructor sets the fatal-error permission, so a report built without Send
 * has it too.
 */
#include "net/server/methods/LogRequest.h"

#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

LogRequest::LogRequest() : Request<StatResponse>(method, false) { SetCanSendOnFatalError(true); }

Core::Shared<RequestSendProcess<StatResponse>> LogRequest::Send(const std::string& index, const std::string& type,
                                                                const std::string& doc,
                                                                Core::Callback<void()> onServerError) {
    auto request = Core::MakeShared<LogRequest>();
    request->AddArgument("index", index);
    request->AddArgument("type", type);
    request->AddWWWArgument("doc", doc);
    return request->PerformSend(std::move(onServerError), true, false);
}

}  // namespace Quorlin::Game
