#pragma once

#include <glm/vec4.hpp>

#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Stage {

/// A key of a curve over a normalised time 0..1.
struct FloatKey {
    float time = 0;
    float value = 1;
    void Bind(Core::Fields& fields) { FIELDS(fields, time, value); }
};

/// A key of a colour gradient over a normalised time 0..1.
struct ColorKey {
    float time = 0;
    glm::vec4 color{1.0f};
    void Bind(Core::Fields& fields) {
        Core::Field(fields, "time", time);
        fields.Vector("color", &color.x, 4, true);
    }
};

/// The curve's value at t, linear between keys sorted by time; `fallback` when there are none.
float Evaluate(const std::vector<FloatKey>& keys, float t, float fallback = 1.0f);
glm::vec4 Evaluate(const std::vector<ColorKey>& keys, float t, glm::vec4 fallback = glm::vec4(1.0f));

}  // namespace Quorlin::Stage
