#pragma once

#include "base/Ref.h"

namespace Quorlin::Core {

/// Where windows tell the developer test machine what it waits for. The test machine sets its
/// context while it runs and clears it when it stops; without one the notices go nowhere and
/// play is unchanged.
class TestMachineQuestWidget {
public:
    /// The running test machine's notices; each hands the event to its current state.
    class IContext {
    public:
        virtual ~IContext() = default;
        /// The main screen's HUD has shown and no tutorial step plays: the quest button may be pressed.
        virtual void OpenWindowQuest() = 0;
        /// The quest window is open and ready for a row to be pressed.
        virtual void TryBuyQuest() = 0;
        /// A pressed quest waits for its bundles to download.
        virtual void DownloadBundles() = 0;
        /// The bundles download window has loaded all its bundles.
        virtual void DownloadBundlesCompleted() = 0;
        /// A skins panel has shown its cards.
        virtual void SelectSkin() = 0;
        /// A conversation may be skipped from here on.
        virtual void Dialog() = 0;
        /// A tutorial step of the given trigger type is shown and waits for its action.
        virtual void Tutorial(int triggerType) = 0;
        /// A reward overlay's prompt starts a blink: the chapter's reward waits for a tap.
        virtual void EndChapter() = 0;
        /// An unpacked present waits for its reward to be taken.
        virtual void TryTakeReward() = 0;
        /// The last-level window (also the chapters-end alert) has finished showing.
        virtual void CompletedTM() = 0;
    };

    /// The running test machine, or none.
    static const Shared<IContext>& Context() { return _context; }
    static void SetContext(Shared<IContext> context) { _context = std::move(context); }

private:
    static inline Shared<IContext> _context;
};

}  // namespace Quorlin::Core
