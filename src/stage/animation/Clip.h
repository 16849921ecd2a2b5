#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/templates/TemplateError.h"
#include "stage/tween/Ease.h"

namespace Quorlin::Stage {

/// How a key moves on to the next one.
enum class Interpolation { Linear, Step, Eased };

/// One keyed value of a track: numbers (1 to 4) or, for text fields, a text.
struct ClipKey {
    float time = 0;
    std::vector<float> values;
    std::string text;
    Interpolation interpolation = Interpolation::Linear;
    Ease ease = Ease::Linear;
};

/// A property of one node below the animator, keyed over time.
struct ClipTrack {
    enum class Kind { Position, Scale, Rotation, Active, Field };
    std::string path;  ///< relative to the animator's node; "" is the node itself
    Kind kind = Kind::Position;
    std::string component;  ///< for fields: the registered component type
    std::string field;      ///< for fields: the Bind key
    bool colour = false;    ///< the keys were written as colours
    bool numeric = true;    ///< false when keys carry text
    std::vector<ClipKey> keys;
    int line = 0;

    /// The values at `time` (clamped to the first and last key); empty when the track has no key.
    std::vector<float> Sample(float time) const;
    const ClipKey* KeyAt(float time) const;
};

/// A method call at a moment of the clip, on a component of the animator's node.
struct ClipEvent {
    float time = 0;
    std::string component;  ///< empty: the first component that lists the method
    std::string method;
    Core::MethodArgument argument;
    int line = 0;
};

/// An animation clip read from text (see docs/content.md): a length, a loop flag, tracks of
/// keyed properties and events.
class Clip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< sorted by time

    /// Parses a clip; faults go to `errors` (with `name` as the file) and leave out the line.
    static Clip Parse(std::string_view text, std::string_view name, std::vector<TemplateError>* errors = nullptr);
};

}  // namespace Quorlin::Stage
