#include <array>
#include <string_view>

#include "framework/Debug.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "net/server/methods/BillingCallbackRequest.h"
#include "net/server/transport/RequestError.h"
#include "net/server/transport/RequestSendProcess.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

/// The transport's own failures: the server never saw the report.
constexpr std::array<std::string_view, 4> ClientErrorCodes = {"HttpError", "ParseError", "NetworkError",
                                                              "RequestTimeout"};
constexpr std::size_t TokenShownChars = 6;

/// One send of the queue: its answers are applied together once all have come.
struct ReportBatch {
    std::size_t size = 0;
    std::size_t answers = 0;
    std::vector<Save::BillingCallbackData> settled;
};

/// Enough of a purchase token to find it in the server's records, never the whole credential.
std::string MaskedToken(const std::string& token) {
    return token.size() <= TokenShownChars ? std::string(token.size(), '*') : token.substr(0, TokenShownChars) + "...";
}

}  // namespace

bool GamePurchasingService::IsReportSettled(bool success, const std::string& errorCode) {
    if (success) return true;
    if (errorCode.find('1') != std::string::npos) return true;
    if (errorCode.empty()) return false;
    for (auto client : ClientErrorCodes)
        if (errorCode == client) return false;
    return errorCode.find('6') == std::string::npos;
}

void GamePurchasingService::SendBilling() {
    auto player = Player::Instance();
    if (!player || !player->GetData()) {
        Core::Debug::LogError("LogPurchase player.instance == null");
        return;
    }
    // A delivery at the store's start reports at once, and the start then sends the queue: a
    // report whose answer is still to come is not sent a second time.
    std::vector<Save::BillingCallbackData> queue;
    for (const auto& report : player->GetData()->billing->pendingItems)
        if (!_reportsOut.count(report.purchaseToken)) queue.push_back(report);
    if (queue.empty()) return;
    auto batch = std::make_shared<ReportBatch>();
    batch->size = queue.size();
    auto answer = [this, batch](const Save::BillingCallbackData& report, bool settled) {
        _reportsOut.erase(report.purchaseToken);
        if (settled) batch->settled.push_back(report);
        if (++batch->answers < batch->size) return;
        if (auto current = Player::Instance()) current->RemoveBillingCallbackData(batch->settled);
    };
    for (const auto& report : queue) {
        auto process = BillingCallbackRequest::Send(report.purchaseToken, report.packageName,
                                                    report.productStoreSpecificId, report.bankId, report.subscription);
        if (!process) {
            answer(report, false);
            continue;
        }
        _reportsOut.insert(report.purchaseToken);
        process->Handle(Core::Callback<void(RequestResult<BillingCallbackResponse>)>(
            this, [answer, report](RequestResult<BillingCallbackResponse> result) {
                const auto code = result.error ? result.error->Code : std::string();
                const bool settled = IsReportSettled(result.isSuccess, code);
                if (!settled)
                    Core::Debug::LogFormat(
                        "Purchasing service: billingCallbackRequest error, save data to pending. PurchaseToken: {0}, "
                        "productStoreSpecificId: {1}",
                        MaskedToken(report.purchaseToken), report.productStoreSpecificId);
                answer(report, settled);
            }));
    }
}

}  // namespace Quorlin::Game
