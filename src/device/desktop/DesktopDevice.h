#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quorlin::Device {

/// What the desktop stand-in of the Java side reports about the machine and the app, and what it
/// remembers of the popups and reviews it was asked for. Facts are read anew at every call, so a
/// test or the developer can change them while the game runs. Main thread only.
class DesktopDevice {
public:
    struct Facts {
        int apiLevel = 34;
        std::string versionName = "1.0.0";
        int versionCode = 1;
        /// The app's own package, which is always installed.
        std::string packageName = "com.quorlin.lumora";
        std::vector<std::string> otherPackages;
        /// None: the advertising services are missing and the lookup fails, as on such phones.
        std::optional<std::string> advertisingId;
        /// The system setting "accelerometer_rotation"; desktop screens do not turn.
        int autoRotation = 0;
        /// None: from the environment ($LANG), "en" without one.
        std::optional<std::string> language;
        /// The popup's button is pressed as soon as the popup is shown (deterministic runs);
        /// when off it waits for PressPopupButton.
        bool popupAnswersAtOnce = true;
    };

    /// One popup that the plug-in was asked to show.
    struct Popup {
        std::string title;
        std::string message;
        std::string buttonText;
    };

    static Facts& Get();
    /// Back to the defaults, forgetting popups and reviews (tests).
    static void Reset();

    /// The system language as the device reports it.
    static std::string Language();
    /// The resident memory of this process, "123.4 MB", or "n/a" when it cannot be read.
    static std::string UsedRamMemory();

    static const std::vector<Popup>& Popups();
    /// Records a popup and answers it at once when so set.
    static void ShowPopup(Popup popup);
    /// Presses the button of the last popup shown: the listener object hears OnClick.
    static void PressPopupButton();

    static int ReviewInitializations();
    static int ReviewRequests();
    static void InitializeReview();
    static void CreateReview();
};

}  // namespace Quorlin::Device
