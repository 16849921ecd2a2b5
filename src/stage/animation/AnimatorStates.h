#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/templates/TemplateError.h"

namespace Quorlin::Stage {

/// The states of an animator, each playing one clip, and the transitions between them, read
/// from a small text (see docs/content.md).
struct AnimatorStates {
    struct State {
        std::string name;
        std::string clip;
        float speed = 1;
        int line = 0;
    };
    /// When `from` is "*" the transition leaves any state. Without a condition it fires when
    /// the clip ends (each loop of a looping clip).
    struct Transition {
        enum class Condition { End, Set, NotSet, Greater, Less };
        std::string from, to;
        Condition condition = Condition::End;
        std::string parameter;  ///< a trigger, flag or float name
        float threshold = 0;
        int line = 0;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  ///< the first state unless `default` names another

    const State* Find(std::string_view name) const;
    /// Lines may also be separated by ';' (a list written inline in a template).
    static AnimatorStates Parse(std::string_view text, std::string_view name,
                                std::vector<TemplateError>* errors = nullptr);
};

}  // namespace Quorlin::Stage
