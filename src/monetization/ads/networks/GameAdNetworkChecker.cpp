/*
 * Relays the online monitor's changes to the ads layer's own event and reads the current state
 * from InternetChecker. Follow attaches to the monitor that is live when a query runs and moves
 * the subscription if it was replaced.
 */
#include "monetization/ads/networks/GameAdNetworkChecker.h"

#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"

namespace Quorlin::Game {

GameAdNetworkChecker::GameAdNetworkChecker() = default;

GameAdNetworkChecker::~GameAdNetworkChecker() {
    if (auto monitor = _monitor.Lock()) monitor->OnInternetStatusChanged.RemoveAll(this);
}

void GameAdNetworkChecker::Follow() {
    // Subscriptions need the finished object, so this waits for the first use.
    if (_disposed) return;
    auto monitor = Core::OnlineMonitor::Instance();
    // Returning for the same monitor keeps repeated queries from subscribing twice.
    if (!monitor || monitor == _monitor) return;
    if (auto old = _monitor.Lock())
        old->OnInternetStatusChanged.Remove(this, &GameAdNetworkChecker::OnChange_OnlineStatus);
    monitor->OnInternetStatusChanged.Add(this, &GameAdNetworkChecker::OnChange_OnlineStatus);
    _monitor = monitor;
}

bool GameAdNetworkChecker::IsConnectionAvailable() const {
    // Even this const query may have to subscribe, hence the cast.
    const_cast<GameAdNetworkChecker*>(this)->Follow();
    return Core::InternetChecker::IsConnectionAvailable();
}

Core::Event<bool>& GameAdNetworkChecker::OnOnlineStatusChange() {
    Follow();
    return _onOnlineStatusChange;
}

void GameAdNetworkChecker::OnChange_OnlineStatus(bool isConnected) { _onOnlineStatusChange.Raise(isConnected); }

void GameAdNetworkChecker::Dispose() {
    // Keeps a later query from subscribing again through Follow.
    _disposed = true;
    if (auto monitor = std::exchange(_monitor, {}).Lock())
        monitor->OnInternetStatusChanged.Remove(this, &GameAdNetworkChecker::OnChange_OnlineStatus);
}

}  // namespace Quorlin::Game
