// Everything the panel's core logic works with, in one place: the platform
// services, the program's own parts, the run-time state record, the two INI
// files and win.ini, the TV window link and the frequency library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "capturefiles/CaptureFiles.h"
#include "channels/Channels.h"
#include "channels/FreqLibrary.h"
#include "channels/Scanning.h"
#include "channels/TvPage.h"
#include "core/MixerControl.h"
#include "core/PanelHost.h"
#include "core/PanelParts.h"
#include "common/PanelSession.h"
#include "core/Power.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/Mail.h"
#include "platform/Processes.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "platform/WinConst.h"
#include "platform/ini/SnapshotProfile.h"
#include "platform/Windows.h"
#include "tvlink/Capture.h"
#include "tvlink/TvLink.h"

namespace core {

// What the program hands to the core (all owned by the program).
struct PanelServices {
    platform::Windows& windows;
    platform::Timers& timers;
    platform::Clock& clock;
    platform::System& system;
    platform::Processes& processes;
    platform::Files& files;
    platform::Registry& registry;
    platform::ProfileProvider& profiles;
    PanelHost& host;
    PanelParts& parts;
    MixerControl& mixer;
    platform::DialogHost& dialogs;
    // The program's views of the channel features.
    channels::ChannelDisplay& channelDisplay;
    channels::ChannelListView& channelList;
    channels::ChannelListPanel& channelListPanel;
    channels::ScanUi& scanUi;
    // The program's view of recording, time-shift and playback.
    tvlink::CaptureView& captureView;
    // The captured files browser's list window, and the mail program.
    capturefiles::FileListView& fileList;
    platform::Mail& mail;
};

struct PanelContext {
    PanelContext(PanelServices& services, PanelSession& session, platform::ProfileStore& settingsIni,
                 platform::ProfileStore& panelIniFile)
        : windows(services.windows),
          timers(services.timers),
          clock(services.clock),
          system(services.system),
          processes(services.processes),
          files(services.files),
          registry(services.registry),
          profiles(services.profiles),
          host(services.host),
          parts(services.parts),
          mixer(services.mixer),
          dialogs(services.dialogs),
          s(session),
          settings(settingsIni),
          panelIni(panelIniFile),
          winIni(services.profiles.WinIni()),
          tv(services.windows, services.processes, services.clock, winIni, services.files, session.TvWindow),
          channels({session, settingsIni, tv, services.windows, services.timers, panel, library,
                    services.channelDisplay, services.channelList, services.channelListPanel, &settingsCopy}),
          scanning({session, settingsIni, tv, services.windows, panel, tvPage, services.scanUi,
                    services.channelDisplay, services.dialogs, channels}),
          capture({session, settingsIni, winIni, tv, services.windows, services.timers, services.clock,
                   services.files, services.processes, panel, services.captureView,
                   [&mixer = services.mixer](int mute) { mixer.SetInputLineMute(mute); },
                   [&panelIni = panelIniFile] { return tvlink::ScheduleWindowTitle(panelIni); }}),
          captureFiles({session, settingsIni, services.files, services.mail, services.windows, panel, capture,
                        services.fileList}) {}

    platform::Windows& windows;
    platform::Timers& timers;
    platform::Clock& clock;
    platform::System& system;
    platform::Processes& processes;
    platform::Files& files;
    platform::Registry& registry;
    platform::ProfileProvider& profiles;
    PanelHost& host;
    PanelParts& parts;
    MixerControl& mixer;
    platform::DialogHost& dialogs;

    PanelSession& s;
    platform::ProfileStore& settings;  // QorSFile.ini
    platform::ProfileStore& panelIni;  // QorPFile.ini
    std::string panelIniPath;          // its path, for whole-file reads
    std::string settingsPath;          // QorSFile.ini's path, for whole-file reads
    // One consistent copy of the settings file for reads of many keys at
    // once (filling a list), taken again by each Refresh().
    platform::ini::SnapshotProfile settingsCopy{settings, [this] { return profiles.ReadWholeText(settingsPath); }};
    platform::ProfileStore& winIni;

    channels::FreqLibrary* library = nullptr;  // bound at start, lives for the run
    int countryCount = 0;                      // KvGetContryInfo, asked once
    platform::WindowId panel = 0;              // the panel window
    platform::WindowId tvPage = 0;             // the TV settings page while it is open
    channels::TvKeypad tvKeypad;               // the TV settings page's keypad, kept between openings

    tvlink::TvLink tv;
    channels::Channels channels;               // switching, number entry, the channel list window
    channels::Scanning scanning;               // auto and fully scans
    tvlink::Capture capture;                   // recording, time-shift, playback, snapshots, Teletext
    capturefiles::CaptureFiles captureFiles;   // the captured files browser
    PowerGuard* power = nullptr;               // the saved power settings
    bool destroyed = false;                    // the WM_DESTROY work has run
    // When the panel first saw PanelSession::AwaitingTv set (clock ms), for
    // giving up an acknowledgement that does not come.
    std::optional<std::uint64_t> awaitingSince;

    // WM_COMMAND to the panel itself: queued, or run at once (nested).
    bool PostToSelf(std::uint16_t id, std::intptr_t lParam = 0) {
        return windows.Post(panel, platform::win::kWmCommand, platform::win::MakeCommandWParam(id), lParam);
    }
    std::intptr_t SendToSelf(std::uint16_t id, std::intptr_t lParam = 0) {
        return windows.Send(panel, platform::win::kWmCommand, platform::win::MakeCommandWParam(id), lParam);
    }
};

}  // namespace core
