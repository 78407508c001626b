/*
 * Runs the Misc settings page over the profile, windows, folder chooser and TV link. OnInit fills
 * the snapshot, dwell-time and grid lists, shows the stored choices, writes a default for each
 * empty key it reads and applies always-on-top straight away. OnCommand first filters controls by
 * notification code, then, unless a scan is running or no TV window exists, writes each change to
 * the profile at once. The analogue standard is enabled and applied only while the stored input
 * source is AV-in or S-Video; choosing it resends that source's command to the panel.
 */
#include "settings/MiscPage.h"

#include <cstdlib>

#include "common/Ids.h"
#include "common/Sources.h"
#include "platform/DialogControls.h"
#include "platform/WinConst.h"

namespace settings {

namespace {

namespace mp = misc_page;

// Section of every key read through Read and of most writes on this page.
constexpr char kSection[] = "vemla";
constexpr int kSnapshotRows = 10;
constexpr int kPreviewTimeRows = 9;
// Used as ReadText's default, so a [SURFING] value stored as exactly "FALSE" also counts as never
// chosen.
constexpr char kNotSet[] = "FALSE";   // [SURFING] values never chosen

bool VideoInput(int source) {
    return source == static_cast<int>(core::Source::AvIn) || source == static_cast<int>(core::Source::SVideo);
}

}  // namespace

// Examples: "D:\\" gives "D:\\TimeShift.mpg" and "D:\\Video" gives "D:\\Video\\TimeShift.mpg"; an
// empty folder gives "\\TimeShift.mpg".
std::string TimeShiftFileIn(const std::string& folder) {
    if (!folder.empty() && folder.back() == '\\') return folder + kTimeShiftFileName;
    return folder + "\\" + kTimeShiftFileName;
}

// An absent key reads as the empty string, which the callers treat as unset.
std::string MiscPage::Read(const char* key) { return d_.settings.ReadText(kSection, key, "", kPathCapacity); }

// A panel id of 0 is skipped, and the TV window only when Find returns one; both follow the same
// stored choice.
void MiscPage::ApplyAlwaysOnTop() {
    const bool top = Read("AlwaysOnTop") == "TRUE";
    if (d_.panel != 0) d_.windows.SetTopmost(d_.panel, top);
    if (const platform::WindowId tv = d_.tv.Find()) d_.windows.SetTopmost(tv, top);
}

void MiscPage::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::MiscPage)) view.SetText(t.control, t.text);
    platform::ComboBox snapshots(view, mp::kSnapshotCount);
    // Row n-1 holds n; the snapshot count's read and write rely on that offset.
    for (int n = 1; n <= kSnapshotRows; ++n) snapshots.Add(std::to_string(n));
    platform::ComboBox time(view, mp::kPreviewTime);
    for (int n = 1; n <= kPreviewTimeRows; ++n) time.Add(std::to_string(n));
    platform::ComboBox grid(view, mp::kPreviewGrid);
    // Rows read "2 x 2" to "5 x 5"; [SURFING] WIN stores the row's text itself.
    for (int n = 2; n <= 5; ++n) grid.Add(std::to_string(n) + " x " + std::to_string(n));

    const std::string dwell = d_.settings.ReadText("SURFING", "TIME", kNotSet, kPathCapacity);
    if (dwell != kNotSet) time.Select(RowWithText(time, dwell));
    const std::string channels = d_.settings.ReadText("SURFING", "WIN", kNotSet, kPathCapacity);
    if (channels != kNotSet) grid.Select(RowWithText(grid, channels));

    const std::string keep = Read("DeleteTempFile");
    // An absent key counts as checked, like "TRUE".
    platform::CheckBox(view, mp::kDeleteTempFile).SetChecked(keep.empty() || keep == "TRUE");

    // A number outside 1..10 selects no row.
    const std::string count = Read("SnapShotNumber");
    // Example: "3" selects row 2; empty gives 1, row 0; "0", "11" or non-digits (strtol gives 0)
    // select no row.
    const long number = count.empty() ? 1 : std::strtol(count.c_str(), nullptr, 10);
    snapshots.Select(number >= 1 && number <= kSnapshotRows ? static_cast<int>(number) - 1 : -1);

    std::string file = Read("TimeShiftFileRoot");
    // An empty path is replaced by the default and written back, so later reads find it.
    if (file.empty()) {
        file = kDefaultTimeShiftFile;
        d_.settings.WriteText(kSection, "TimeShiftFileRoot", file);
    }
    platform::TextField(view, mp::kFile).SetText(file);

    std::string top = Read("AlwaysOnTop");
    if (top.empty()) {
        top = "FALSE";
        d_.settings.WriteText(kSection, "AlwaysOnTop", top);
    }
    platform::CheckBox(view, mp::kAlwaysOnTop).SetChecked(top == "TRUE");
    ApplyAlwaysOnTop();

    if (Read("TimeShiftSize").empty()) {
        // A missing VideoStandard reads 0, which selects 320x240; values above 3 select 352x288.
        const bool lines480 = d_.settings.ReadInt("VideoStandard", "VideoStandard", 0) <= 3;
        d_.settings.WriteText(kSection, "TimeShiftSize", lines480 ? "320x240" : "352x288");
    }
    if (Read("TimeShiftBitRate").empty()) d_.settings.WriteText(kSection, "TimeShiftBitRate", "1250000");

    std::string standard = Read("AnalogStandard");
    if (standard.empty()) {
        standard = "NTSC";
        d_.settings.WriteText(kSection, "AnalogStandard", standard);
    }
    // Any stored text other than "NTSC" checks PAL.
    platform::RadioButton(view, standard == "NTSC" ? mp::kNtsc : mp::kPal).SetChecked(true);

    // A missing InputSource counts as Cable, which disables the standard controls.
    const bool videoInput = VideoInput(static_cast<int>(d_.settings.ReadInt("ZuntoCrossbar", "InputSource", static_cast<int>(core::Source::Cable))));
    for (const int id : {mp::kNtsc, mp::kPal, mp::kStandardGroup, mp::kStandardLabel}) view.Enable(id, videoInput);
}

// The time-shift file goes into the chosen folder when its path fits the
// suite's path buffers; a longer one is refused.
void MiscPage::Browse(platform::DialogView& view) {
    const std::optional<std::string> folder = d_.folders.ChooseFolder(view.Window(), kFolderBrowserTitle);
    if (!folder) return;
    const std::string file = TimeShiftFileIn(*folder);
    // Nothing is written or shown when the path exceeds kLongestPath; the user only sees the
    // message.
    if (file.size() > kLongestPath) {
        d_.host.ShowMessage(kPathTooLongText);
        return;
    }
    d_.settings.WriteText(kSection, "TimeShiftFileRoot", file);
    platform::TextField(view, mp::kFile).SetText(file);
}

// The TV window takes up a new analogue standard when the video input is
// selected again.
void MiscPage::ChooseStandard(int id) {
    const int source = static_cast<int>(d_.settings.ReadInt("ZuntoCrossbar", "InputSource", static_cast<int>(core::Source::Cable)));
    if (!VideoInput(source)) return;
    d_.settings.WriteText(kSection, "AnalogStandard", id == misc_page::kNtsc ? "NTSC" : "PAL");
    // Send waits until the panel has handled the source command, so the standard is written before
    // the source is selected again.
    d_.windows.Send(d_.panel, platform::win::kWmCommand,
                    platform::win::MakeCommandWParam(source == static_cast<int>(core::Source::AvIn) ? ids::cmd::kSourceAvIn : ids::cmd::kSourceSVideo), 0);
}

// Notifications not listed here return false so the dialog host can handle them.
bool MiscPage::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t) {
    switch (id) {
    case mp::kPreviewTime:
    case mp::kPreviewGrid:
        if (code != platform::command::kSelectionChange) return false;
        break;
    case mp::kFile:
        if (code != platform::command::kEditUpdate) return false;
        break;
    case mp::kSnapshotCount: break;   // any notification of the list
    case mp::kBrowse:
    case mp::kDeleteTempFile:
    case mp::kAlwaysOnTop:
    case mp::kNtsc:
    case mp::kPal:
        if (code != platform::command::kClicked) return false;
        break;
    default: return false;
    }
    // During a scan or with no TV window the notification is taken as handled but nothing is
    // written.
    if (d_.s.Scanning() || !d_.tv.Exists()) return true;
    switch (id) {
    case mp::kPreviewTime:
    case mp::kPreviewGrid: {
        platform::ComboBox list(view, id);
        const int row = list.Selection();
        // With no row selected nothing is stored.
        if (row >= 0) d_.settings.WriteText("SURFING", id == mp::kPreviewTime ? "TIME" : "WIN", list.ItemText(row));
        break;
    }
    case mp::kBrowse: Browse(view); break;
    // Each edit update stores the whole field, so every keystroke writes the path.
    case mp::kFile: d_.settings.WriteText(kSection, "TimeShiftFileRoot", platform::TextField(view, mp::kFile).Text()); break;
    case mp::kDeleteTempFile:
        d_.settings.WriteText(kSection, "DeleteTempFile",
                              platform::CheckBox(view, mp::kDeleteTempFile).IsChecked() ? "TRUE" : "FALSE");
        break;
    case mp::kSnapshotCount: {
        // Only a chosen row is a number of snapshots.
        const int row = platform::ComboBox(view, mp::kSnapshotCount).Selection();
        if (row >= 0) d_.settings.WriteText(kSection, "SnapShotNumber", std::to_string(row + 1));
        break;
    }
    case mp::kAlwaysOnTop:
        d_.settings.WriteText(kSection, "AlwaysOnTop",
                              platform::CheckBox(view, mp::kAlwaysOnTop).IsChecked() ? "TRUE" : "FALSE");
        ApplyAlwaysOnTop();
        break;
    case mp::kNtsc:
    case mp::kPal: ChooseStandard(id); break;
    default: break;
    }
    return true;
}

}  // namespace settings
