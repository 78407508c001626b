// Channel switching: the band lists and the fully scan list in the settings
// INI, channel up and down, FM stepping, typing a channel number or an FM
// frequency, recall, adding and removing the current channel, the channel
// list window beside the panel and the fine-tuning display of the TV page.
// Portable: the settings INI, the TV window link, the panel's timers and
// the program's views are handed in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "channels/FreqLibrary.h"
#include "common/PanelSession.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "platform/ini/SnapshotProfile.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace channels {

// Icons of the channel list window's image list (16 x 16).
inline constexpr int kIconTvChannel = 1324;
inline constexpr int kIconFmStation = 1325;
// What a name read with this default means: the channel has no name.
inline constexpr char kNoName[] = "*-88*-";
// Waits of the channel commands, in ms.
inline constexpr std::uint32_t kChannelStepDelayMs = 1;
inline constexpr std::uint32_t kFmStepDelayMs = 400;
inline constexpr std::uint32_t kNumberEntryWaitMs = 2000;
// Bounds that keep a damaged settings file from making the list walks run
// for ever: channel numbers of the air and cable lists, and the entries of
// the fully scan and FM lists.
inline constexpr int kHighestChannelNumber = 999;
inline constexpr int kMaxListEntries = 9999;
// The largest number a list item can start with.
inline constexpr int kMaxItemNumber = 99999;

// The LCD as the channel features draw on it (window and backing surface).
class ChannelDisplay {
public:
    virtual ~ChannelDisplay() = default;
    virtual void DrawChannelNumber(int channel) = 0;
    // The places of an FM frequency (100 kHz units) counted from the
    // thousands: 1 = thousands only ... 4 = all four; the others keep what
    // they show.
    virtual void DrawFmFrequency(int frequency, int places) = 0;
};

// The channel list window: a list view in small-icon view, a popup owned by
// the panel, created on first use and afterwards shown and hidden.
class ChannelListView {
public:
    virtual ~ChannelListView() = default;
    virtual bool Exists() = 0;
    // Creates it hidden, at its place beside the panel.
    virtual void Create() = 0;
    virtual void Show(bool shown) = 0;
    // Destroys it if it exists (the panel is going away).
    virtual void Destroy() = 0;
    // Removes every item, sets the one-icon image list and adds the items
    // in order.
    virtual void Fill(int icon, const std::vector<std::string>& items) = 0;
};

// The panel around the channel list: after ChannelListOpen changed, the
// panel takes the size, shape and pictures of its new state (with the
// content offset of the list), the list windows are placed beside it, the
// panel is repainted with its volume bar, mute face, mode label and source
// indicator, and the tooltips are made again.
class ChannelListPanel {
public:
    virtual ~ChannelListPanel() = default;
    virtual void ChannelListOpenChanged(bool open) = 0;
};

// Fine tuning of the current channel as the TV settings page shows it.
struct FineTuningDisplay {
    int sliderPosition = 500;   // 0..1000, 500 = no offset
    std::string offsetText;     // "0", "+50000", "-5000"
    friend bool operator==(const FineTuningDisplay&, const FineTuningDisplay&) = default;
};

// The offset text of a slider position: "0" at 500, else the sign and
// |p x 10000 - 5000000|.
std::string FineTuneOffsetText(int position);

// The items of the channel list window for the selected band (or the fully
// scan list), in order: "n: name", "n:......." without a name, "i:name" for
// the fully scan list; empty with VideoInMode.
std::vector<std::string> ChannelListItems(platform::ProfileStore& settings, const core::PanelSession& s);

// The number before the first ':' of a list item (0 when there is none).
int ItemNumber(const std::string& item);

struct ChannelEnv {
    core::PanelSession& s;
    platform::ProfileStore& settings;   // QorSFile.ini
    tvlink::TvLink& tv;
    platform::Windows& windows;
    platform::Timers& timers;
    const platform::WindowId& panel;    // the panel window, once it exists
    FreqLibrary* const& library;        // bound at start
    ChannelDisplay& display;
    ChannelListView& list;
    ChannelListPanel& listPanel;
    // A copy of the settings file taken afresh for each fill of the list
    // window: one read of the file instead of one per key (null: read the
    // settings file key by key).
    platform::ini::SnapshotProfile* settingsCopy = nullptr;
};

class Channels {
public:
    explicit Channels(const ChannelEnv& env) : e_(env) {}

    // A channel number within the air or cable band's range of the country
    // (what a channel reported by another program must be to be taken).
    bool InBand(int channel, bool air);

    // The TV window tuned another channel (42224): shown and kept as the
    // band's current channel when the band has it; with the fully scan list
    // in use only shown.
    void TunedByTvWindow(std::int32_t channel);

    // Window creation, once the country is known: no fully scan list means
    // the band lists are used; lists not yet scanned offer every channel of
    // the country's range; the first FM frequency follows the country.
    void InitLists();

    // Channel down or up pressed: the gates, the FM entry starts again, and
    // the step's one-shot timer.
    void StepCommand(bool up);
    // The step itself, when its timer fires: the next listed channel.
    void ChannelStep(bool up);
    // One 100 kHz step of the FM frequency, when its timer fires.
    void FmStep(bool up);
    // A digit typed: TV channel number or FM frequency entry.
    void DigitEntry(int digit);
    // The number typed is taken: after two seconds without a digit, or at
    // once (posted by the entry itself) when it cannot grow any further.
    void CommitNumber();
    // Back to the previous channel.
    void Recall();
    // The current channel (FM frequency) into or out of its list.
    void AddCurrent();
    void RemoveCurrent();

    // 40316: open or close the channel list window.
    void ToggleList();
    // Refill the list window when it is open (44002, the end of a scan, a
    // source switch).
    void RefreshList();
    // A right click on an entry of the list window: the channel-name
    // dialog, modal; a saved name shows in the list at once.
    void EditName(const std::string& itemText, platform::DialogHost& dialogs, const skin::TextStore& texts);
    // The panel is going away.
    void DestroyListWindow() { e_.list.Destroy(); }
    // Double click or Enter on an item of the list window.
    void ActivateItem(const std::string& itemText);

    // ChannelFrequency: the library's frequency of a channel of the current
    // band for the chosen country ([ZUNTO] CodePos); 0 without a library.
    int ChannelFrequency(int channel);
    // ShowFineTuning's data: slider position and offset text of the
    // selected band's current channel.
    FineTuningDisplay ShowFineTuning();
    // The Fine tuning group's commands to the TV window (the TV settings
    // page calls them): the slider moved to a position (its offset text),
    // Save this Frequency, and Default (back to no offset, stored).
    std::string FineTuneMoved(int position);
    void SaveFineTune(int position);
    FineTuningDisplay FineTuneDefault();

private:
    void FmDigit(int digit);
    // The number is complete: the wait ends and the commit runs right after
    // the current message (the wait timer's expiry posted to the panel).
    void CommitNow();
    bool ListEditAllowed();
    // After adding or removing: refill the list window, or open it.
    void ShowEditedList();
    void FillList();
    // The LCD, with PanelSession::ChannelNow / FmFrequency kept in step.
    void Draw(int channel);
    void DrawFm(int frequency);

    ChannelEnv e_;
};

}  // namespace channels
