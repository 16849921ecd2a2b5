#pragma once

namespace Quorlin::Device {

class DesktopJava;

/// The class tables of the desktop stand-in, one function per group.
namespace DesktopClasses {

/// Everything below.
void DefineAll(DesktopJava& java);
/// The engine's player class with its activity, and the Android classes the game calls.
void DefineAndroid(DesktopJava& java);
/// The plug-in's device-info, popup and review classes.
void DefinePlugins(DesktopJava& java);
/// The plug-in's notification centre and log (DesktopNotificationCenter keeps what they hold).
void DefineNotifications(DesktopJava& java);

}  // namespace DesktopClasses
}  // namespace Quorlin::Device
