#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Dropdown;
class InputField;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Device {
class IUdpSender;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Sends every log line, as it is written, to a receiver over UDP: one datagram per line, the
/// message wrapped in a font colour by its kind. Lines go out only while the widget is open and
/// after Connect; the receiver's host and port are typed in and kept in the stored settings.
class RemoteDebugWidget : public HUDWidget {
    STAGE_COMPONENT(RemoteDebugWidget)

public:
    static constexpr std::string_view HostKey = "RemoteDebugHost";
    static constexpr std::string_view PortKey = "RemoteDebugPort";
    static constexpr std::string_view AutostartKey = "RemoteDebugAutostart";
    static constexpr std::string_view SessionKey = "RemoteDebugSession";
    static constexpr std::string_view ConnectFailure = "Remote debug connect exception : ";

    ~RemoteDebugWidget() override;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    /// The drop-down's option: 1 turns autostart on. Stored at once.
    void OnAutostartValueChanged(std::int32_t val);

    /// One datagram: the colour prefix of the type, the message, "</font>" and "<br>".
    static std::string DetectLogColor(std::string_view message, Core::LogType type);

    bool IsConnected() const { return static_cast<bool>(_udpClient); }
    std::int32_t Session() const { return _session; }

    void Bind(Core::Fields& fields) override;
    void OnStart() override;

    /// The port the field shows when none is stored, and the port of the last Connect.
    std::int32_t udpServerPort = 889;
    /// A receiving port a template may carry; the widget only sends and never listens.
    std::int32_t udpClientPort = 890;

private:
    void OnCancelClickBtn(Core::Ref<BaseButton> button);
    void OnHideClickBtn(Core::Ref<BaseButton> button);
    void OnMaximizeClickBtn(Core::Ref<BaseButton> button);
    void OnConnectClickBtn(Core::Ref<BaseButton> button);
    void ConnectToServer();
    void HandleConsoleLog(std::string_view message, std::string_view stack, Core::LogType type);
    void SendMessageToApp(std::string_view line);
    void CloseConnection();
    static std::string GetLocalIPAddress();
    void WireButtons(bool on);
    void Close();

    Core::Ref<Stage::Text> _clientIpLabel;
    Core::Ref<Stage::InputField> _serverIpField;
    Core::Ref<Stage::InputField> _serverPortField;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _hideBtn;
    Core::Ref<BaseButton> _maximizeBtn;
    Core::Ref<BaseButton> _connectBtn;
    Core::Ref<Stage::Dropdown> _dropdownAutostart;
    Core::Ref<Stage::Node> _fullView;
    Core::Ref<Stage::Node> _smallView;

    std::unique_ptr<Device::IUdpSender> _udpClient;
    std::string _host;
    bool _autoStart = false;
    std::int32_t _session = 0;
    bool _wired = false;
};

}  // namespace Quorlin::Game::HUDDebug
