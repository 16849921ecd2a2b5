#pragma once

#include "shell/hud/side/SidePanelItem.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class AssetsManager;
class BaseButton;

/// The right column's download icon: shown while art of the coming chapters is still to be
/// downloaded; a tap opens the bundles download window. Its mark tells that a pass ended with
/// something left undownloaded.
class DownloadBundlesItem : public TriggeredSidePanelItem {
    STAGE_COMPONENT(DownloadBundlesItem)

public:
    void Init() override;
    void ActivateAndUpdateVisibilityAtPanel() override;
    void Dispose() override;
    Core::Ref<Stage::Node> Reminder() const { return _reminder; }

    void Bind(Core::Fields& fields) override;

private:
    void WatchDownloads();
    void OnAllAssetsLoaded(bool allLoaded);
    void OnClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Node> _reminder;
    Core::Ref<BaseButton> _btn;
    Core::Ref<AssetsManager> _watched;
};

}  // namespace Quorlin::Game
