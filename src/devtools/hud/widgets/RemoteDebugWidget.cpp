/*
 * Forwards the game's log to a remote receiver. Initialize restores the stored settings,
 * subscribes to the log and wires the controls, but opens no socket. ConnectToServer creates the
 * sender, and from then on a log line travels through HandleConsoleLog, DetectLogColor and
 * SendMessageToApp. Whether _udpClient is set is the whole connection state: without it lines are
 * dropped. OnDismiss undoes the subscription, the wiring and the socket.
 */
#include "devtools/hud/widgets/RemoteDebugWidget.h"

#include <limits>
#include <utility>

#include "base/LogMessages.h"
#include "device/KeyValueStore.h"
#include "device/network/UdpSender.h"
#include "devtools/hud/core/HUDNode.h"
#include "devtools/kit/ButtonWiring.h"
#include "devtools/kit/StoredSettings.h"
#include "devtools/kit/WholeNumber.h"
#include "framework/Debug.h"
#include "stage/canvas/controls/Dropdown.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(RemoteDebugWidget);

namespace {

constexpr std::int32_t AutostartOn = 1;

std::string_view ColorPrefix(Core::LogType type) {
    switch (type) {
        case Core::LogType::Error:
        case Core::LogType::Exception:
            return R"(<font color="red">)";
        case Core::LogType::Assert:
            return R"(<font color="magenta">)";
        case Core::LogType::Warning:
            return R"(<font color="#FFA500">)";
        // Plain lines leave the switch and take the green below, as would a value outside the
        // listed kinds.
        case Core::LogType::Log:
            break;
    }
    return R"(<font color="green">)";
}

}  // namespace

// Defined here because the header only forward-declares IUdpSender, and destroying the unique_ptr
// needs the complete type.
RemoteDebugWidget::~RemoteDebugWidget() = default;

void RemoteDebugWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _clientIpLabel, _serverIpField, _serverPortField, _cancelBtn, _hideBtn, _maximizeBtn, _connectBtn,
             _dropdownAutostart, _fullView, _smallView);
    FIELDS(fields, udpServerPort, udpClientPort);
}

void RemoteDebugWidget::Initialize() {
    auto& settings = StoredSettings();
    // Counts the openings of this widget: with nothing stored the default 0 gives session 1, and a
    // stored 4 gives 5. OnStart relies on this number.
    _session = static_cast<std::int32_t>(settings.GetInt(SessionKey, _session)) + 1;
    settings.SetInt(SessionKey, _session);
    if (settings.HasKey(AutostartKey)) {
        const auto option = static_cast<std::int32_t>(settings.GetInt(AutostartKey));
        _autoStart = option == AutostartOn;
        // The drop-down is set before WireButtons attaches its handler, so restoring the option
        // does not write it back to the settings.
        if (_dropdownAutostart) _dropdownAutostart->SetValue(option, false);
    }
    settings.Save();
    if (settings.HasKey(HostKey) && _serverIpField) _serverIpField->SetText(settings.GetString(HostKey), false);
    if (_serverPortField)
        _serverPortField->SetText(std::to_string(settings.HasKey(PortKey) ? settings.GetInt(PortKey) : udpServerPort),
                                  false);
    // Subscribing ahead of any connection is harmless to the log: HandleConsoleLog returns early
    // until a sender exists.
    Core::Log::MessageReceived().Add(this, &RemoteDebugWidget::HandleConsoleLog);
    WireButtons(true);
    if (_clientIpLabel) _clientIpLabel->SetText("Client ip : " + GetLocalIPAddress());
}

void RemoteDebugWidget::OnStart() {
    HUDWidget::OnStart();
    Core::Log::Info("RemoteDebug Autostart : {}", _autoStart ? "True" : "False");
    Core::Log::Info("RemoteDebug Session : {}", _session);
    // Without autostart the first widget of a run (the one the overlay may open at its start)
    // goes at once; later ones stay.
    if (!_autoStart && _session == 1) Close();
}

void RemoteDebugWidget::OnDismiss() {
    // The log is unsubscribed first, so a line written during the rest of the teardown no longer
    // reaches this widget.
    Core::Log::MessageReceived().Remove(this, &RemoteDebugWidget::HandleConsoleLog);
    WireButtons(false);
    CloseConnection();
    HUDWidget::OnDismiss();
}

void RemoteDebugWidget::WireButtons(bool on) {
    // Repeating the current state is a no-op, so handlers are not added twice or removed when none
    // were added.
    if (on == _wired) return;
    _wired = on;
    const ButtonHandler<RemoteDebugWidget> buttons[] = {
        {_cancelBtn, &RemoteDebugWidget::OnCancelClickBtn},
        {_hideBtn, &RemoteDebugWidget::OnHideClickBtn},
        {_maximizeBtn, &RemoteDebugWidget::OnMaximizeClickBtn},
        {_connectBtn, &RemoteDebugWidget::OnConnectClickBtn},
    };
    WireClickHandlers(this, buttons, on);
    if (!_dropdownAutostart) return;
    if (on)
        _dropdownAutostart->OnValueChanged.Add(this, &RemoteDebugWidget::OnAutostartValueChanged);
    else
        _dropdownAutostart->OnValueChanged.Remove(this, &RemoteDebugWidget::OnAutostartValueChanged);
}

// Stores the option for later openings; _autoStart keeps the value read in Initialize, so this
// widget's own start is not affected.
void RemoteDebugWidget::OnAutostartValueChanged(std::int32_t val) {
    auto& settings = StoredSettings();
    settings.SetInt(AutostartKey, val);
    settings.Save();
}

// A widget without a parent node has nobody to dismiss it and destroys its own node instead.
void RemoteDebugWidget::Close() {
    if (ParentNode)
        ParentNode->DismissWidget();
    else
        GetNode().Destroy();
}

void RemoteDebugWidget::OnCancelClickBtn(Core::Ref<BaseButton>) { Close(); }

// Swaps the views and nothing else: the subscription and the socket stay, so lines keep going out
// while the small view shows.
void RemoteDebugWidget::OnHideClickBtn(Core::Ref<BaseButton>) {
    if (_fullView) _fullView->SetActive(false);
    if (_smallView) _smallView->SetActive(true);
}

void RemoteDebugWidget::OnMaximizeClickBtn(Core::Ref<BaseButton>) {
    if (_smallView) _smallView->SetActive(false);
    if (_fullView) _fullView->SetActive(true);
}

void RemoteDebugWidget::OnConnectClickBtn(Core::Ref<BaseButton>) { ConnectToServer(); }

// Runs in the order sender, port text, settings, range, connection. A failure at a later step goes
// through fail, which drops the sender, so IsConnected is false again afterwards.
void RemoteDebugWidget::ConnectToServer() {
    auto fail = [this](const std::string& why) {
        // The socket goes before the error is written, so the line is not offered to it.
        _udpClient.reset();
        Core::Debug::LogError(std::string(ConnectFailure) + why);
    };
    _host = _serverIpField ? _serverIpField->GetText() : std::string();
    // Replaces the sender of an earlier Connect, so a second tap starts afresh with the host and
    // port now typed.
    _udpClient = Device::UdpSender::Create();
    const std::string portText = _serverPortField ? _serverPortField->GetText() : std::string();
    const auto port = ReadWholeNumber(portText);
    // Text that is no whole number ends here, before the port field or the stored settings change.
    if (!port) return fail("the port \"" + portText + "\" is not a whole number");
    udpServerPort = *port;
    auto& settings = StoredSettings();
    // Stored ahead of the connection attempt, so the typed host and port survive a receiver that
    // cannot be reached.
    settings.SetString(HostKey, _host);
    settings.SetInt(PortKey, udpServerPort);
    settings.Save();
    // Must precede the cast to 16 bits below, which would silently turn 70000 into 4464.
    if (udpServerPort < 0 || udpServerPort > std::numeric_limits<std::uint16_t>::max())
        return fail("the port " + std::to_string(udpServerPort) + " is out of range");
    std::string error;
    if (!_udpClient || !_udpClient->Connect(_host, static_cast<std::uint16_t>(udpServerPort), error))
        return fail(error);
}

std::string RemoteDebugWidget::DetectLogColor(std::string_view message, Core::LogType type) {
    std::string line(ColorPrefix(type));
    line += message;
    line += "</font><br>";
    return line;
}

void RemoteDebugWidget::HandleConsoleLog(std::string_view message, std::string_view stack, Core::LogType type) {
    (void)stack;
    // Checked before the line is built, which spares the string work for log lines written while
    // unconnected.
    if (!_udpClient) return;
    SendMessageToApp(DetectLogColor(message, type));
}

void RemoteDebugWidget::SendMessageToApp(std::string_view line) {
    if (!_udpClient) return;
    // A line that cannot go out (too long for a datagram, the network refused it) is dropped
    // without a word: a log line written from here would only come back to this widget.
    std::string error;
    _udpClient->Send(line, error);
}

std::string RemoteDebugWidget::GetLocalIPAddress() { return Device::UdpSender::LocalIPv4(); }

// Can be called with no connection, and again after one has closed, since the pointer is null by
// then.
void RemoteDebugWidget::CloseConnection() {
    if (_udpClient) _udpClient->Close();
    _udpClient.reset();
}

}  // namespace Quorlin::Game::HUDDebug
