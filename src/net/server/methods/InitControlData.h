/*
 * Holds the control record as plain values: one struct of texts per window, gathered in
 * WindowData, beside the version strings, store address and waiting time. Bind on InitControlData
 * reaches the texts through the window member, each struct binding its own part.
 */
#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// The init answer's control record, kept for the session: window texts, the app and library
/// version gates, the store page, the download-size unit and the attribution wait.
struct InitControlData {
    struct VersionControlTexts {
        std::string title, description, selectBtn, date;
        void Bind(Core::Fields& fields) { FIELDS(fields, title, description, selectBtn, date); }
    };
    // Unlike the other text groups it also carries a list, which is empty until bound and may hold
    // a varying number of entries.
    struct VersionAlertTexts {
        std::string title, confirmLabel, okLabel, cancelBtn, confirmBtn;
        std::vector<std::string> confirmationDictionary;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, title, confirmLabel, okLabel, cancelBtn, confirmBtn, confirmationDictionary);
        }
    };
    struct AppVersionTexts {
        std::string title, description, okBtn;
        void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
    };
    struct LibraryUpdateTexts {
        std::string title, description, okBtn, cancelBtn;
        void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn, cancelBtn); }
    };
    struct LibraryErrorTexts {
        std::string title, description, tryLater, retry, support;
        void Bind(Core::Fields& fields) { FIELDS(fields, title, description, tryLater, retry, support); }
    };
    struct DiskFullTexts {
        std::string title, description, okBtn;
        void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
    };
    // Member names are the keys that select each window's texts, so a new window needs both a
    // member here and an entry in Bind.
    struct WindowData {
        VersionControlTexts versionControl;
        VersionAlertTexts versionAlert;
        AppVersionTexts appVersion;
        LibraryUpdateTexts libraryUpdate;
        LibraryErrorTexts libraryError;
        DiskFullTexts diskFull;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, versionControl, versionAlert, appVersion, libraryUpdate, libraryError, diskFull);
        }
    };

    /// The attribution wait when the answer gives none above 0.
    static constexpr float DefaultAttributionWaitingTime = 5;

    int chaptersCountForPreloading = 0;
    WindowData window;
    // The versions are kept as text and nothing here parses or compares them; all three are empty
    // by default, so code that reads them must cope with an empty string.
    std::string appVersionV2;
    std::string libraryUpdateVersionV2;
    std::string softLibraryUpdateVersionV2;
    std::string marketUrl;
    std::string downloadSizeFormat;
    // Holds the raw value from the answer; read it through AttributionWaitingTime() to get the
    // fallback.
    float afAttributionWaitingTime = 0;

    /// The seconds the loading waits for attribution: the answer's value, or 5.
    float AttributionWaitingTime() const {
        // Zero and negative values both take the default: 0 and -1 give 5, while 0.5 is returned
        // unchanged.
        return afAttributionWaitingTime > 0 ? afAttributionWaitingTime : DefaultAttributionWaitingTime;
    }

    // A member left out of this list would keep its default whatever the answer holds.
    void Bind(Core::Fields& fields) {
        FIELDS(fields, chaptersCountForPreloading, window, appVersionV2, libraryUpdateVersionV2,
               softLibraryUpdateVersionV2, marketUrl, downloadSizeFormat, afAttributionWaitingTime);
    }
};

}  // namespace Quorlin::Game
