// Channel scanning as the panel runs it: the scan command with its
// confirmations (auto scan of the selected band, or the fully scan through
// the scan state dialog), the scan flags, the progress and end
// notifications, and the scan state dialog.  The TV window program does the
// scanning itself; the panel starts and stops it and shows how it goes.
#pragma once

#include <cstdint>
#include <string>

#include "channels/Channels.h"
#include "common/PanelSession.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Windows.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace channels {

// What scanning asks of the program: the UI texts of the current skin and
// the user's OK or Cancel in a message box kept on top.
class ScanUi {
public:
    virtual ~ScanUi() = default;
    virtual const skin::TextStore& Texts() = 0;
    // OK and Cancel, topmost, owned by the panel; true on OK.
    virtual bool Confirm(const std::string& text, const std::string& caption) = 0;
};

// Control ids of the scan state dialog (resource 1325).
namespace scan_dialog {
inline constexpr int kTemplate = 1325;
inline constexpr int kNote = 1190;
inline constexpr int kFrequencyLabel = 1191;
inline constexpr int kStateLabel = 1192;
inline constexpr int kStartScan = 1;   // IDOK
inline constexpr int kStopScan = 2;    // IDCANCEL
inline constexpr int kFrequency = 1157;
inline constexpr int kState = 1166;
}  // namespace scan_dialog

// The scan state dialog: Start Scan asks the TV window for a fully scan,
// 47000 and 47001 from the TV window show the frequency being tested and
// whether a signal is there, Stop Scan (the only way out) stops the scan,
// closes the dialog and tells the Fully Scan page and the panel to reload
// their lists.
class ScanStateDialog final : public platform::DialogLogic {
public:
    ScanStateDialog(core::PanelSession& s, tvlink::TvLink& tv, platform::Windows& windows,
                    platform::WindowId panel, const skin::TextStore& texts)
        : s_(s), tv_(tv), windows_(windows), panel_(panel), texts_(texts) {}

    int TemplateId() const override { return scan_dialog::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    // Escape and the close box act as Stop Scan.
    bool OnCancel(platform::DialogView& view) override;

    bool Scanning() const { return scanning_; }

private:
    void Stop(platform::DialogView& view);

    core::PanelSession& s_;
    tvlink::TvLink& tv_;
    platform::Windows& windows_;
    platform::WindowId panel_;
    const skin::TextStore& texts_;
    bool scanning_ = false;
};

struct ScanEnv {
    core::PanelSession& s;
    platform::ProfileStore& settings;   // QorSFile.ini
    tvlink::TvLink& tv;
    platform::Windows& windows;
    const platform::WindowId& panel;
    // The TV settings page while it is open (0: not open); the settings
    // sheet keeps it.
    const platform::WindowId& tvPage;
    ScanUi& ui;
    ChannelDisplay& display;
    platform::DialogHost& dialogs;
    Channels& channels;
};

class Scanning {
public:
    explicit Scanning(const ScanEnv& env) : e_(env) {}

    // 40044: start or stop an auto scan of the selected band, or run a
    // fully scan when the fully scan list is in use.
    void ScanCommand();
    // 40110: the channel (FM: frequency) being scanned now.
    void Progress(int value);
    // 40111: an auto scan ended.
    void Ended();

private:
    void FullScan();
    void AutoScan(std::int32_t& flag, const char* listSection, std::uint16_t tvCommand, const char* startText,
                  const char* startCaption, const char* stopText, const char* stopCaption, bool fm);
    bool Confirm(const char* textKey, const char* captionKey);
    bool ScansAir() const;
    void ReloadTvPage();

    ScanEnv e_;
};

}  // namespace channels
