// The TV settings page (resource 105), the first page of the settings
// sheet: the band (air or cable), the country whose channel tables the
// tuner uses, and the band's channel list: a keypad, Enter, Up and Down,
// the list of found channels, adding, deleting and naming the current
// channel, Auto Scan, and the Fine tuning group of the current channel.
// Every change is applied at once: the settings INI is written and the TV
// window is commanded.  The page works only while the TV window runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "channels/Channels.h"
#include "channels/FreqLibrary.h"
#include "common/PanelSession.h"
#include "common/Sources.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Windows.h"
#include "platform/ini/SnapshotProfile.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace channels {

namespace tv_page {
inline constexpr int kTemplate = 105;
inline constexpr int kBandGroup = 1186;
inline constexpr int kAir = 1002, kCable = 1003;
inline constexpr int kCountryGroup = 1004;
inline constexpr int kAutoDetect = 1005, kSelectCountry = 1006;
inline constexpr int kCountryCodeLabel = 1008;
inline constexpr int kCountryCode = 1086;   // read-only
inline constexpr int kCountryList = 1007;   // drop-down list
inline constexpr int kEditGroup = 1011;
inline constexpr int kChannelNowLabel = 1187;
inline constexpr int kChannelNow = 1038;    // read-only
inline constexpr int kNameLabel = 1039;
inline constexpr int kName = 1097;
inline constexpr int kInputName = 1098;
inline constexpr int kTyped = 1014;         // read-only: the number being typed
// Keypad digits 1..9 and 0.
inline constexpr int kDigit1 = 1013;
inline constexpr int kDigit2 = 1015;        // 1015..1022: digits 2..9
inline constexpr int kDigit0 = 1023;
inline constexpr int kEnter = 1024;
inline constexpr int kUp = 1028, kDown = 1027;
inline constexpr int kListLabel = 1134;
inline constexpr int kList = 1037;          // list box, one channel number per row
inline constexpr int kAdd = 1029, kDelete = 1030;
inline constexpr int kAutoScan = 1031;
inline constexpr int kMinLabel = 1188, kMin = 1025;
inline constexpr int kMaxLabel = 1189, kMax = 1026;
// The Fine tuning group.
inline constexpr int kFineGroup = 1129;
inline constexpr int kFineSlider = 1126;
inline constexpr int kFineMinus = 1130, kFinePlus = 1131;
inline constexpr int kFineOffset = 1136;    // read-only, followed by "Hz"
inline constexpr int kFineSave = 1133;
inline constexpr int kFineDefault = 1135;
// Notification codes of the combo box and list box this page reads.
inline constexpr int kComboSelEndOk = 9;    // CBN_SELENDOK
inline constexpr int kListDoubleClick = 2;  // LBN_DBLCLK
}  // namespace tv_page

// The keypad's typed number and how many digits it has (0..3).  It lives as
// long as the panel, not as the page: a number half typed survives closing
// and opening the sheet.
struct TvKeypad {
    int number = 0;
    int state = 0;
};

// The highest channel number the keypad takes.
inline constexpr int kKeypadHighest = 125;
// The wait after each of the first two country commands to the TV window.
inline constexpr std::uint32_t kCountryCommandWaitMs = 1000;

// The keypad's rule for one digit: the new state, or the same when the
// digit is ignored (a third digit only while the number stays at most 125).
TvKeypad KeypadDigit(TvKeypad k, int digit);

// Up gives the channel below (the band's highest from its lowest), Down
// the channel above (the lowest from the highest); a channel at or beyond
// either end wraps, so the result is always inside low..high.
int TvPageStep(int channel, bool down, int low, int high);

// What the page needs; all of it outlives the page.  In the panel these
// are the PanelContext's session, settings, tv, windows, clock, panel,
// tvPage, library, countryCount, channels, dialogs, tvKeypad and
// settingsCopy, the panel INI (and its copy), the LCD view, the source
// indicator drawing and the text store.
struct TvPageDeps {
    core::PanelSession& s;
    platform::ProfileStore& settings;    // QorSFile.ini
    platform::ProfileStore& panelIni;    // QorPFile.ini: the country names
    tvlink::TvLink& tv;
    platform::Windows& windows;
    platform::Clock& clock;              // the waits of a country change
    const platform::WindowId& panel;
    platform::WindowId& tvPage;          // the panel's note of this page while it exists
    FreqLibrary* library;                // null: countries cannot be changed
    int countryCount;                    // the library's count, asked once
    Channels& channels;                  // fine tuning, the channel list window
    ChannelDisplay& display;             // the LCD's channel number
    std::function<void(core::Source)> showSource;  // the LCD's source indicator
    platform::DialogHost& dialogs;       // the channel-name dialog
    const skin::TextStore& texts;
    TvKeypad& keypad;
    // Copies taken afresh for each fill of a list: one read of the file
    // instead of one per key (null: key by key).
    platform::ini::SnapshotProfile* settingsCopy = nullptr;
    platform::ini::SnapshotProfile* panelIniCopy = nullptr;
};

class TvPage final : public platform::DialogLogic {
public:
    explicit TvPage(const TvPageDeps& deps) : d_(deps) {}
    // The panel forgets the page and is told (46103).
    ~TvPage() override;

    int TemplateId() const override { return tv_page::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    void OnScroll(platform::DialogView& view, int id) override;
    bool OnNotify(platform::DialogView& view, int id, int code, int item, int key) override;
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;

    // The channel numbers the list shows, in order.
    const std::vector<int>& Rows() const { return rows_; }

private:
    bool Air() const { return d_.s.AirMode == 1; }
    void ApplyEnabling(platform::DialogView& view);
    void FillCountries(platform::DialogView& view);
    void FillChannels(platform::DialogView& view);
    void ShowRows(platform::DialogView& view);
    void SelectRow(platform::DialogView& view, int channel);
    void ShowRange(platform::DialogView& view);
    void ShowName(platform::DialogView& view, int channel);
    void ShowFineTuning(platform::DialogView& view);
    // The current channel after Enter, Up, Down or a list selection.
    void TuneTo(platform::DialogView& view, int channel);

    void Band(platform::DialogView& view, bool air);
    void Digit(platform::DialogView& view, int digit);
    void Enter(platform::DialogView& view);
    void Step(platform::DialogView& view, bool down);
    void ListSelected(platform::DialogView& view);
    void Add(platform::DialogView& view);
    void Delete(platform::DialogView& view);
    void AutoScan(platform::DialogView& view);
    void InputName(platform::DialogView& view);
    void EditName(platform::DialogView& view);

    void AutoDetect(platform::DialogView& view);
    void SelectCountry(platform::DialogView& view);
    void CountryChosen(platform::DialogView& view);
    void SetTunerRange(int standard);
    void Rebuild(platform::DialogView& view, int code, int position, int standard);

    TvPageDeps d_;
    bool noted_ = false;          // tvPage names this page
    std::vector<int> rows_;       // mirror of the channel list box
    int countries_ = 0;           // entries of the country list
};

}  // namespace channels
