/*
 * Samples keyframe curves of numbers and colours by linear blending, through one shared template.
 * Keys must be in rising time order, since the scan stops at the first key at or after t.
 */
#include "stage/render/effects/Curves.h"

#include <glm/common.hpp>

namespace Quorlin::Stage {

namespace CurvesLocal {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at times 0 and 2 with t = 0.5 give f = 0.25, a quarter of the way to the later
            // key.
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return glm::mix(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    // Past the last key its value holds, as the first key's does before the start.
    return get(keys.back());
}

}  // namespace CurvesLocal

float Evaluate(const std::vector<FloatKey>& keys, float t, float fallback) {
    return CurvesLocal::Sample(keys, t, fallback, [](const FloatKey& k) { return k.value; });
}

glm::vec4 Evaluate(const std::vector<ColorKey>& keys, float t, glm::vec4 fallback) {
    return CurvesLocal::Sample(keys, t, fallback, [](const ColorKey& k) { return k.color; });
}

}  // namespace Quorlin::Stage
