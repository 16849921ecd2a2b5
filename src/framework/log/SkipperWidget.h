#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"

namespace Quorlin::Core {

/// The process-wide registry of skip handlers: a step a developer may skip (a confirmation, a
/// curtain, a tutorial step, a level round) registers one while it runs and removes it when it
/// ends. The developer overlay's Skip button runs the most recent one; without the overlay
/// nothing runs them and play is unchanged.
class SkipperWidget {
public:
    enum class SkipHandlerTagType : std::int32_t {
        NotDefined = 0,
        SkipBtn = 1,
        Continue = 2,
        TryWin = 3,
        SkipTutorial = 4,
        WidgetSkip = 5,
    };
    /// More handlers at once means some step never removed its own: the registry stops taking more.
    static constexpr std::size_t kMaxSkipHandlers = 10;

    /// A handler is its owner and the owner's method, so the same pair removes it again. Handlers
    /// whose owner is gone are dropped here, with their letter: they can never be removed or run.
    template <class O, class C>
    static void AddSkipHandler(O* owner, void (C::*method)(), SkipHandlerTagType handlerTag) {
        Add({owner, MethodKey::Of(method), Callback<void()>(owner, [owner, method] { (owner->*method)(); }),
             handlerTag});
    }
    /// Removes the first handler equal to the pair (none: no change) and the first letter of the tag.
    template <class O, class C>
    static void RemoveSkipHandler(O* owner, void (C::*method)(), SkipHandlerTagType handlerTag) {
        Remove(owner, MethodKey::Of(method), handlerTag);
    }

    /// The overlay's Skip button: runs the most recently registered handler; false when there is none.
    static bool SkipLatest();
    static std::size_t SkipHandlerCount();
    /// The letters of the registered tags in registration order (NotDefined records none).
    static const std::vector<std::string>& SkipHandlersTags();
    /// Set once more than kMaxSkipHandlers were registered; stays set for the run.
    static bool SkipperCorrupted();
    /// Raised after every registration and removal, so an open skip widget refreshes its status.
    static Event<>& StatusChanged();
    /// Empties the registry, as at process start (tests, a fresh start in the same process).
    static void Reset();

    struct Handler {
        const Object* owner = nullptr;
        MethodKey key;
        Callback<void()> call;
        SkipHandlerTagType tag = SkipHandlerTagType::NotDefined;
    };

private:
    static void Add(Handler handler);
    static void Remove(const Object* owner, const MethodKey& key, SkipHandlerTagType handlerTag);
};

}  // namespace Quorlin::Core
