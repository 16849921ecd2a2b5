#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/panels/BasePanel.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DecorLibItem;
class DecorSkinLibItem;
class SceneDecor;

/// A small HUD banner that reminds the player of something (a new quest, a pending decor, a
/// story character) and hides by itself after a few seconds; a tap acts on it.
class Reminder : public BasePanel {
public:
    static constexpr float AUTO_HIDE_DELAY = 4.0f;

    /// Plays the banner's "on" and "off" states and the light that runs over it once shown.
    class ReminderAnimator;

    void PauseAutoHide();
    void ResumeAutoHide();
    /// Called once the banner has hidden.
    void SetOnAfterHide(Core::Callback<void()> onAfterHide) { _onAfterHide = std::move(onAfterHide); }
    void Bind(Core::Fields& fields) override;

protected:
    Reminder();

    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;
    void PerformAfterHide() override;
    void PerformDispose() override;

    virtual void PerformInitReminder() {}
    virtual void PerformBeforeShowReminder() {}
    virtual void PerformBeforeHideReminder() {}
    virtual void OnPanelClick() {}
    /// Forgets what the banner showed.
    virtual void ClearId() {}

    Core::Ref<BaseButton> _button;
    Core::Ref<Stage::Animator> _mainAnim;
    Core::Ref<Stage::Animator> _topLightingAnim;
    Core::Ref<Stage::Animator> _bgLightingAnim;
    Stage::Tween _autoHideTween;
    Core::Callback<void()> _onAfterHide;

private:
    void OnButtonClick(Core::Ref<BaseButton> button);
};

class Reminder::ReminderAnimator : public Core::Object, public BasePanel::IPanelAnimator {
public:
    static constexpr float MAIN_ANIM_DURATION = 0.5f;
    static constexpr float LIGHTNING_ANIM_PERIOD = 2.0f;
    static constexpr float LIGHTNING_ANIM_SHIFT = 0.01f;

    void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel, Core::Ref<Stage::CanvasGroup> canvasGroup) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ForceCurrentAnimationComplete() override;
    void Dispose() override;

private:
    void Complete();
    void PlayLighting();

    Core::Ref<Reminder> _owner;
    Stage::Tween _delay;
    Stage::Sequence _lighting;
    Core::Callback<void()> _onDone;
};

/// Reminds of a quest that has just become available; a tap opens the quests.
class QuestReminder : public Reminder {
    STAGE_COMPONENT(QuestReminder)

public:
    void Load(int questId) { _questId = questId; }
    int QuestId() const { return _questId; }
    void Bind(Core::Fields& fields) override;

protected:
    void PerformInitReminder() override;
    void PerformBeforeShowReminder() override;
    void OnPanelClick() override;
    void ClearId() override { _questId = 0; }

private:
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Image> _image;
    int _questId = 0;
};

/// Reminds of a story character.
class FactReminder : public Reminder {
    STAGE_COMPONENT(FactReminder)

public:
    void Load(int npcId) { _npcId = npcId; }
    int NpcId() const { return _npcId; }
    void Bind(Core::Fields& fields) override;

protected:
    void PerformInitReminder() override;
    void PerformBeforeShowReminder() override;
    void ClearId() override { _npcId = 0; }

private:
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Image> _image;
    int _npcId = 0;
};

/// Reminds of a decor waiting to be placed in a room; a tap takes the camera there and starts
/// editing it, when the decor is open.
class DecorReminder : public Reminder {
    STAGE_COMPONENT(DecorReminder)

public:
    void Load(int decorId) { _decorId = decorId; }
    int DecorId() const { return _decorId; }
    /// The description for a decor of that room: open or still locked.
    static std::string DescriptionFor(const std::string& roomTitle, bool locked);
    void Bind(Core::Fields& fields) override;

protected:
    void PerformBeforeShowReminder() override;
    void OnPanelClick() override;
    void ClearId() override;

private:
    /// The skin whose preview the banner shows.
    static Core::Shared<DecorSkinLibItem> ShownSkin(const DecorLibItem& decor);

    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Image> _image;
    int _decorId = 0;
    Core::Ref<SceneDecor> _sceneDecor;
};

}  // namespace Quorlin::Game
