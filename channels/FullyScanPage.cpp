/*
 * Edits the fully scan list as a property page. Entry n has its frequency in [FREQCHLIST] key n
 * and its name in [FREQCHLISTNAME] key n, and ALLCH holds the count. rows_ mirrors the list box as
 * "n:frequency=name" strings. Selecting a row tunes the TV window to that entry, and the step
 * buttons move the frequency field within [ZUNTO] MinFreq..MaxFreq. Save, Remove and the scan
 * rewrite the INI sections, and each edit posts a refresh command so the panel's channel list
 * follows. Until something is selected, [vemla] UseFullScan gates the page and kEditing controls
 * stay disabled.
 */
#include "channels/FullyScanPage.h"

#include <algorithm>

#include "channels/Scanning.h"
#include "common/Ids.h"
#include "platform/WinConst.h"

namespace channels {

namespace {

namespace fp = fully_scan_page;
namespace win = platform::win;

constexpr char kList[] = "FREQCHLIST";
constexpr char kNames[] = "FREQCHLISTNAME";
constexpr char kTrue[] = "TRUE";
constexpr char kFalse[] = "FALSE";
// What a name read with this default means: the entry has no name.
constexpr char kNoEntryName[] = "/*/*/**/";
constexpr std::size_t kTextCapacity = 260;
// The current channel of a band that has none stored.
constexpr int kDefaultChannel = 8;

// Controls that only make sense with an entry selected: enabled by Selected, disabled when the
// list is switched, scanned or first shown.
constexpr int kEditing[] = {fp::kNumber,    fp::kName,      fp::kFrequency, fp::kSave,      fp::kRemove,
                            fp::kPlus10k,   fp::kMinus10k,  fp::kPlus50k,   fp::kMinus50k,  fp::kPlus250k,
                            fp::kMinus250k, fp::kPlus1250k, fp::kMinus1250k};

struct StepButton {
    int id;
    long long step;
    bool up;
};
constexpr StepButton kSteps[] = {
    {fp::kPlus10k, 10000, true},     {fp::kMinus10k, 10000, false},     {fp::kPlus50k, 50000, true},
    {fp::kMinus50k, 50000, false},   {fp::kPlus250k, 250000, true},     {fp::kMinus250k, 250000, false},
    {fp::kPlus1250k, 1250000, true}, {fp::kMinus1250k, 1250000, false},
};

std::string Num(long long v) { return std::to_string(v); }

// The leading decimal digits of a text: non-digits end the number, none
// gives 0.  Kept far below the 64-bit limit.
long long LeadingNumber(const std::string& text) {
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Capping at 1e11 keeps n * 10 + 9 far below the int64 limit however long the digit run;
        // "471250000Hz" gives 471250000, "-5" gives 0.
        n = std::min<long long>(n * 10 + (c - '0'), 100000000000LL);
    }
    return n;
}

int Count(platform::ProfileStore& ini) {
    // A missing or negative ALLCH counts as 0 and a huge one as 9999, bounding every loop over the
    // entries.
    return std::clamp(static_cast<std::int32_t>(ini.ReadInt(kList, "ALLCH", 0)), 0, kMaxListEntries);
}

}  // namespace

long long FrequencyStep(long long f, long long step, bool up, long long lo, long long hi) {
    if (up) {
        // Upward from below the range jumps straight to lo; an empty field (0) starts from lo,
        // e.g. lo 45000000 with a 250000 step gives 45250000, capped at hi.
        if (f > 0 && f < lo) return lo;
        const long long base = f > 0 ? f : lo;
        return base + step >= hi ? hi : base + step;
    }
    // Downward from above the range goes to hi, and anything reaching lo stops there; 0 going down
    // yields lo.
    const long long base = f > 0 ? f : lo;
    if (base > hi) return hi;
    return base - step <= lo ? lo : base - step;
}

std::string FullyScanRow(int number, const std::string& frequency, const std::string& name) {
    // E.g. 3, "471250000", "News" gives "3:471250000=News"; with an empty name it ends in "=".
    return Num(number) + ":" + frequency + "=" + name;
}

// --- Opening -------------------------------------------------------------------------

void FullyScanPage::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::FullScanPage)) {
        view.SetText(t.control, t.text);
    }
    ShowRange(view);
    platform::ProfileStore& ini = d_.settings;
    std::string use = ini.ReadText("vemla", "UseFullScan", "", kTextCapacity);
    // A missing UseFullScan is written as FALSE, so the page and later readers find an explicit
    // value.
    if (use.empty()) {
        ini.WriteText("vemla", "UseFullScan", kFalse);
        use = kFalse;
    }
    const bool on = use == kTrue;
    view.Check(fp::kUseList, on);
    view.Enable(fp::kScan, on);
    view.Enable(fp::kList, on);
    EnableEditing(view, false);
    // The rows are only read when the list is in use; otherwise the list box stays empty.
    if (on) Fill(view);
    // With video input active the whole list is locked, whatever UseFullScan says.
    if (d_.s.VideoInMode) {
        view.Enable(fp::kUseList, false);
        view.Enable(fp::kScan, false);
        view.Enable(fp::kList, false);
    } else {
        view.Enable(fp::kUseList, true);
    }
}

// The range is read again at each activation, so it follows whatever is stored in [ZUNTO] at that
// moment.
void FullyScanPage::OnSetActive(platform::DialogView& view, platform::WizardSheet*) { ShowRange(view); }

void FullyScanPage::ShowRange(platform::DialogView& view) {
    view.SetText(fp::kMinFreq, d_.settings.ReadText("ZUNTO", "MinFreq", "", kTextCapacity));
    view.SetText(fp::kMaxFreq, d_.settings.ReadText("ZUNTO", "MaxFreq", "", kTextCapacity));
}

void FullyScanPage::EnableEditing(platform::DialogView& view, bool on) {
    for (int id : kEditing) view.Enable(id, on);
}

void FullyScanPage::Fill(platform::DialogView& view) {
    platform::ProfileStore* source = &d_.settings;
    // The snapshot is refreshed before reading so it matches the file at this moment; without one
    // each key is read from the settings file.
    if (d_.settingsCopy != nullptr) {
        d_.settingsCopy->Refresh();
        source = d_.settingsCopy;
    }
    const int count = Count(*source);
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const std::string key = Num(n);
        rows_.push_back(FullyScanRow(n, source->ReadText(kList, key, "", kTextCapacity),
                                     source->ReadText(kNames, key, "", kTextCapacity)));
    }
    ShowRows(view);
}

void FullyScanPage::ShowRows(platform::DialogView& view) {
    view.ListFill(fp::kList, rows_);
}

void FullyScanPage::SelectFirst(platform::DialogView& view) {
    view.ListSelect(fp::kList, 0);
    // Tuned as a selection by the user would, once this command is done.
    d_.windows.Post(view.Window(), win::kWmCommand,
                    win::MakeCommandWParam(fp::kList, platform::command::kSelectionChange), 0);
}

void FullyScanPage::RefreshPanelList() {
    d_.windows.Post(d_.panel, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kRefreshChannelList), 0);
}

// --- Commands ------------------------------------------------------------------------------

bool FullyScanPage::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t) {
    // Reload is handled before the gate, so it also works while a scan is running or without the
    // TV window.
    if (id == ids::scan::kReloadFullScanList) {
        Reload(view);
        return true;
    }
    // While a scan runs or the TV window is gone, editing commands are not handled (false), but
    // the use box is still answered.
    const bool ignored = d_.s.Scanning() || !d_.tv.Exists();
    if (id == fp::kUseList) {
        if (code != platform::command::kClicked) return true;
        // Reading the stored value back undoes the click on the box.
        if (ignored) {
            // The box keeps showing what is stored.
            view.Check(fp::kUseList, d_.settings.ReadText("vemla", "UseFullScan", "", kTextCapacity) == kTrue);
            return true;
        }
        UseList(view);
        return true;
    }
    if (ignored) return false;
    for (const StepButton& b : kSteps) {
        if (id == b.id) {
            if (code == platform::command::kClicked) StepFrequency(view, b.step, b.up);
            return true;
        }
    }
    switch (id) {
        case fp::kList:
            if (code == platform::command::kSelectionChange) Selected(view);
            return true;
        case fp::kScan:
            if (code == platform::command::kClicked) RunScan(view);
            return true;
        case fp::kSave:
            if (code == platform::command::kClicked) Save(view);
            return true;
        case fp::kRemove:
            if (code == platform::command::kClicked) Remove(view);
            return true;
        default:
            return false;
    }
}

void FullyScanPage::UseList(platform::DialogView& view) {
    platform::ProfileStore& ini = d_.settings;
    if (!view.IsChecked(fp::kUseList)) {
        ini.WriteText("vemla", "UseFullScan", kFalse);
        view.Enable(fp::kScan, false);
        view.Enable(fp::kList, false);
        EnableEditing(view, false);
        // Back to the band's current channel.
        const bool air = d_.s.AirMode == 1;
        const int channel =
            static_cast<std::int32_t>(ini.ReadInt("TVTuner", air ? "TVChannelAir" : "TVChannelCable", kDefaultChannel));
        d_.s.ChannelNow = channel;
        d_.display.DrawChannelNumber(channel);
        if (d_.showSource) d_.showSource(air ? core::Source::Air : core::Source::Cable);
        d_.tv.Post(ids::tv::kTuneChannel, channel);
        RefreshPanelList();
        return;
    }
    ini.WriteText("vemla", "UseFullScan", kTrue);
    view.Enable(fp::kScan, true);
    view.Enable(fp::kList, true);
    EnableEditing(view, false);
    view.ListReset(fp::kList);
    rows_.clear();
    // Turning the list on with no entries runs the modal scan straight away; with entries, the
    // first one is selected and tuned.
    if (Count(ini) < 1) {
        // Nothing to use yet: the scan starts at once, without asking.
        RunScan(view);
    } else {
        Fill(view);
        SelectFirst(view);
    }
    RefreshPanelList();
}

void FullyScanPage::Selected(platform::DialogView& view) {
    const int row = view.ListSelection(fp::kList);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    EnableEditing(view, true);
    const std::string& text = rows_[static_cast<std::size_t>(row)];
    // The entry number comes from the row text; the frequency and name are then read from the INI,
    // not from the row.
    const std::string key = text.substr(0, text.find(':'));
    const int n = static_cast<int>(LeadingNumber(key));
    view.SetText(fp::kNumber, key);
    const std::string frequency = d_.settings.ReadText(kList, key, "", kTextCapacity);
    view.SetText(fp::kFrequency, frequency);
    const std::string name = d_.settings.ReadText(kNames, key, kNoEntryName, kTextCapacity);
    // The sentinel default tells a missing name from an empty one; both show as an empty field.
    view.SetText(fp::kName, name == kNoEntryName ? std::string() : name);
    // The TV window gets the frequency in 10 kHz units, e.g. 471250000 Hz is sent as 47125,
    // followed by the list index.
    d_.tv.Post(ids::tv::kTuneFrequency, static_cast<std::intptr_t>(LeadingNumber(frequency) / 10000));
    d_.tv.Post(ids::tv::kTuneListIndex, n);
    d_.s.ChannelNow = n;
    d_.display.DrawChannelNumber(n);
    d_.settings.WriteText(kList, "CHANNELNOW", key);
}

void FullyScanPage::RunScan(platform::DialogView& view) {
    view.Enable(fp::kScan, false);
    EnableEditing(view, false);
    // Both sections are deleted before the scan, so it starts from an empty list; SCANDONE is
    // written once the modal dialog returns.
    d_.settings.DeleteSection(kList);
    d_.settings.DeleteSection(kNames);
    ScanStateDialog dialog(d_.s, d_.tv, d_.windows, d_.panel, d_.texts);
    d_.dialogs.RunModal(dialog, view.Window());
    d_.settings.WriteText(kList, "SCANDONE", kTrue);
}

void FullyScanPage::StepFrequency(platform::DialogView& view, long long step, bool up) {
    // An empty or non-numeric field counts as 0 and so steps from the range's lower bound.
    const long long f = LeadingNumber(view.GetText(fp::kFrequency));
    const long long lo = LeadingNumber(d_.settings.ReadText("ZUNTO", "MinFreq", "", kTextCapacity));
    const long long hi = LeadingNumber(d_.settings.ReadText("ZUNTO", "MaxFreq", "", kTextCapacity));
    const long long result = FrequencyStep(f, step, up, lo, hi);
    view.SetText(fp::kFrequency, Num(result));
    d_.tv.Post(ids::tv::kTuneFrequency, static_cast<std::intptr_t>(result / 10000));
}

void FullyScanPage::Save(platform::DialogView& view) {
    platform::ProfileStore& ini = d_.settings;
    long long n = LeadingNumber(view.GetText(fp::kNumber));
    // Numbers past the current count append as count + 1, whatever was typed: with 5 entries,
    // typing 9 saves entry 6 and sets ALLCH to 6.
    if (n < 1 || n > kFullyScanHighestEntry) return;
    const int count = Count(ini);
    const bool append = n > count;
    if (append) {
        n = count + 1;
        ini.WriteText(kList, "ALLCH", Num(n));
    }
    const std::string key = Num(n);
    const std::string frequency = view.GetText(fp::kFrequency);
    const std::string name = view.GetText(fp::kName);
    ini.WriteText(kList, key, frequency);
    ini.WriteText(kNames, key, name);
    view.SetText(fp::kNumber, key);

    const std::string row = FullyScanRow(static_cast<int>(n), frequency, name);
    if (append) {
        // After an append the fields are cleared and the selection removed, ready for the next new
        // entry.
        view.SetText(fp::kNumber, "");
        view.SetText(fp::kName, "");
        view.SetText(fp::kFrequency, "");
        view.ListSelect(fp::kList, -1);
        rows_.push_back(row);
        view.ListAdd(fp::kList, row);
    } else if (static_cast<std::size_t>(n) <= rows_.size()) {
        // The row of the entry saved, wherever the selection is.
        const int selected = view.ListSelection(fp::kList);
        rows_[static_cast<std::size_t>(n - 1)] = row;
        ShowRows(view);
        view.ListSelect(fp::kList, selected);
    }
    RefreshPanelList();
}

void FullyScanPage::Remove(platform::DialogView& view) {
    platform::ProfileStore& ini = d_.settings;
    const int row = view.ListSelection(fp::kList);
    if (rows_.empty() || row < 0 || row >= static_cast<int>(rows_.size())) return;
    const std::string& text = rows_[static_cast<std::size_t>(row)];
    const long long n = LeadingNumber(text.substr(0, text.find(':')));
    const int count = Count(ini);
    // Only rows numbered within ALLCH are removed; a row left over from a changed file is ignored.
    if (n < 1 || n > kFullyScanHighestEntry || n > count) return;

    ini.DeleteKey(kList, Num(n));
    ini.DeleteKey(kNames, Num(n));
    // The later entries move up by one.
    for (long long i = n + 1; i <= count; ++i) {
        ini.WriteText(kList, Num(i - 1), ini.ReadText(kList, Num(i), "", kTextCapacity));
        ini.WriteText(kNames, Num(i - 1), ini.ReadText(kNames, Num(i), "", kTextCapacity));
    }
    ini.DeleteKey(kList, Num(count));
    ini.DeleteKey(kNames, Num(count));
    ini.WriteText(kList, "ALLCH", Num(count - 1));

    Fill(view);
    view.SetText(fp::kNumber, "");
    view.SetText(fp::kName, "");
    view.SetText(fp::kFrequency, "");
    RefreshPanelList();
}

void FullyScanPage::Reload(platform::DialogView& view) {
    view.Enable(fp::kScan, true);
    view.Enable(fp::kList, true);
    view.ListReset(fp::kList);
    rows_.clear();
    // With nothing stored the list stays empty and UseFullScan goes back to FALSE; the scan button
    // and list stay enabled.
    if (Count(d_.settings) < 1) {
        // Nothing found: channel up and down go back to the band's list.
        d_.settings.WriteText("vemla", "UseFullScan", kFalse);
        return;
    }
    Fill(view);
    SelectFirst(view);
}

}  // namespace channels
