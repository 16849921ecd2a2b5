#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/templates/TemplateError.h"

namespace Quorlin::Game::Pack {

/// The faults of the timeline directors a template holds: a `timeline` its bundle does not see, and
/// a `bindings` entry (Track=path) that names no output track of that timeline. `timelineText`
/// gives a visible timeline's text by name.
std::vector<Stage::TemplateError> CheckDirectors(
    const std::string& name, const std::string& text,
    const std::function<std::optional<std::string>(std::string_view name)>& timelineText);

}  // namespace Quorlin::Game::Pack
