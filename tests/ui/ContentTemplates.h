#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "stage/canvas/RectTransform.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Testing {

/// Points the template loader at the templates of content/ as they are written (tests run in the
/// project folder), so a test builds what the game builds. Sprites, clips and sounds stay unloaded.
inline void UseContentTemplates() {
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        std::ifstream file("content/templates/" + std::string(name) + ".xml");
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    });
    Stage::RectTransform::InstallTemplateAttributes();
}

inline void ForgetContentTemplates() {
    Stage::Templates::SetSource({});
    Stage::Templates::ClearCache();
}

/// The templates of content/ for the life of a scope, forgotten when it ends (also on a failed
/// assertion).
struct ContentTemplatesInScope {
    ContentTemplatesInScope() { UseContentTemplates(); }
    ~ContentTemplatesInScope() { ForgetContentTemplates(); }
    ContentTemplatesInScope(const ContentTemplatesInScope&) = delete;
    ContentTemplatesInScope& operator=(const ContentTemplatesInScope&) = delete;
};

}  // namespace Quorlin::Testing
