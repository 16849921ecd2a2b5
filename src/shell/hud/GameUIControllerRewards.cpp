#include "framework/Debug.h"
#include "location/decor/panels/HiderController.h"
#include "meta/rewards/RewardOverlay.h"
#include "shell/hud/GameUIController.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kRewardOverlayTemplate = "RewardOverlay";

}  // namespace

Core::Ref<RewardOverlay> GameUIController::RewardOverlayInstance() {
    if (!_rewardOverlay) {
        _rewardOverlay = Core::RefCast<RewardOverlay>(CreateOverlay(kRewardOverlayTemplate, true));
        if (!_rewardOverlay) throw std::runtime_error("GameUIController: template RewardOverlay has no RewardOverlay");
    }
    return _rewardOverlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                             DropManagement dropManagement, const std::string& title,
                                                             bool setCharacterSkins, bool setDecorSkins,
                                                             bool showPresent) {
    auto overlay = RewardOverlayInstance();
    overlay->Load(drops, std::move(onDone), dropManagement, title, setCharacterSkins, setDecorSkins, showPresent);
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowQuestRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                                  DropManagement dropManagement,
                                                                  const std::string& chapterTitle) {
    auto overlay = RewardOverlayInstance();
    overlay->LoadWithLogs(drops, chapterTitle.empty() ? "range_complete" : "chapter_complete", "reward", "",
                          std::move(onDone), dropManagement, chapterTitle, true, true, true);
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowRestorePurchaseOverlay(const RestorePurchaseParams& params,
                                                                      Core::Callback<void()> onDone) {
    return ShowRestorePurchaseOverlay(params, true, std::move(onDone));
}

Core::Ref<RewardOverlay> GameUIController::ShowRestorePurchaseOverlay(const RestorePurchaseParams& params,
                                                                      bool setCharacterSkins,
                                                                      Core::Callback<void()> onDone) {
    Core::Ref<RewardOverlay> overlay;
    if (!params.drops.IsEmpty()) {
        overlay = RewardOverlayInstance();
        overlay->LoadWithLogs(params.drops, params.PlaceTag, params.LOGType, params.Status, std::move(onDone),
                              params.dropManagement, "", setCharacterSkins, true, true);
        ShowOverlay(Core::Ref<Overlay>(overlay));
    } else {
        // Nothing to show: the caller goes on at once.
        onDone();
    }
    if (auto hider = HiderController::Instance()) hider->Hide();
    return overlay;
}

void GameUIController::ShowRestorePurchaseOverlayOld(const RestorePurchaseParamsOld&, Core::Callback<void()> onDone) {
    Core::Debug::LogWarning("is old get reward method, use ShowRestorePurchaseOverlay");
    onDone();
    if (auto hider = HiderController::Instance()) hider->Hide();
}

void GameUIController::PrepareRewardOverlay(Core::Callback<void()> onDone) {
    RewardOverlayInstance();
    onDone();
}

}  // namespace Quorlin::Game
