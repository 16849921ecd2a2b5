#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Which caption a cutscene hider shows.
enum class EHiderLocale : std::int32_t {
    SomeTimeLater = 0,
    FewHoursEarlier = 1,
    TobeContinued = 2,
    StillSomeTimeLater = 3,
    AndStill = 4,
};

/// The full-screen caption ("Some time later...") that covers a jump in the story; made by the
/// caption-screen service from the template "CutsceneHider", it destroys itself after hiding.
class CutsceneHider : public Stage::Component {
    STAGE_COMPONENT(CutsceneHider)
public:
    /// Seconds between Hide and the caption's destruction.
    static constexpr float kDestroyDelay = 0.5f;

    /// The overlay text of a locale (`overlays.cutsceneHider`, ...); empty for an unknown value.
    static std::string LocaleText(EHiderLocale locale);

    void Load(std::string text, Core::Callback<void()> onShow = {}, Core::Callback<void()> onHide = {});
    void Load(EHiderLocale locale, Core::Callback<void()> onShow = {}, Core::Callback<void()> onHide = {});
    void Show();
    /// Plays "Hide", runs the hide callback and destroys the caption 0.5 s later.
    void Hide();

    const std::string& Caption() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Animator> _animator;
    Core::Ref<Stage::Text> _text;
    Core::Callback<void()> _onShow;
    Core::Callback<void()> _onHide;
    bool _hiding = false;
};

}  // namespace Quorlin::Game
