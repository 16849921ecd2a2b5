/*
 * Keeps the one IAssetsPorts object the asset code talks to, in a static slot that starts with a
 * default without UI and is swapped by Set and Reset.
 */
#include "net/assets/AssetsPorts.h"

#include "framework/Debug.h"

namespace Quorlin::Game {
namespace {

// Until the app sets the game's ports (the general alert and the loading screen's bar).
class DefaultAssetsPorts : public IAssetsPorts {
public:
    void OpenAlert(Core::Callback<void()> onClosed, bool /*queued*/) override {
        Core::Debug::LogError("cant show alert");
        // Reported as closed at once: a step that waits for the alert would otherwise never go on.
        onClosed();
    }
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> /*provider*/) override {}
    void StopSpecialProgressTracking() override {}
    void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone) override { onDone(); }
    bool IsAppClosed() const override { return false; }
};

Core::Shared<IAssetsPorts>& AssetsPortsSlot() {
    static Core::Shared<IAssetsPorts> ports = Core::MakeShared<DefaultAssetsPorts>();
    return ports;
}

}  // namespace

IAssetsPorts& AssetsPorts::Get() { return *AssetsPortsSlot(); }

// Needs a non-empty object, since Get dereferences the slot.
void AssetsPorts::Set(Core::Shared<IAssetsPorts> ports) { AssetsPortsSlot() = std::move(ports); }

void AssetsPorts::Reset() { AssetsPortsSlot() = Core::MakeShared<DefaultAssetsPorts>(); }

}  // namespace Quorlin::Game
