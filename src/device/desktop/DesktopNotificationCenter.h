#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Device {

/// The desktop's notification centre behind the plug-in's names: keeps the registered channels,
/// the scheduled and the shown notifications and the log of sent and clicked ones, in memory and
/// in "notifications.json" in the data folder, so they can be listed and outlive the game.
/// A scheduled notification counts as shown once its time has come. Main thread only.
class DesktopNotificationCenter {
public:
    struct Channel {
        std::string id;
        std::string name;
        int importance = 0;
        bool enableLights = false;
        bool enableVibration = false;
        std::vector<int> vibrationPattern;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, id, name, importance, enableLights, enableVibration, vibrationPattern);
        }
    };

    struct Notification {
        int id = 0;
        std::string channelId;
        std::string title;
        std::string textContent;
        std::int64_t dueUtcMilliseconds = 0;
        /// Seconds between repeats; 0 shows it once.
        int showInterval = 0;
        bool enableLog = false;
        int color = 0;
        std::string smallIcon;
        std::string largeIcon;
        /// Shown notifications of this kind stay when the player clears the list.
        bool noClearFlag = false;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, id, channelId, title, textContent, dueUtcMilliseconds, showInterval, enableLog, color,
                   smallIcon, largeIcon, noClearFlag);
        }
    };

    static void RegisterChannel(Channel channel);
    /// Replaces a scheduled notification of the same id.
    static void Schedule(Notification notification);
    static void CancelPending(int id);
    static void CancelDisplayed();
    /// The player taps a shown notification: it goes, and the log notes the click.
    static void Click(int id);

    static std::vector<Channel> Channels();
    static std::vector<Notification> Scheduled();
    static std::vector<Notification> Displayed();
    /// The log lines ("send.7", "click.7") since the last call, which empties it.
    static std::vector<std::string> TakeLog();

    /// Keeps the centre in `path` from now on (read at once); empty keeps it in memory only.
    /// Without a call the data folder's file is used.
    static void UseFile(std::string path);
    /// Forgets everything and goes back to memory only (tests).
    static void Reset();
};

}  // namespace Quorlin::Device
