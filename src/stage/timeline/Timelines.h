#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "stage/templates/CheckContext.h"
#include "stage/templates/TemplateError.h"
#include "stage/timeline/Timeline.h"

namespace Quorlin::Stage {

/// Where timelines come from: text by name from a provider (the open bundles' "timelines/"
/// folder, set by the asset code, or a test), parsed once and kept, so every director that loads
/// a name shares its tracks.
class Timelines {
public:
    using Source = std::function<std::optional<std::string>(std::string_view name)>;

    /// Timeline text by name, "story/Before_1". Replacing the source forgets what was loaded.
    static void SetSource(Source source);
    /// The timeline, or empty (logged) when it is missing; faults of its text are logged.
    static Core::Shared<Timeline> Load(std::string_view name);
    /// A timeline from text another loader read (a bundle's data asset); faults are logged. The same
    /// name and text give the same timeline again, so what its tracks keep lasts across plays.
    static Core::Shared<Timeline> Read(std::string_view name, std::string_view text);
    static void ClearCache();

    /// The faults of a timeline file: its syntax, unknown track and clip kinds and fields, values
    /// that do not parse, and assets (clips, sounds, templates, sprites) the context lacks.
    static std::vector<TemplateError> Check(std::string_view name, std::string_view text, const CheckContext& context);
};

}  // namespace Quorlin::Stage
