/*
 * The TV settings page of the settings sheet keeps the band, current channel, channel list,
 * channel names, fine tuning and country in the settings INI, and tells the TV window to tune.
 * OnInit registers the page window in the shared tvPage so scanning can post a list reload here,
 * then fills the page; the destructor clears it and tells the panel. OnCommand ignores everything
 * without a TV window, and while a scan runs or video-in is on it handles only Auto Scan and the
 * reload. rows_ mirrors the channel list box, rebuilt by FillChannels. A country change rewrites
 * both bands' ranges and lists in Rebuild, then sends the TV window a begin, change and end
 * command.
 */
#include "channels/TvPage.h"

#include <algorithm>

#include "channels/ChannelNameDialog.h"
#include "channels/Country.h"
#include "common/Ids.h"
#include "platform/WinConst.h"

namespace channels {

namespace {

namespace tp = tv_page;
namespace win = platform::win;

constexpr char kTuner[] = "TVTuner";
constexpr char kCountry[] = "ZUNTO";
// A list section holds one key per channel number; only a value of exactly "TRUE" puts the channel
// in the list. ALREADYSCAN shares the section, but only numeric keys are read as channels.
constexpr char kAirList[] = "CHANNELLISTAIR";
constexpr char kCableList[] = "CHANNELLIST";
constexpr char kAirNames[] = "Air channel Name";
constexpr char kCableNames[] = "Cable channel Name";
constexpr char kAirFreq[] = "CHANNELAIRFREQ";
constexpr char kCableFreq[] = "CHANNELCABLEFREQ";
constexpr char kTrue[] = "TRUE";
constexpr char kFalse[] = "FALSE";
// The current channel of both bands after a country change.
constexpr int kSeedChannel = 8;
// The capacity passed to each ReadText of a settings value.
constexpr std::size_t kTextCapacity = 260;
// The channel number of the Input button is the first three characters of
// the "Channel now" field.
constexpr std::size_t kChannelDigits = 3;

// Every control the enabling rule switches, besides the keypad's digits.
constexpr int kRuled[] = {tp::kAutoDetect, tp::kSelectCountry, tp::kList,     tp::kAir,      tp::kCable,
                          tp::kName,       tp::kAutoScan,      tp::kEnter,    tp::kUp,       tp::kDown,
                          tp::kDelete,     tp::kAdd,           tp::kFineSave, tp::kFineDefault, tp::kFineSlider,
                          tp::kInputName};
// Digits 2 to 9 are taken to be eight consecutive ids from kDigit2; DigitOf relies on the same
// layout.
constexpr int kDigitButtons[] = {tp::kDigit1,     tp::kDigit2,     tp::kDigit2 + 1, tp::kDigit2 + 2, tp::kDigit2 + 3,
                                 tp::kDigit2 + 4, tp::kDigit2 + 5, tp::kDigit2 + 6, tp::kDigit2 + 7, tp::kDigit0};

// Narrows the store's integer to 32 bits.
int ReadInt(platform::ProfileStore& ini, std::string_view section, std::string_view key, int def) {
    return static_cast<std::int32_t>(ini.ReadInt(section, key, def));
}

std::string Num(int v) { return std::to_string(v); }

// The leading decimal digits of a text (0 when there are none), kept
// within int.
int LeadingNumber(const std::string& text) {
    // The cap of 1000000000 keeps n * 10 + 9 inside long long and the result inside int. For
    // example, "123abc" gives 123 and "x1" gives 0.
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = std::min<long long>(n * 10 + (c - '0'), 1000000000LL);
    }
    return static_cast<int>(n);
}

// The digit of a keypad button, or -1.
int DigitOf(int id) {
    // For example, id kDigit2 + 3 gives 3 + 2 = 5.
    if (id == tp::kDigit1) return 1;
    if (id >= tp::kDigit2 && id <= tp::kDigit2 + 7) return id - tp::kDigit2 + 2;
    if (id == tp::kDigit0) return 0;
    return -1;
}

struct BandKeys {
    const char* list;
    const char* names;
    const char* currentKey;
    int low, high;
};

// The band's range comes from Minair/Maxair (air) or Min/Max (cable) under ZUNTO, each clamped to
// 0..kHighestChannelNumber. Missing keys give the range 0..0.
BandKeys BandOf(platform::ProfileStore& ini, bool air) {
    BandKeys b = air ? BandKeys{kAirList, kAirNames, "TVChannelAir", 0, 0}
                     : BandKeys{kCableList, kCableNames, "TVChannelCable", 0, 0};
    b.low = std::clamp(ReadInt(ini, kCountry, air ? "Minair" : "Min", 0), 0, kHighestChannelNumber);
    b.high = std::clamp(ReadInt(ini, kCountry, air ? "Maxair" : "Max", 0), 0, kHighestChannelNumber);
    return b;
}

}  // namespace

// state counts the digits typed, and 0 means none. A third digit is taken only while the number
// stays at most kKeypadHighest. From state 3, any further digit is ignored until Enter resets
// state. Keys 1, 2, 5 give 125 in state 3 when kKeypadHighest allows it.
TvKeypad KeypadDigit(TvKeypad k, int digit) {
    if (digit < 0 || digit > 9) return k;
    switch (k.state) {
        case 0:
            return {digit, 1};
        case 1:
            return {k.number * 10 + digit, 2};
        case 2:
            if (k.number * 10 + digit > kKeypadHighest) return k;
            return {k.number * 10 + digit, 3};
        default:
            return k;
    }
}

// "down" moves to channel + 1 and wraps from high, or from any channel outside the range, to low.
// Otherwise the channel moves to channel - 1 and wraps from low, or from outside the range, to
// high. With low 2 and high 69: down from 69 gives 2, up from 2 gives 69, down from 10 gives 11.
// An inverted range leaves the channel as it is.
int TvPageStep(int channel, bool down, int low, int high) {
    if (high < low) return channel;
    if (down) return channel < low || channel >= high ? low : channel + 1;
    return channel <= low || channel > high ? high : channel - 1;
}

// Only a page whose OnInit ran clears the shared handle, which stops scanning from posting reloads
// to a closed page.
TvPage::~TvPage() {
    if (!noted_) return;
    d_.tvPage = 0;
    d_.windows.Post(d_.panel, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kTvPageClosed), 0);
}

// --- Opening ------------------------------------------------------------------------

void TvPage::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::TvPage)) {
        view.SetText(t.control, t.text);
    }
    // Scanning posts kReloadTvPageList to this handle when a band scan stops or ends.
    d_.tvPage = view.Window();
    noted_ = true;
    // Without a TV window the page keeps only its texts: nothing is filled or enabled, and
    // OnCommand and OnScroll refuse input.
    if (!d_.tv.Exists()) return;  // the page stays inert

    view.SliderSetRange(tp::kFineSlider, 0, 1000);
    FillCountries(view);

    platform::ProfileStore& ini = d_.settings;
    view.SetText(tp::kChannelNow, Num(d_.s.ChannelNow));
    view.Check(tp::kAir, Air());
    view.Check(tp::kCable, !Air());
    ShowName(view, d_.s.ChannelNow);
    ShowRange(view);
    ShowFineTuning(view);

    const std::string code = ini.ReadText(kCountry, "CountryCode", "", kTextCapacity);
    view.SetText(tp::kCountryCode, code);
    // A missing or zero DEFAULTCOUNTRY is seeded from CountryCode and read back. On the first open
    // the two then match, so auto detect comes up checked.
    int defaultCountry = ReadInt(ini, kCountry, "DEFAULTCOUNTRY", 0);
    if (defaultCountry == 0) {
        ini.WriteText(kCountry, "DEFAULTCOUNTRY", code);
        defaultCountry = ReadInt(ini, kCountry, "DEFAULTCOUNTRY", 0);
    }
    // Auto detect is shown as on when the remembered default country equals the current code; for
    // example, both 49 checks Auto Detect and disables the country list.
    const bool autoDetect = defaultCountry == ReadInt(ini, kCountry, "CountryCode", 0);
    view.Check(tp::kAutoDetect, autoDetect);
    view.Check(tp::kSelectCountry, !autoDetect);
    if (autoDetect) {
        view.Enable(tp::kCountryList, false);
    } else {
        // The entry whose whole text is the name chosen last.
        const std::string name = ini.ReadText(kCountry, "DEFAULTNAME", "", kCountryNameCapacity);
        // Looks for an exact text match among the country entries. An empty name or no match
        // passes -1 to ListSelect.
        int found = -1;
        for (int i = 0; found < 0 && !name.empty() && i < countries_; ++i) {
            if (view.ListItemText(tp::kCountryList, i) == name) found = i;
        }
        view.ListSelect(tp::kCountryList, found);
        view.Enable(tp::kCountryList, true);
    }

    // ApplyEnabling runs last so the enabling rule overrides what filling did.
    FillChannels(view);
    SelectRow(view, d_.s.ChannelNow);
    ApplyEnabling(view);
}

void TvPage::FillCountries(platform::DialogView& view) {
    // A snapshot refreshed once here serves every key read of this fill.
    platform::ProfileStore* source = &d_.panelIni;
    if (d_.panelIniCopy != nullptr) {
        d_.panelIniCopy->Refresh();
        source = d_.panelIniCopy;
    }
    // One entry for every country of the library: entry k-1 is key k and
    // stands for position k-1 of its table.
    const int count = d_.countryCount > 0 ? d_.countryCount : kCountryNameCount;
    // For example, skin 2 reads the names from section "2PANEL_BTN", keys 1..count.
    const std::string section = Num(d_.s.SkinNumber) + "PANEL_BTN";
    countries_ = count;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    // A missing key gives an empty entry; SelectCountry refuses such entries.
    for (int k = 1; k <= count; ++k) names.push_back(source->ReadText(section, Num(k), "", kCountryNameCapacity));
    view.ListFill(tp::kCountryList, names);
}

void TvPage::FillChannels(platform::DialogView& view) {
    platform::ProfileStore* source = &d_.settings;
    if (d_.settingsCopy != nullptr) {
        d_.settingsCopy->Refresh();
        source = d_.settingsCopy;
    }
    // rows_ holds, in ascending order, the numbers low..high marked TRUE, so list row i is channel
    // rows_[i].
    const BandKeys b = BandOf(*source, Air());
    rows_.clear();
    for (int n = b.low; n <= b.high; ++n) {
        if (source->ReadText(b.list, Num(n), "", kTextCapacity) == kTrue) rows_.push_back(n);
    }
    ShowRows(view);
}

void TvPage::ShowRows(platform::DialogView& view) {
    std::vector<std::string> texts;
    texts.reserve(rows_.size());
    for (int n : rows_) texts.push_back(Num(n));
    view.ListFill(tp::kList, texts);
}

void TvPage::SelectRow(platform::DialogView& view, int channel) {
    const auto it = std::find(rows_.begin(), rows_.end(), channel);
    // A channel not in the list passes -1 to ListSelect.
    view.ListSelect(tp::kList, it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin()));
}

void TvPage::ShowRange(platform::DialogView& view) {
    const BandKeys b = BandOf(d_.settings, Air());
    view.SetText(tp::kMin, Num(b.low));
    view.SetText(tp::kMax, Num(b.high));
}

void TvPage::ShowName(platform::DialogView& view, int channel) {
    view.SetText(tp::kName, d_.settings.ReadText(Air() ? kAirNames : kCableNames, Num(channel), "", kTextCapacity));
}

void TvPage::ShowFineTuning(platform::DialogView& view) {
    const FineTuningDisplay f = d_.channels.ShowFineTuning();
    view.SliderSetPos(tp::kFineSlider, f.sliderPosition);
    view.SetText(tp::kFineOffset, f.offsetText);
}

void TvPage::ApplyEnabling(platform::DialogView& view) {
    // Every ruled control is disabled in video-in mode or while UseFullScan under "vemla" is TRUE.
    const bool enable =
        !d_.s.VideoInMode && d_.settings.ReadText("vemla", "UseFullScan", "", kTextCapacity) != kTrue;
    // The country list is only ever disabled here. Whether it is enabled depends on the Auto
    // Detect / Select Country choice, not on this rule.
    if (!enable) view.Enable(tp::kCountryList, false);
    for (int id : kRuled) view.Enable(id, enable);
    for (int id : kDigitButtons) view.Enable(id, enable);
}

// Re-applies the rule on each notification and reports it as not handled.
bool TvPage::OnNotify(platform::DialogView& view, int, int, int, int) {
    if (d_.tv.Exists()) ApplyEnabling(view);
    return false;
}

// UseFullScan may have been switched on another page of the sheet since this page was last shown.
void TvPage::OnSetActive(platform::DialogView& view, platform::WizardSheet*) {
    if (d_.tv.Exists()) ApplyEnabling(view);
}

// --- Commands --------------------------------------------------------------------------

bool TvPage::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t) {
    if (!d_.tv.Exists()) return false;
    // Auto Scan also stops a scan that runs.
    if (id == tp::kAutoScan) {
        if (code == platform::command::kClicked) AutoScan(view);
        return true;
    }
    if (id == ids::scan::kReloadTvPageList) {
        FillChannels(view);
        return true;
    }
    // Every other command is refused while any scan runs or video-in is on.
    if (d_.s.Scanning() || d_.s.VideoInMode) return false;

    if (const int digit = DigitOf(id); digit >= 0) {
        if (code == platform::command::kClicked) Digit(view, digit);
        return true;
    }
    switch (id) {
        case tp::kAir:
        case tp::kCable:
            if (code == platform::command::kClicked) Band(view, id == tp::kAir);
            return true;
        case tp::kEnter:
            if (code == platform::command::kClicked) Enter(view);
            return true;
        case tp::kUp:
        case tp::kDown:
            if (code == platform::command::kClicked) Step(view, id == tp::kDown);
            return true;
        case tp::kList:
            // A selection tunes to the row; a double click opens the name dialog for it.
            if (code == platform::command::kSelectionChange) ListSelected(view);
            if (code == tp::kListDoubleClick) EditName(view);
            return true;
        case tp::kAdd:
            if (code == platform::command::kClicked) Add(view);
            return true;
        case tp::kDelete:
            if (code == platform::command::kClicked) Delete(view);
            return true;
        case tp::kInputName:
            if (code == platform::command::kClicked) InputName(view);
            return true;
        case tp::kAutoDetect:
            if (code == platform::command::kClicked) AutoDetect(view);
            return true;
        case tp::kSelectCountry:
            if (code == platform::command::kClicked) SelectCountry(view);
            return true;
        case tp::kCountryList:
            if (code == tp::kComboSelEndOk) CountryChosen(view);
            return true;
        case tp::kFineSave:
            if (code == platform::command::kClicked) d_.channels.SaveFineTune(view.SliderPos(tp::kFineSlider));
            return true;
        case tp::kFineDefault:
            if (code == platform::command::kClicked) {
                const FineTuningDisplay f = d_.channels.FineTuneDefault();
                view.SliderSetPos(tp::kFineSlider, f.sliderPosition);
                view.SetText(tp::kFineOffset, f.offsetText);
            }
            return true;
        default:
            return false;
    }
}

// Only the fine tuning slider is handled, under the same guards as commands.
void TvPage::OnScroll(platform::DialogView& view, int id) {
    if (id != tp::kFineSlider || !d_.tv.Exists()) return;
    if (d_.s.Scanning() || d_.s.VideoInMode) return;
    view.SetText(tp::kFineOffset, d_.channels.FineTuneMoved(view.SliderPos(tp::kFineSlider)));
}

void TvPage::Band(platform::DialogView& view, bool air) {
    core::PanelSession& s = d_.s;
    // Restores the band's last channel from TVTuner, or 0 when none is stored, and makes it the
    // current channel.
    const int channel = ReadInt(d_.settings, kTuner, air ? "TVChannelAir" : "TVChannelCable", 0);
    s.ChannelNow = channel;
    d_.settings.WriteText(kTuner, "TVChannel", Num(channel));
    if (d_.showSource) d_.showSource(air ? core::Source::Air : core::Source::Cable);
    s.AirMode = air ? 1 : 0;
    view.Check(tp::kAir, air);
    view.Check(tp::kCable, !air);
    if (air) {
        d_.windows.Post(d_.panel, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kSourceAir), 0);
    } else {
        d_.windows.Send(d_.panel, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kSourceCable), 0);
    }
    FillChannels(view);
    SelectRow(view, channel);
    view.SetText(tp::kChannelNow, Num(channel));
    ShowName(view, channel);
    ShowFineTuning(view);
    ShowRange(view);
}

void TvPage::Digit(platform::DialogView& view, int digit) {
    const TvKeypad before = d_.keypad;
    d_.keypad = KeypadDigit(before, digit);
    // The field changes only when the digit was accepted; for example, a fourth digit leaves it as
    // it is.
    if (d_.keypad.state != before.state) view.SetText(tp::kTyped, Num(d_.keypad.number));
}

void TvPage::Enter(platform::DialogView& view) {
    TvKeypad& k = d_.keypad;
    // Resetting state makes the next digit start a new number.
    k.state = 0;
    // A number the band does not have is not tuned, as with the panel's keys.
    if (k.number > 0 && k.number <= kKeypadHighest && d_.channels.InBand(k.number, Air())) TuneTo(view, k.number);
    k.number = 0;  // the typed field keeps its text
}

void TvPage::Step(platform::DialogView& view, bool down) {
    const BandKeys b = BandOf(d_.settings, Air());
    // Steps through every number of the range, not only the listed channels.
    TuneTo(view, TvPageStep(d_.s.ChannelNow, down, b.low, b.high));
}

// Stores the channel under the band's key, tunes the TV window, and updates the LCD and the page.
void TvPage::TuneTo(platform::DialogView& view, int channel) {
    d_.s.ChannelNow = channel;
    view.SetText(tp::kChannelNow, Num(channel));
    d_.settings.WriteText(kTuner, Air() ? "TVChannelAir" : "TVChannelCable", Num(channel));
    ShowName(view, channel);
    d_.tv.Post(ids::tv::kTuneChannel, channel);
    d_.display.DrawChannelNumber(channel);
    SelectRow(view, channel);
    ShowFineTuning(view);
}

void TvPage::ListSelected(platform::DialogView& view) {
    const int row = view.ListSelection(tp::kList);
    // Ignores a selection that no longer matches rows_.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const int channel = rows_[static_cast<std::size_t>(row)];
    d_.s.ChannelNow = channel;
    d_.settings.WriteText(kTuner, "TVChannel", Num(channel));
    d_.settings.WriteText(kTuner, Air() ? "TVChannelAir" : "TVChannelCable", Num(channel));
    view.SetText(tp::kChannelNow, Num(channel));
    d_.tv.Post(ids::tv::kTuneChannel, channel);
    d_.display.DrawChannelNumber(channel);
    ShowName(view, channel);
    ShowFineTuning(view);
}

void TvPage::Add(platform::DialogView& view) {
    const BandKeys b = BandOf(d_.settings, Air());
    const int channel = d_.s.ChannelNow;
    // Marks the current channel TRUE and drops its name, so it comes back unnamed.
    d_.settings.WriteText(b.list, Num(channel), kTrue);
    d_.settings.DeleteKey(b.names, Num(channel));
    FillChannels(view);
    SelectRow(view, channel);
    ShowName(view, channel);
    d_.channels.RefreshList();
}

void TvPage::Delete(platform::DialogView& view) {
    const BandKeys b = BandOf(d_.settings, Air());
    const int channel = d_.s.ChannelNow;
    // The key is set to FALSE rather than removed. The mirror loses the row directly instead of
    // refilling from the file.
    d_.settings.WriteText(b.list, Num(channel), kFalse);
    d_.settings.DeleteKey(b.names, Num(channel));
    const auto it = std::find(rows_.begin(), rows_.end(), channel);
    if (it != rows_.end()) {
        rows_.erase(it);
        ShowRows(view);
    }
    ShowName(view, channel);
    d_.channels.RefreshList();
}

// The panel's scan command decides whether to start or stop and asks for confirmation. The list
// comes back through kReloadTvPageList.
void TvPage::AutoScan(platform::DialogView& view) {
    view.ListReset(tp::kList);
    rows_.clear();
    d_.windows.Post(d_.panel, win::kWmCommand, win::MakeCommandWParam(ids::cmd::kScan), 0);
}

void TvPage::InputName(platform::DialogView& view) {
    // The first three characters of the Channel now field; for example, "125" gives 125, and an
    // empty field gives 0.
    const int channel = LeadingNumber(view.GetText(tp::kChannelNow).substr(0, kChannelDigits));
    if (channel <= 0) return;  // no channel shown: no key to store the name under
    d_.settings.WriteText(Air() ? kAirNames : kCableNames, Num(channel), view.GetText(tp::kName));
    d_.channels.RefreshList();
}

void TvPage::EditName(platform::DialogView& view) {
    const int row = view.ListSelection(tp::kList);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // Edits the name of the selected row's channel; the callback refreshes the panel's list when
    // the name changes.
    ChannelNameDialog dialog(d_.settings, d_.s, d_.texts, Num(rows_[static_cast<std::size_t>(row)]),
                             [this] { d_.channels.RefreshList(); });
    d_.dialogs.RunModal(dialog, view.Window());
    // Afterwards the page shows the name of the current channel, which may differ from the edited
    // row.
    ShowName(view, d_.s.ChannelNow);
}

// --- Country --------------------------------------------------------------------------------

void TvPage::SetTunerRange(int standard) {
    // Standards 0 to 3 share the limits of standard 0; for example, 2 uses 0 and 5 uses 5.
    const StandardLimits limits = LimitsForStandard(standard <= 3 ? 0 : standard);
    d_.settings.WriteText(kCountry, "MaxFreq", limits.maxFreq);
    d_.settings.WriteText(kCountry, "MinFreq", limits.minFreq);
    d_.settings.WriteText(kCountry, "Range", limits.range);
}

void TvPage::Rebuild(platform::DialogView& view, int code, int position, int standard) {
    platform::ProfileStore& ini = d_.settings;
    ini.WriteText("VideoStandard", "VideoStandard", Num(standard));
    const FreqInfo air = d_.library->Lookup(code, position, kBandAir, 0);
    const FreqInfo cable = d_.library->Lookup(code, position, kBandCable, 0);
    // The new ranges are written first, so BandOf in the loop below reads them.
    ini.WriteText(kCountry, "Maxair", Num(air.maxChannel));
    ini.WriteText(kCountry, "Minair", Num(air.minChannel));
    ini.WriteText(kCountry, "Max", Num(cable.maxChannel));
    ini.WriteText(kCountry, "Min", Num(cable.minChannel));

    // Until a scan runs, every channel of both ranges is offered.
    for (const bool band : {true, false}) {
        const BandKeys b = BandOf(ini, band);
        // Each band gets ALREADYSCAN FALSE, current channel 8, and every number of its new range
        // marked TRUE.
        ini.WriteText(b.list, "ALREADYSCAN", kFalse);
        ini.WriteText(kTuner, b.currentKey, Num(kSeedChannel));
        for (int n = b.low; n <= b.high; ++n) ini.WriteText(b.list, Num(n), kTrue);
    }
    d_.s.ChannelNow = kSeedChannel;
    view.SetText(tp::kChannelNow, Num(kSeedChannel));

    view.SetText(tp::kCountryCode, Num(code));
    // The three country commands are sent in order, with a wait of kCountryCommandWaitMs between
    // them.
    d_.tv.Send(ids::tv::kCountryChangeBegin, code);
    d_.clock.SleepMs(kCountryCommandWaitMs);
    d_.tv.Send(ids::tv::kCountryChange, code);
    d_.clock.SleepMs(kCountryCommandWaitMs);
    d_.tv.Send(ids::tv::kCountryChangeEnd, code);

    ShowRange(view);
    FillChannels(view);
    ShowName(view, kSeedChannel);
    ShowFineTuning(view);
    d_.channels.RefreshList();
}

void TvPage::AutoDetect(platform::DialogView& view) {
    view.Check(tp::kAutoDetect, true);
    view.Check(tp::kSelectCountry, false);
    if (d_.library == nullptr) return;
    platform::ProfileStore& ini = d_.settings;
    const int code = ReadInt(ini, kCountry, "DEFAULTCOUNTRY", 0);
    const std::string defaultPosition = ini.ReadText(kCountry, "DefCodePos", "", kTextCapacity);
    // The detected country's own entry when it is stored (a code shared by
    // several countries has one entry chosen for it); otherwise the first
    // entry with the code.  An unknown code ends the walk at the last
    // country, whose standard is used.  CodePos names the entry whose
    // tables are used.
    CountrySearch found;
    // The stored position is used only when DefCodePos is present, lies in 0..countryCount-1 and
    // its entry carries the detected code. Otherwise SearchCountry picks the entry.
    const int stored = ReadInt(ini, kCountry, "DefCodePos", -1);
    if (!defaultPosition.empty() && stored >= 0 && stored < d_.countryCount) {
        const FreqInfo entry = d_.library->Lookup(-1, stored, kBandCable, 0);
        if (entry.code == code) found = {stored, true, entry};
    }
    if (!found.matched) found = SearchCountry(*d_.library, d_.countryCount, code);
    if (found.position < 0) return;  // an empty table: nothing to rebuild from
    ini.WriteText(kCountry, "CodePos", Num(found.position));
    // The channel list sections are kept, because Rebuild rewrites them over the new ranges.
    for (const char* section : {kCableNames, kAirNames, kAirFreq, kCableFreq}) ini.DeleteSection(section);
    SetTunerRange(found.last.standard);
    Rebuild(view, code, found.position, found.last.standard);
    view.Enable(tp::kCountryList, false);
}

void TvPage::SelectCountry(platform::DialogView& view) {
    view.Check(tp::kSelectCountry, true);
    view.Check(tp::kAutoDetect, false);
    view.Enable(tp::kCountryList, true);
    const int position = view.ListSelection(tp::kCountryList);
    // Needs a selected, non-empty entry and a loaded library that has this position.
    if (position < 0 || view.ListItemText(tp::kCountryList, position).empty()) return;
    if (d_.library == nullptr || position >= d_.countryCount) return;
    const FreqInfo country = d_.library->Lookup(-1, position, kBandCable, 0);
    for (const char* section : {kCableNames, kAirNames, kAirList, kCableList, kAirFreq, kCableFreq}) {
        d_.settings.DeleteSection(section);
    }
    Rebuild(view, country.code, position, country.standard);
    // Stores the entry's text so OnInit can select it again, and CodePos for the tables.
    d_.settings.WriteText(kCountry, "DEFAULTNAME", view.ListItemText(tp::kCountryList, position));
    d_.settings.WriteText(kCountry, "CodePos", Num(position));
}

void TvPage::CountryChosen(platform::DialogView& view) {
    const int position = view.ListSelection(tp::kCountryList);
    // Reacts to a list selection without the checks on the entry's text that SelectCountry makes.
    if (position < 0 || d_.library == nullptr || position >= d_.countryCount) return;
    const FreqInfo country = d_.library->Lookup(-1, position, kBandCable, 0);
    for (const char* section : {kCableNames, kAirNames, kAirList, kCableList, kAirFreq, kCableFreq}) {
        d_.settings.DeleteSection(section);
    }
    SetTunerRange(country.standard);
    Rebuild(view, country.code, position, country.standard);
    d_.settings.WriteText(kCountry, "DEFAULTNAME", view.ListItemText(tp::kCountryList, position));
    d_.settings.WriteText(kCountry, "CodePos", Num(position));
}

}  // namespace channels
