#pragma once

#include <string>

#include "base/Callback.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DummyButton;
class BaseButton;

/// One entry of the language settings window. Choosing another language releases the Asian
/// fallback fonts, stores the new locale and soft-restarts the game into it; offline it shows the
/// internet alert and the language stays.
class LanguageButton : public Stage::Component {
    STAGE_COMPONENT(LanguageButton)

public:
    static constexpr const char* CURRENCY_SIGN_FONT = "CurrencySign";

    /// `callback` runs as the language is applied (the window closes).
    void Load(const std::string& lang, Core::Callback<void()> callback);
    const std::string& Lang() const { return _lang; }

    void Bind(Core::Fields& fields) override;

private:
    void OnClick(Core::Ref<BaseButton> button);
    /// Frees the main font's fallbacks but the currency sign, one after another, then applies.
    void ReleaseFallbackFonts();
    void ReleaseFallbackFont(const std::string& name, Core::Callback<void()> onDone);
    void ApplyLanguage();

    Core::Ref<Stage::Text> _language;
    Core::Ref<DummyButton> _button;
    Core::Ref<Stage::Image> _image;
    std::string _choosenSprite;
    std::string _notChoosenSprite;
    std::string _lang;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
