// The asset code's views: the general alert and the loading screen's bar.
#include "app/App.h"
#include "app/Ports.h"
#include "net/assets/AssetsPorts.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

namespace {

/// The bar is borrowed only while the loading screen exists; otherwise the calls change nothing.
class GameAssetsPorts : public IAssetsPorts {
public:
    void OpenAlert(Core::Callback<void()> onClosed, bool queued) override {
        GameWindowManager::OpenAlert(std::move(onClosed), queued);
    }
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider) override {
        if (auto screen = LoadingScreen::Instance()) screen->StartSpecialProgressTracking(std::move(provider));
    }
    void StopSpecialProgressTracking() override {
        if (auto screen = LoadingScreen::Instance()) screen->StopSpecialProgressTracking();
    }
    void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone) override {
        if (auto screen = LoadingScreen::Instance())
            screen->WaitTillProgressBarAnimationComplete(std::move(onDone));
        else
            onDone();
    }
    bool IsAppClosed() const override { return App::IsClosed; }
};

}  // namespace

void WireAssetsPorts() { AssetsPorts::Set(Core::MakeShared<GameAssetsPorts>()); }

}  // namespace Quorlin::Game
