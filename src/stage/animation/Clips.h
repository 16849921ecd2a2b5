#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/animation/AnimatorStates.h"
#include "stage/animation/Clip.h"
#include "stage/templates/CheckContext.h"
#include "stage/templates/TemplateError.h"

namespace Quorlin::Stage {

/// Where animators get their clips and state lists: text by name from a provider (set by the
/// asset code, or by a test), parsed once and kept.
class Clips {
public:
    using Source = std::function<std::optional<std::string>(std::string_view name)>;

    /// Clip text by name, "kit/WindowShow". Replacing a source forgets what was loaded.
    static void SetSource(Source source);
    /// State list text by name, "kit/Window".
    static void SetStatesSource(Source source);
    /// The clip, or null (logged) when it is missing or faulty.
    static std::shared_ptr<const Clip> Load(std::string_view name);
    static std::shared_ptr<const AnimatorStates> LoadStates(std::string_view name);
    static void ClearCache();

    /// The faults of a clip: its syntax, unknown component types and fields, methods no
    /// component lists.
    static std::vector<TemplateError> Check(std::string_view name, std::string_view text, const CheckContext& context);
    /// The faults of a state list: its syntax and missing clips.
    static std::vector<TemplateError> CheckStates(std::string_view name, std::string_view text,
                                                  const CheckContext& context);
};

}  // namespace Quorlin::Stage
