#pragma once

#include <string>

#include "library/core/LocaleLibData.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Stage {
class Text;
}
namespace Quorlin::Game {

class BaseButton;
class UiTransition;

/// Puts a text on a button's label: a text button's own, else the first text below it.
void SetButtonLabel(const Core::Ref<BaseButton>& button, const std::string& text);

/// The frame of every game window: its title label and optional close button.
class WindowDummy : public Stage::Component {
    STAGE_COMPONENT(WindowDummy)

public:
    Core::Ref<Stage::Text> title;
    Core::Ref<BaseButton> closeButton;
    /// Played as the window starts to show and to hide; empty for none.
    std::string openSound;
    std::string closeSound;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Component> _animatedTitle;
};

/// The base of the game's windows: the frame (`WindowDummy`), the content transition that plays
/// "Show" and "Hide", the window texts of the current locale, and the close button's wiring.
class Window : public BaseWindow {
    STAGE_COMPONENT(Window)

public:
    void HideUntilStartsShowing() override;
    /// The windows section of the current UI texts, fetched on first use.
    const LocaleLibData::WindowsLocale& Locale();
    Core::Ref<WindowDummy> Dummy() const { return _windowDummy; }
    Core::Ref<UiTransition> ContentTransition() const { return _contentTransition; }
    void SetTitle(const std::string& text);

    void Bind(Core::Fields& fields) override;  ///< windowDummy, contentTransition (+ the base's)
    /// Unbound, the frame and the transition are those on the window's own node.
    void OnCreated() override;

protected:
    void PrepareContent() override;  ///< AttachListeners, then the base
    void PrepareForAnimation() override {}
    void BeginShow() override {}
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

    virtual void AttachListeners();
    virtual void OnCloseClick(Core::Ref<BaseButton> button);
    virtual void DetachListeners();
    virtual void OnCompleteShowing() {}
    virtual void OnCompleteHiding() {}
    virtual void HideElementsPartially(float hidePartValue, float hidingTime) {
        (void)hidePartValue;
        (void)hidingTime;
    }
    virtual void ShowElements(bool overlay) { (void)overlay; }

private:
    /// The frame and the transition of the window's own node when the template names none; a
    /// window that waits inactive is opened before its creation hook has run.
    void Resolve();
    void SetVisibleOnShow();
    void PlaySound(const std::string& name);

    Core::Ref<WindowDummy> _windowDummy;
    Core::Ref<UiTransition> _contentTransition;
    Core::Shared<LocaleLibData> _windowLocale;  // kept whole: a reload replaces the texts
};

}  // namespace Quorlin::Game
