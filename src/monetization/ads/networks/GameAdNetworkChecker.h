#pragma once

#include "base/Event.h"
#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Core {
class OnlineMonitor;
}

namespace Quorlin::Game {

/// The online state for the ads layer: the scene's online monitor, as InternetChecker reads it.
/// It follows the live monitor (also one that comes up later) until Dispose.
class GameAdNetworkChecker : public Core::Object, public IAdNetworkChecker {
public:
    GameAdNetworkChecker();
    ~GameAdNetworkChecker() override;

    bool IsConnectionAvailable() const override;
    Core::Event<bool>& OnOnlineStatusChange() override;
    void OnChange_OnlineStatus(bool isConnected);
    void Dispose();

private:
    void Follow();

    Core::Event<bool> _onOnlineStatusChange;
    Core::Ref<Core::OnlineMonitor> _monitor;
    bool _disposed = false;
};

}  // namespace Quorlin::Game
