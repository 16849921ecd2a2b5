#pragma once

#include "base/Event.h"
#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// The online state for the ads layer: the scene's online monitor, as InternetChecker reads it.
/// It follows the monitor from construction (or from the first monitor that comes up later)
/// until Dispose.
class GameAdNetworkChecker : public Core::Object, public IAdNetworkChecker {
public:
    GameAdNetworkChecker();
    ~GameAdNetworkChecker() override;

    bool IsConnectionAvailable() const override;
    Core::Event<bool>& OnOnlineStatusChange() override { return _onOnlineStatusChange; }
    void OnChange_OnlineStatus(bool isConnected);
    void Dispose();

private:
    void Follow();

    Core::Event<bool> _onOnlineStatusChange;
    struct Watch;
    std::shared_ptr<Watch> _watch;
};

}  // namespace Quorlin::Game
