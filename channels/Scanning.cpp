#include "channels/Scanning.h"

#include <string>

#include "common/Ids.h"
#include "platform/WinConst.h"

namespace channels {

namespace {

namespace win = platform::win;

constexpr char kFound[] = "FOUND";
constexpr char kNotFound[] = "NOT FOUND";

}  // namespace

// --- The scan state dialog ------------------------------------------------------

void ScanStateDialog::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : texts_.ControlTexts(skin::TextGroup::FullScanState)) {
        if (t.control == skin::kCaption) {
            view.SetCaption(t.text);
        } else {
            view.SetText(t.control, t.text);
        }
    }
    view.Enable(scan_dialog::kStartScan, true);
    view.Enable(scan_dialog::kStopScan, false);
    view.SetText(scan_dialog::kFrequency, "0");
    view.SetText(scan_dialog::kState, kNotFound);
}

bool ScanStateDialog::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) {
    switch (id) {
        case scan_dialog::kStartScan:
            view.Enable(scan_dialog::kStartScan, false);
            view.Enable(scan_dialog::kStopScan, true);
            scanning_ = true;
            tv_.Post(ids::tv::kFullScan, 1);
            return true;
        case scan_dialog::kStopScan:
            Stop(view);
            return true;
        case ids::scan::kFrequencyNow:
            view.SetText(scan_dialog::kFrequency, std::to_string(static_cast<long long>(value) * 10000));
            return true;
        case ids::scan::kFound:
            view.SetText(scan_dialog::kState, value != 0 ? kFound : kNotFound);
            return true;
        default:
            return false;
    }
}

bool ScanStateDialog::OnCancel(platform::DialogView& view) {
    Stop(view);
    return false;  // Stop has closed the dialog already
}

void ScanStateDialog::Stop(platform::DialogView& view) {
    s_.FullScanOpen = 0;
    view.Enable(scan_dialog::kStartScan, true);
    view.Enable(scan_dialog::kStopScan, false);
    scanning_ = false;
    tv_.Post(ids::tv::kFullScan, 0);
    view.Close(scan_dialog::kStopScan);
    // The Fully Scan page reloads its list when the settings sheet is open.
    const std::string& sheetCaption = texts_.Text(skin::TextGroup::SettingsSheet, "ALLSETTINGS");
    if (const platform::WindowId sheet = windows_.Find("", sheetCaption)) {
        windows_.Post(sheet, win::kWmCommand, win::MakeCommandWParam(ids::scan::kReloadFullScanList), 0);
    }
    windows_.Post(panel_, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kRefreshChannelList), 0);
}

// --- The scan command -------------------------------------------------------------

bool Scanning::Confirm(const char* textKey, const char* captionKey) {
    const skin::TextStore& texts = e_.ui.Texts();
    return e_.ui.Confirm(texts.Text(skin::TextGroup::ScanPrompt, textKey),
                         texts.Text(skin::TextGroup::ScanPrompt, captionKey));
}

void Scanning::ReloadTvPage() {
    if (e_.tvPage != 0) {
        e_.windows.Post(e_.tvPage, win::kWmCommand, win::MakeCommandWParam(ids::scan::kReloadTvPageList), 0);
    }
}

void Scanning::ScanCommand() {
    core::PanelSession& s = e_.s;
    if (s.Standby || s.VideoInMode) return;
    const bool fullScanList = e_.settings.ReadText("vemla", "UseFullScan", "", 260) == "TRUE";
    if (fullScanList && !s.FmMode) {
        FullScan();
    } else if (s.FmMode) {
        AutoScan(s.FmScanning, "CHANNELLISTFM", ids::tv::kFmScan, "AUTOSCANFMB", "AUTOSCANFMBC", "AUTOSCANFMBS",
                 "AUTOSCANFMBCS", true);
    } else if (s.AirMode) {
        AutoScan(s.AirScanning, "CHANNELLISTAIR", ids::tv::kAirScan, "AUTOSCANAMB", "AUTOSCANAMBC", "AUTOSCANAMBS",
                 "AUTOSCANAMBCS", false);
    } else {
        AutoScan(s.CableScanning, "CHANNELLIST", ids::tv::kCableScan, "AUTOSCANCMB", "AUTOSCANCMBC", "AUTOSCANCMBS",
                 "AUTOSCANCMBCS", false);
    }
}

void Scanning::FullScan() {
    if (!Confirm("FULLYSCANFMB", "FULLYSCANFMBC")) return;
    // The old list goes before the dialog opens: there is no way back to it.
    e_.settings.DeleteSection("FREQCHLIST");
    e_.settings.DeleteSection("FREQCHLISTNAME");
    e_.s.FullScanOpen = 1;
    ScanStateDialog dialog(e_.s, e_.tv, e_.windows, e_.panel, e_.ui.Texts());
    e_.dialogs.RunModal(dialog, e_.panel);
    // However the dialog ended, no fully scan runs any more.
    e_.s.FullScanOpen = 0;
    e_.settings.WriteText("FREQCHLIST", "SCANDONE", "TRUE");
}

void Scanning::AutoScan(std::int32_t& flag, const char* listSection, std::uint16_t tvCommand, const char* startText,
                        const char* startCaption, const char* stopText, const char* stopCaption, bool fm) {
    core::PanelSession& s = e_.s;
    if (flag) {
        if (!Confirm(stopText, stopCaption)) return;
        flag = 0;
        e_.tv.Post(tvCommand, 0);
        if (!fm) ReloadTvPage();
        // Without a TV window no end notification can come to clear the wait.
        if (!e_.tv.Exists()) s.AwaitingTv = 0;
        return;
    }
    // Only the TV window scans: without it a started scan would never end,
    // and the panel would keep refusing its commands.
    if (!e_.tv.Exists()) return;
    s.AwaitingTv = 1;
    if (!Confirm(startText, startCaption)) {
        if (!fm) ReloadTvPage();
        s.AwaitingTv = 0;
        return;
    }
    flag = 1;
    if (fm) {
        e_.settings.DeleteSection(listSection);
    } else {
        e_.settings.WriteText(listSection, "ALREADYSCAN", "TRUE");
    }
    e_.tv.Post(tvCommand, 1);
}

// The band a running scan walks: air when an air scan runs, or when no
// cable scan does and the panel is on air.
bool Scanning::ScansAir() const { return e_.s.AirScanning || (!e_.s.CableScanning && e_.s.AirMode); }

void Scanning::Progress(int value) {
    const int low = value & 0xFFFF;  // the low word carries the channel or frequency
    if (e_.s.FmMode) {
        e_.display.DrawFmFrequency(low, 4);
    } else if (e_.s.FullScanOpen || e_.channels.InBand(low, ScansAir())) {
        // A channel outside the band the scan walks is no channel of it.
        e_.display.DrawChannelNumber(low);
        e_.s.ChannelNow = low;
    }
}

void Scanning::Ended() {
    core::PanelSession& s = e_.s;
    s.AirScanning = s.CableScanning = s.FmScanning = 0;
    s.AwaitingTv = 0;
    if (!s.FmMode) ReloadTvPage();
    if (s.ChannelListOpen) e_.channels.RefreshList();
}

}  // namespace channels
