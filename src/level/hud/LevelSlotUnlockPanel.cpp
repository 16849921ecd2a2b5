/*
 * Offers an advert for the locked bar slot and unlocks the slot once it has been watched. A click
 * opens a blocking empty window, TryShowAds answers true or false through its callback, and the
 * unlock is handed to the closing of that window. The fade-out effect and its reset work on the
 * same button, text and icon: SetVisible, ShowDisappearFx and dispose go through KillDisappearFx
 * first, so none starts from a half-faded state.
 */
#include "level/hud/LevelSlotUnlockPanel.h"

#include "framework/online/InternetChecker.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/windows/dialogs/EmptyWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelSlotUnlockPanel);

using D = Core::DebugTweenShortcutExtensions;

namespace {

LevelSlotUnlockPanel* g_levelSlotUnlockPanel = nullptr;

constexpr glm::vec2 kAdIconVertical{-36.0f, -4.0f};
constexpr glm::vec2 kAdIconHorizontal{-14.0f, -33.0f};

Core::Ref<GameAdsController> SlotUnlockAds() {
    auto player = Player::Instance();
    return player ? player->Ads() : Core::Ref<GameAdsController>();
}

// Resets the whole tint to white, not just the alpha.
void SetOpaque(const Core::Ref<Stage::Graphic>& graphic) {
    if (graphic) graphic->SetColor(Core::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace

Core::Ref<LevelSlotUnlockPanel> LevelSlotUnlockPanel::Instance() {
    return g_levelSlotUnlockPanel ? Core::Ref<LevelSlotUnlockPanel>(g_levelSlotUnlockPanel)
                                  : Core::Ref<LevelSlotUnlockPanel>();
}

void LevelSlotUnlockPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _button, _text, _adIcon);
}

void LevelSlotUnlockPanel::PerformInit() {
    g_levelSlotUnlockPanel = this;
    Panel::PerformInit();
    PlaceAdIcon();
    if (_button) _button->AddClickListener(this, &LevelSlotUnlockPanel::OnButtonClick);
}

// The icon's place follows the orientation at the time of the call, so a screen turn needs another
// call.
void LevelSlotUnlockPanel::PlaceAdIcon() {
    if (auto rect = _adIcon ? _adIcon->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>())
        rect->SetAnchoredPosition(Core::ScreenUtil::IsVertical() ? kAdIconVertical : kAdIconHorizontal);
}

void LevelSlotUnlockPanel::PerformDispose() {
    // Runs before the base dispose, as the reset still reaches into the button and its graphics.
    KillDisappearFx();
    if (_button) _button->RemoveClickListener(this, &LevelSlotUnlockPanel::OnButtonClick);
    if (g_levelSlotUnlockPanel == this) g_levelSlotUnlockPanel = nullptr;
    Panel::PerformDispose();
}

void LevelSlotUnlockPanel::OnButtonClick(Core::Ref<BaseButton>) {
    auto blocker = GameWindowManager::OpenEmptyWindow();
    TryShowAds(Core::Callback<void(bool)>(this, [blocker](bool success) {
        // Captures only the result: the screen and its round are looked up when this runs, since
        // the level may be gone by then.
        auto unlock = [success] {
            if (!success) return;
            auto screen = Match3Screen::Instance();
            if (auto round = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>())
                round->UnlockBarLockedSlot();
        };
        // With no window to wait for, the unlock runs at once.
        if (!blocker) {
            unlock();
            return;
        }
        blocker->CloseAsSoonAsPossible(Core::Callback<void()>::Unowned(std::move(unlock)));
    }));
}

void LevelSlotUnlockPanel::TryShowAds(Core::Callback<void(bool)> onResult) {
    auto ads = SlotUnlockAds();
    // Checked before the adverts, so an offline player gets the internet alert rather than the
    // no-ads window.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        // The false comes from the window's callback, so the click's blocking window stays up
        // until then.
        GameWindowManager::OpenInternetAlertWindow(Core::Callback<void()>(this, [onResult] { onResult(false); }),
                                                   false);
        return;
    }
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::BarExtraSlot, true)) {
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::BarExtraSlot, {}, false,
                                           Core::Callback<void()>(this, [onResult] { onResult(false); }));
        return;
    }
    ads->ShowAd(EAdsPlace::BarExtraSlot, nullptr,
                GameAdsController::ShowAdCallback(this, [onResult](ShowAdResult result) {
                    // Other statuses give no answer, so the caller goes on waiting.
                    if (result.Status == EAdStatus::Watched) onResult(true);
                    if (result.Status == EAdStatus::Failed || result.Status == EAdStatus::Skipped) onResult(false);
                }));
}

void LevelSlotUnlockPanel::MoveToScreenPoint(glm::vec2 screenPoint) {
    auto parent = GetNode().Parent();
    if (!parent) return;
    auto hud = GameUIController::Instance();
    auto camera = hud ? hud->UICamera() : Core::Ref<Stage::Camera>();
    // Without a UI camera the screen point itself is taken as the world point.
    const glm::vec3 world = camera ? camera->ScreenToWorld(screenPoint) : glm::vec3(screenPoint, 0.0f);
    glm::vec3 local = parent->InverseTransformPoint(world);
    // Keeps the panel in its parent's plane whatever depth the camera's conversion gave.
    local.z = 0.0f;
    GetNode().SetLocalPosition(local);
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) rect->SetAnchoredPosition(local);
}

void LevelSlotUnlockPanel::SetVisible(bool visible) {
    KillDisappearFx();
    if (!_button) return;
    _button->GetNode().SetActive(visible);
    // ShowDisappearFx locks the button, so a panel shown again has to take taps once more.
    _button->Unlock();
}

void LevelSlotUnlockPanel::ShowDisappearFx() {
    KillDisappearFx();
    if (!_button) return;
    _button->Lock();
    // An enabled animator could write the same colours and fight the fades.
    if (auto animator = _button->GetNode().GetComponent<Stage::Animator>()) animator->SetEnabled(false);
    _disappearSeq = Stage::Sequence(this);
    if (_text)
        _disappearSeq.Insert(0.0f, D::DOFadeDbg(Core::Ref<Stage::Graphic>(_text),
                                                "LevelSlotUnlockPanel::ShowDisappearFx", 0.0f, DISAPPEAR_DURATION));
    if (auto mark = _adIcon->GetComponent<Stage::Image>())
        _disappearSeq.Insert(0.0f,
                             D::DOFadeDbg(mark, "LevelSlotUnlockPanel::ShowDisappearFx(2)", 0.0f, DISAPPEAR_DURATION));
    // The text and the icon fade from 0 to 0.3 s and the background from 0.1 to 0.4 s, so the
    // whole effect lasts 0.4 s.
    if (auto face = _button->Background())
        _disappearSeq.Insert(DISAPPEAR_BUTTON_DELAY,
                             D::DOFadeDbg(face, "LevelSlotUnlockPanel::ShowDisappearFx(3)", 0.0f, DISAPPEAR_DURATION));
}

void LevelSlotUnlockPanel::KillDisappearFx() {
    // Killed before the colours are reset, or a running fade would write its alpha over them.
    _disappearSeq.Kill();
    if (!_button) return;
    if (auto animator = _button->GetNode().GetComponent<Stage::Animator>()) animator->SetEnabled(true);
    SetOpaque(_text);
    if (_adIcon) SetOpaque(_adIcon->GetComponent<Stage::Image>());
    SetOpaque(_button->Background());
}

}  // namespace Quorlin::Game
