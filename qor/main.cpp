// qor: the tuner card's control panel.
#include <windows.h>

#include "core/PanelContext.h"
#include "core/Startup.h"
#include "platform/StdClock.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32Mail.h"
#include "platform/win32/Win32Mixer.h"
#include "qor/CaptureWindows.h"
#include "qor/ChannelWindows.h"
#include "qor/FileListWindows.h"
#include "qor/QorParts.h"
#include "qor/Win32PanelHost.h"
#include "settings/SoundCardMixer.h"

// Every service lives on WinMain's stack for the whole run; the objects built below hold
// references to them, so they must outlive RunPanel, which they do by being declared first.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    platform::win32::Win32Windows windows;
    platform::win32::Win32Timers timers;
    platform::StdClock clock;
    platform::win32::Win32System system;
    platform::win32::Win32Processes processes;
    platform::win32::Win32Files files;
    platform::win32::Win32Registry registry;
    platform::win32::Win32ProfileProvider profiles;

    core::PanelSession session;
    qor::Win32PanelHost host(instance);
    qor::ChannelWindows channelWindows(host, session);
    qor::CaptureWindows captureWindows(host);
    qor::FileListWindows fileWindows(host, session);
    qor::QorParts parts(host, channelWindows, captureWindows, fileWindows);
    // Without this, WindowProc has no Extra and the painting, mouse, key and tray messages the
    // core leaves alone would fall through to default handling.
    host.SetExtra(&parts);
    platform::win32::Win32Mixer soundCard;
    settings::SoundCardMixer mixer(soundCard, profiles, files);
    platform::win32::Win32DialogHost dialogs(instance);
    platform::win32::Win32Mail mail;

    // The aggregate follows PanelServices' member order; channelWindows fills four slots because
    // it serves four of the roles.
    core::PanelServices services{windows, timers, clock,  system,         processes,      files,
                                 registry, profiles, host, parts,         mixer,          dialogs,
                                 channelWindows, channelWindows, channelWindows, channelWindows,
                                 captureWindows, fileWindows, mail};
    // The panel's exit code becomes the process's exit code.
    return core::RunPanel(services, session);
}
