#pragma once
// Null-safe helpers for the optional parts of a template: a part the template lacks is skipped.
#include <string>
#include "base/Ref.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

inline void SetShown(const Core::Ref<Stage::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

inline void SetText(const Core::Ref<Stage::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline Core::Ref<Stage::RectTransform> RectOf(const Core::Ref<Stage::Node>& node) {
    return node ? node->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

}  // namespace Quorlin::Game
