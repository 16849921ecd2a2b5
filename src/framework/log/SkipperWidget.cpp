/*
 * Keeps the skip handlers and their tag letters in two lists of one function-local registry.
 * Adding first drops handlers whose callback has become empty, then appends the new one; removing
 * looks for the same owner and method. An accepted add and a removal raise the status event last,
 * when the lists are up to date. Skipping runs the newest handler and leaves its removal to the
 * handler's own code.
 */
#include "framework/log/SkipperWidget.h"

#include <algorithm>

#include "framework/Debug.h"

namespace Quorlin::Core {

namespace {

struct Registry {
    bool skipperCorrupted = false;
    std::vector<SkipperWidget::Handler> skipHandlers;
    // Not aligned by index with skipHandlers: a NotDefined handler adds no letter, and a removal
    // takes the first equal letter, whichever handler added it.
    std::vector<std::string> skipHandlersTags;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Null for NotDefined, so callers must test the result before they use it as text.
const char* TagLetter(SkipperWidget::SkipHandlerTagType tag) {
    switch (tag) {
        case SkipperWidget::SkipHandlerTagType::SkipBtn:
            return "B";
        case SkipperWidget::SkipHandlerTagType::Continue:
            return "C";
        case SkipperWidget::SkipHandlerTagType::TryWin:
            return "T";
        case SkipperWidget::SkipHandlerTagType::SkipTutorial:
            return "S";
        case SkipperWidget::SkipHandlerTagType::WidgetSkip:
            return "W";
        default:
            return nullptr;
    }
}

std::string JoinedTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const auto& tag : tags) {
        if (!text.empty()) text += ' ';
        text += tag;
    }
    return text;
}

// Removes one letter at most: from "B W B", SkipBtn leaves "W B".
void RemoveFirstLetter(std::vector<std::string>& tags, SkipperWidget::SkipHandlerTagType tag) {
    const char* letter = TagLetter(tag);
    if (!letter) return;
    auto found = std::find(tags.begin(), tags.end(), letter);
    if (found != tags.end()) tags.erase(found);
}

}  // namespace

void SkipperWidget::Add(Handler handler) {
    auto& state = State();
    // After the overflow new handlers are ignored and no event is raised; Remove and SkipLatest go
    // on working with those already stored.
    if (state.skipperCorrupted) return;
    std::erase_if(state.skipHandlers, [&](const Handler& registered) {
        if (registered.call) return false;
        // The letter goes together with its handler, or the tag list would keep naming a step that
        // is no longer registered.
        RemoveFirstLetter(state.skipHandlersTags, registered.tag);
        return true;
    });
    if (const char* letter = TagLetter(handler.tag)) state.skipHandlersTags.emplace_back(letter);
    state.skipHandlers.push_back(std::move(handler));
    // The handler that crosses the limit is still stored: ten are accepted quietly, the eleventh
    // sets the flag and logs the letters.
    if (state.skipHandlers.size() > kMaxSkipHandlers) {
        state.skipperCorrupted = true;
        Debug::LogError("SkipperWidget::AddSkipperHandler failed! " + JoinedTags(state.skipHandlersTags));
    }
    StatusChanged().Raise();
}

void SkipperWidget::Remove(const Object* owner, const MethodKey& key, SkipHandlerTagType handlerTag) {
    auto& state = State();
    auto& handlers = state.skipHandlers;
    auto found = std::find_if(handlers.begin(), handlers.end(),
                              [&](const Handler& handler) { return handler.owner == owner && handler.key == key; });
    if (found != handlers.end()) handlers.erase(found);
    RemoveFirstLetter(state.skipHandlersTags, handlerTag);
    StatusChanged().Raise();
}

bool SkipperWidget::SkipLatest() {
    auto& handlers = State().skipHandlers;
    if (handlers.empty()) return false;
    // Copied: the handler usually removes itself while it runs.
    auto call = handlers.back().call;
    call();
    return true;
}

std::size_t SkipperWidget::SkipHandlerCount() { return State().skipHandlers.size(); }

const std::vector<std::string>& SkipperWidget::SkipHandlersTags() { return State().skipHandlersTags; }

bool SkipperWidget::SkipperCorrupted() { return State().skipperCorrupted; }

Event<>& SkipperWidget::StatusChanged() {
    static Event<> event;
    return event;
}

// Also clears the corrupted flag, so handlers are accepted again. Subscribers of StatusChanged
// stay, as the event lives outside the registry, and they are not notified.
void SkipperWidget::Reset() { State() = Registry{}; }

}  // namespace Quorlin::Core
