/*
 * Supplies what the screens of a pass show: sprites from its art bundle, nodes built from its UI
 * bundle, and decor and title values from its content record. Sprite and node requests go through
 * Factory, so while the loader or the bundle is absent they give an empty result instead of
 * failing. The shown flag of the main window is kept in the pass's data and written to the save.
 * Two further methods log analytics events about opened hints and previews.
 */
#include "events/battlepass/AssetsLoadingHelper.h"
#include "events/battlepass/BattlePass.h"
#include "library/records/shop/BankLibItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/BattlePassMetaRecords.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Core::Shared<IAssetFactory> BattlePass::Factory(const Core::Shared<BundleLibItem>& bundle) const {
    // Both conditions are normal before the bundles are set up, so callers have to expect an empty
    // factory.
    if (!_bundleLoader || !bundle) return {};
    return _bundleLoader->GetBundleFactory(bundle);
}

Core::Shared<IAssetFactory> BattlePass::UiBundleFactory() const { return Factory(_uiBundle); }

Core::Shared<IAssetFactory> BattlePass::ArtBundleFactory() const { return Factory(_artBundle); }

namespace {
// An empty factory gives an empty sprite whatever nullAllowed says; the flag matters only once
// there is a factory to ask.
Core::Shared<Quorlin::Stage::Sprite> SpriteOf(const Core::Shared<IAssetFactory>& factory, const std::string& name,
                                              bool nullAllowed) {
    return factory ? factory->GetSprite(name, nullAllowed) : Core::Shared<Quorlin::Stage::Sprite>();
}
}  // namespace

bool BattlePass::ShowedMainWindow() const { return _data && _data->ShowedMainWindow; }

// Without data the call does nothing, and the getter reads false. With data the value is written
// to the save at once, even when it has not changed.
void BattlePass::SetShowedMainWindow(bool value) {
    if (!_data) return;
    _data->ShowedMainWindow = value;
    WriteToSave();
}

Core::Shared<Quorlin::Stage::Sprite> BattlePass::GetBpWinFullBgSprite() const {
    return SpriteOf(ArtBundleFactory(), "bpWindowFullBg", true);
}

Core::Shared<Quorlin::Stage::Sprite> BattlePass::GetBpWinDecorSprite() const {
    return SpriteOf(ArtBundleFactory(), "bpWindowDecor", true);
}

Core::Shared<Quorlin::Stage::Sprite> BattlePass::GetBankSprite() const {
    return SpriteOf(ArtBundleFactory(), "bankBg", true);
}

Core::Shared<Quorlin::Stage::Sprite> BattlePass::GetDecorSkinsPreviewSprite() const {
    return SpriteOf(ArtBundleFactory(), "decorsPreview", true);
}

// Unlike the four sprites above, the icon is asked for with nullAllowed false, and its name comes
// from IconSpriteName instead of being fixed here.
Core::Shared<Quorlin::Stage::Sprite> BattlePass::GetIconSprite() const {
    return SpriteOf(ArtBundleFactory(), std::string(IconSpriteName()), false);
}

// The panels and items below differ only in the name they pass. An empty Ref comes back when the
// UI bundle has no factory, so a caller must check it before use.
Core::Ref<Quorlin::Stage::Node> BattlePass::Instantiate(std::string_view name,
                                                        Core::Ref<Quorlin::Stage::Node> parent) const {
    auto factory = UiBundleFactory();
    if (!factory) return {};
    return factory->InstantiateObject(std::string(name), std::move(parent), false);
}

Core::Ref<Quorlin::Stage::Node> BattlePass::CreateBattlePassBankItem(Core::Ref<Quorlin::Stage::Node> parent) const {
    return Instantiate("BattlePassBankItem", std::move(parent));
}

Core::Ref<Quorlin::Stage::Node> BattlePass::CreateBattlePassTurnsPanel(Core::Ref<Quorlin::Stage::Node> parent) const {
    return Instantiate("BattlePassTurnsPanel", std::move(parent));
}

Core::Ref<Quorlin::Stage::Node> BattlePass::CreateBattlePassLivesPanel(Core::Ref<Quorlin::Stage::Node> parent) const {
    return Instantiate("BattlePassLivesPanel", std::move(parent));
}

Core::Ref<Quorlin::Stage::Node> BattlePass::CreateBattlePassLevelConditionPanelReminder(
    Core::Ref<Quorlin::Stage::Node> parent) const {
    return Instantiate("BattlePassLevelReminder", std::move(parent));
}

std::vector<int> BattlePass::PriorityDecor() const {
    const auto* record = Record();
    return record ? record->priorityDecor : std::vector<int>();
}

// 0 stands for a pass without a content record, just as the list above and the title below are
// then empty.
std::int32_t BattlePass::CentralDecor() const {
    const auto* record = Record();
    return record ? record->centralDecor : 0;
}

std::string BattlePass::LibItemTitle() const {
    const auto* record = Record();
    return record ? record->title : std::string();
}

// The event is sent even when the pass has no bank item; its id is then given as 0.
void BattlePass::LogOpenedInfoOverlay() {
    auto bank = BankLibItem();
    GameAnalyticsController::LogEvent(
        BattlePassHintMetaData(_type, bank ? bank->id : 0, GameEventName::BattlePassHint, EBroadcastChannel::Default));
}

void BattlePass::LogOpenedDecorsPreview() {
    auto bank = BankLibItem();
    GameAnalyticsController::LogEvent(BattlePassDecorsPreviewMetaData(
        _type, bank ? bank->id : 0, GameEventName::BattlePassDecorsPreview, EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
