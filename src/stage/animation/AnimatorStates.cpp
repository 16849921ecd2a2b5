/*
 * Reads an animator's state list from text, one statement per line or per ';', and finds states by
 * name. A bad statement is reported and reading goes on, so one pass can collect several errors.
 * References between states are checked only after the last line, which lets a transition name a
 * state declared further down.
 */
#include "stage/animation/AnimatorStates.h"

#include <algorithm>
#include <sstream>

#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

std::vector<std::string> StateWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

const AnimatorStates::State* AnimatorStates::Find(std::string_view name) const {
    // The pointer leads into the states vector, so it holds only while the list lives and its
    // states are not changed.
    auto it = std::find_if(states.begin(), states.end(), [name](auto& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

AnimatorStates AnimatorStates::Parse(std::string_view text, std::string_view name, std::vector<TemplateError>* errors) {
    AnimatorStates result;
    auto fail = [&](int line, std::string reason) {
        // Without an error list the problems are dropped silently, and the caller gets what could
        // be read.
        if (errors) errors->push_back({std::string(name), line, std::move(reason)});
    };
    int line = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find_first_of("\n;", start);
        if (end == std::string_view::npos) end = text.size();
        line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
        auto w = StateWords(text.substr(start, end - start));
        start = end + 1;
        if (w.empty() || w[0].front() == '#') continue;
        if (w[0] == "state") {
            if (w.size() != 3 && !(w.size() == 5 && w[3] == "speed"))
                fail(line, "a state is: state <Name> <clip> [speed <number>]");
            else if (result.Find(w[1]))
                fail(line, "state '" + w[1] + "' is declared twice");
            else {
                State state{w[1], w[2], 1, line};
                double speed = 1;
                if (w.size() == 5 && !TextFields::ParseDouble(w[4], speed)) fail(line, "speed takes a number");
                state.speed = static_cast<float>(speed);
                result.states.push_back(std::move(state));
            }
        } else if (w[0] == "default") {
            if (w.size() != 2)
                fail(line, "default takes one state");
            else
                result.defaultState = w[1];
        } else if (w.size() >= 3 && w[1] == "->") {
            Transition t{w[0], w[2], Transition::Condition::End, {}, 0, line};
            // Nothing to set here, since the transition was built with the End condition.
            if (w.size() == 5 && w[3] == "on" && w[4] == "end") {
            } else if (w.size() == 5 && w[3] == "when") {
                // "when !open" becomes NotSet with the parameter "open"; the mark is cut off
                // because flags are looked up by their plain name.
                bool negated = w[4].front() == '!';
                t.condition = negated ? Transition::Condition::NotSet : Transition::Condition::Set;
                t.parameter = negated ? w[4].substr(1) : w[4];
            } else if (w.size() == 7 && w[3] == "when" && (w[5] == ">" || w[5] == "<")) {
                double threshold;
                if (!TextFields::ParseDouble(w[6], threshold)) fail(line, "a comparison takes a number");
                t.condition = w[5] == ">" ? Transition::Condition::Greater : Transition::Condition::Less;
                t.parameter = w[4];
                t.threshold = static_cast<float>(threshold);
            } else {
                fail(line, "a transition is: A -> B on end | when name | when !name | when name > number");
                continue;
            }
            result.transitions.push_back(std::move(t));
        } else {
            fail(line, "unknown line '" + w[0] + "'");
        }
    }
    // A transition with an unknown end is reported but stays in the list. The animator passes over
    // one whose target it can't find.
    for (auto& t : result.transitions) {
        if (t.from != "*" && !result.Find(t.from)) fail(t.line, "unknown state '" + t.from + "'");
        if (!result.Find(t.to)) fail(t.line, "unknown state '" + t.to + "'");
    }
    if (result.defaultState.empty() && !result.states.empty())
        result.defaultState = result.states.front().name;
    else if (!result.defaultState.empty() && !result.Find(result.defaultState))
        fail(0, "unknown default state '" + result.defaultState + "'");
    return result;
}

}  // namespace Quorlin::Stage
