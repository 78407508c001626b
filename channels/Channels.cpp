/*
 * Keeps the TV and FM channel lists in the profile store and drives tuning from them: stepping,
 * typed numbers, recall, list edits, the channel list window, fine tuning and the LCD. Each
 * operation picks one of three lists: the FM list in FM mode, otherwise the fully scan list when
 * UseFullScan reads "TRUE", otherwise the air or cable band list chosen by AirMode. Tuning
 * requests go to the TV window through e_.tv, and Draw and DrawFm update the LCD and record the
 * current channel or frequency in the session. Typed digits build up in session fields across
 * calls until CommitNow posts the number-entry timer message. InitLists prepares the stored lists
 * before the other calls read them.
 */
#include "channels/Channels.h"

#include <algorithm>
#include <cstdlib>

#include "channels/ChannelNameDialog.h"
#include "common/Ids.h"
#include "platform/WinConst.h"

namespace channels {

namespace {

constexpr char kTuner[] = "TVTuner";
constexpr char kCountry[] = "ZUNTO";
constexpr char kFullScanList[] = "FREQCHLIST";
constexpr char kFullScanNames[] = "FREQCHLISTNAME";
constexpr char kFmList[] = "CHANNELLISTFM";
constexpr char kFmNames[] = "FM channel Name";
// Flags are stored as these exact texts, and every check compares the whole text, so only "TRUE"
// turns a flag on.
constexpr char kTrue[] = "TRUE";
constexpr char kFalse[] = "FALSE";
// Default for fine tuning reads. A read that returns exactly this text means no fine-tuned
// frequency is stored for the channel.
constexpr char kNoFineTuning[] = "nono";
// Shown after the number of a list item whose channel has no name.
constexpr char kNoNameItem[] = ":.......";
// Every text read through ReadText below passes this capacity to the store.
constexpr std::size_t kTextCapacity = 260;

// The FM bands, in 100 kHz units: Japan (country 81) and everywhere else.
constexpr int kJapan = 81;
// Inclusive bounds. For example, 760 to 900 is 76.0 to 90.0 MHz.
struct FmBand {
    int low, high;
};
constexpr FmBand kFmJapan{760, 900};
constexpr FmBand kFmOthers{875, 1080};

// Slider of the fine tuning: 500 = no offset, one step = 10000 Hz.
constexpr int kFineTuneCentre = 500;
// Slider positions are clamped to 0..kFineTuneTop before they reach the TV window.
constexpr int kFineTuneTop = 1000;
constexpr long long kFineTuneStepHz = 10000;
// Bound on a stored frequency: 10^12 Hz, so a difference from a table frequency stays far from the
// limits of long long.
constexpr long long kFarHz = 1000000000000LL;

// Narrows the store's integer to 32 bits, so every caller works with int.
int ReadInt(platform::ProfileStore& ini, std::string_view section, std::string_view key, int def) {
    return static_cast<std::int32_t>(ini.ReadInt(section, key, def));
}

std::string ReadText(platform::ProfileStore& ini, std::string_view section, std::string_view key,
                     std::string_view def) {
    return ini.ReadText(section, key, def, kTextCapacity);
}

// A missing UseFullScan key reads "FALSE", so the band lists are used until "TRUE" is written.
bool FullScanInUse(platform::ProfileStore& ini) { return ReadText(ini, "vemla", "UseFullScan", kFalse) == kTrue; }

// A missing CountryCode reads 0 and gets the 87.5 to 108.0 MHz band, like every country except 81.
FmBand FmBandOf(platform::ProfileStore& ini) {
    return ReadInt(ini, kCountry, "CountryCode", 0) == kJapan ? kFmJapan : kFmOthers;
}

// The air or cable list of the selected band: its section, range, current
// and previous channel keys and names.
struct BandList {
    const char* section;
    const char* currentKey;
    const char* recallKey;
    const char* names;
    int low, high;  // within 0..kHighestChannelNumber
};

// The range comes from Min/Max (cable) or Minair/Maxair (air) in the country section and is
// clamped to 0..kHighestChannelNumber. If Min is above Max, the loops over low..high in this file
// run zero times.
BandList BandListOf(platform::ProfileStore& ini, bool air) {
    BandList b = air ? BandList{"CHANNELLISTAIR", "TVChannelAir", "recallair", "Air channel Name", 0, 0}
                     : BandList{"CHANNELLIST", "TVChannelCable", "recallcable", "Cable channel Name", 0, 0};
    b.low = std::clamp(ReadInt(ini, kCountry, air ? "Minair" : "Min", 0), 0, kHighestChannelNumber);
    b.high = std::clamp(ReadInt(ini, kCountry, air ? "Maxair" : "Max", 0), 0, kHighestChannelNumber);
    return b;
}

// Channels are never deleted from a band section. RemoveCurrent writes "FALSE", which this check
// treats the same as a missing key.
bool Listed(platform::ProfileStore& ini, const BandList& b, int channel) {
    return ReadText(ini, b.section, std::to_string(channel), "") == kTrue;
}

// Entry counts of the fully scan list and the FM list, kept to what a list
// can sensibly hold.
int FullScanCount(platform::ProfileStore& ini, int def) {
    // def is the count used when ALLCH is missing: ChannelListItems passes 0, while ChannelStep
    // and Recall pass 1.
    return std::clamp(ReadInt(ini, kFullScanList, "ALLCH", def), 0, kMaxListEntries);
}
int FmCount(platform::ProfileStore& ini) { return std::clamp(ReadInt(ini, kFmList, "FM", 0), 0, kMaxListEntries); }

// "n: name", or "n:......." when the name is missing.
std::string Item(const std::string& number, const std::string& separator, const std::string& name) {
    // For example, ("12", ": ", "News") gives "12: News". A name read back as the kNoName default
    // gives "12:.......". Fully scan items use ":" with no space.
    return name == kNoName ? number + kNoNameItem : number + separator + name;
}

// Until a scan has run, every channel of the country's range is in the list.
void SeedBandList(platform::ProfileStore& ini, bool air) {
    const BandList b = BandListOf(ini, air);
    if (ReadText(ini, b.section, "ALREADYSCAN", kFalse) != kFalse) return;
    ini.WriteText(b.section, "ALREADYSCAN", kFalse);
    ini.WriteText(kTuner, b.currentKey, "8");
    for (int n = b.low; n <= b.high; ++n) ini.WriteText(b.section, std::to_string(n), kTrue);
}

}  // namespace

// Computed in long long, so no int position can overflow. For example, 503 gives "+30000", 497
// gives "-30000" and 500 gives "0".
std::string FineTuneOffsetText(int position) {
    const long long offset = static_cast<long long>(position) * kFineTuneStepHz - kFineTuneCentre * kFineTuneStepHz;
    if (offset == 0) return "0";
    return (offset > 0 ? "+" : "-") + std::to_string(offset > 0 ? offset : -offset);
}

// Stops at the first non-digit of any kind. A text with no leading digits, or a number above
// kMaxItemNumber, gives 0, which ActivateItem ignores. FM items begin with the stored frequency,
// so "875: name" gives 875.
int ItemNumber(const std::string& item) {
    // The decimal digits at the start, as far as the first ':'; anything
    // else gives 0.
    long long n = 0;
    for (char c : item) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > kMaxItemNumber) return 0;
    }
    return static_cast<int>(n);
}

// Builds the list in the order NameSectionOf checks the modes (FM first, then fully scan, then the
// band), so the number before ':' in each item is the key under which the name dialog stores a
// name. Video-in mode gives an empty list.
std::vector<std::string> ChannelListItems(platform::ProfileStore& settings, const core::PanelSession& s) {
    std::vector<std::string> items;
    if (s.VideoInMode) return items;
    if (s.FmMode) {
        const int count = FmCount(settings);
        for (int i = 1; i <= count; ++i) {
            const std::string f = ReadText(settings, kFmList, std::to_string(i), "");
            items.push_back(Item(f, ": ", ReadText(settings, kFmNames, f, kNoName)));
        }
    } else if (FullScanInUse(settings)) {
        const int count = FullScanCount(settings, 0);
        for (int i = 1; i <= count; ++i) {
            const std::string index = std::to_string(i);
            items.push_back(Item(index, ":", ReadText(settings, kFullScanNames, index, kNoName)));
        }
    } else {
        const BandList b = BandListOf(settings, s.AirMode == 1);
        for (int n = b.low; n <= b.high; ++n) {
            if (!Listed(settings, b, n)) continue;
            const std::string number = std::to_string(n);
            items.push_back(Item(number, ": ", ReadText(settings, b.names, number, kNoName)));
        }
    }
    return items;
}

// --- Start -----------------------------------------------------------------------

void Channels::InitLists() {
    // Runs first, so the later calls find seeded band lists and a valid FM frequency. For example,
    // with CountryCode 81 a missing or zero FMChannel becomes "760".
    platform::ProfileStore& ini = e_.settings;
    // Without a fully scan list there is nothing to use instead of the band lists.
    if (ReadInt(ini, kFullScanList, "ALLCH", 0) < 1) ini.WriteText("vemla", "UseFullScan", kFalse);
    SeedBandList(ini, true);
    SeedBandList(ini, false);
    if (ReadInt(ini, kTuner, "FMChannel", 0) == 0) {
        ini.WriteText(kTuner, "FMChannel", std::to_string(FmBandOf(ini).low));
    }
}

// --- Channel up and down -------------------------------------------------------------

void Channels::StepCommand(bool up) {
    // Dropping the FM digit state means a half-typed frequency is abandoned. The command only
    // starts a delay timer and does not tune anything itself. In video-in mode it does nothing.
    core::PanelSession& s = e_.s;
    if (s.Standby || s.AwaitingTv) return;
    s.FmDigitStep = 0;
    s.FmDigitValue = 0;
    if (s.FmMode) {
        e_.timers.Start(e_.panel, up ? ids::timer::kFmUp : ids::timer::kFmDown, kFmStepDelayMs);
    } else if (!s.VideoInMode) {
        e_.timers.Start(e_.panel, up ? ids::timer::kChannelUp : ids::timer::kChannelDown, kChannelStepDelayMs);
    }
}

bool Channels::InBand(int channel, bool air) {
    const BandList b = BandListOf(e_.settings, air);
    return channel >= b.low && channel <= b.high;
}

// Ignored outside TV mode and when there is no TV window. Fully scan mode moves through list
// indexes; band mode moves through listed channel numbers.
void Channels::ChannelStep(bool up) {
    core::PanelSession& s = e_.s;
    if (s.FmMode || s.VideoInMode) return;
    if (!e_.tv.Exists()) return;
    platform::ProfileStore& ini = e_.settings;

    if (FullScanInUse(ini)) {
        const int now = ReadInt(ini, kFullScanList, "CHANNELNOW", 1);
        // The count is at least 1, so an empty list still steps to index 1. For example, with
        // count 5, up from 5 gives 1, down from 1 gives 5 and up from 7 gives 1.
        const int count = std::max(FullScanCount(ini, 1), 1);
        int index;
        if (up) {
            index = now >= 1 && now < count ? now + 1 : 1;
        } else {
            // An entry past the end (the list got shorter) steps down to the last one.
            index = now >= 2 && now <= count ? now - 1 : count;
        }
        // The entry's frequency in Hz is posted in 10 kHz units. For example, 55250000 is posted
        // as 5525, followed by the index itself.
        const std::uint32_t hz = ini.ReadInt(kFullScanList, std::to_string(index), 0);
        e_.tv.Post(ids::tv::kTuneFrequency, static_cast<std::intptr_t>(hz / 10000));
        e_.tv.Post(ids::tv::kTuneListIndex, index);
        Draw(index);
        ini.WriteText(kFullScanList, "CHANNELNOW", std::to_string(index));
        return;
    }

    const BandList b = BandListOf(ini, s.AirMode == 1);
    const int cur = ReadInt(ini, kTuner, b.currentKey, 0);
    // The channel being left is kept under the recall key before the move, so Recall can return to
    // it.
    ini.WriteText(kTuner, b.recallKey, std::to_string(cur));

    // The first candidate; a current channel outside the range starts the
    // search at the range's near end, so the walk never runs over numbers
    // the list cannot hold.
    int candidate;
    if (up) {
        // For example, with the range 1..62: up from 62 or from 0 gives 1, down from 1 gives 62
        // and down from 70 gives 62.
        candidate = cur < b.low || cur >= b.high ? b.low : cur + 1;
    } else {
        candidate = cur <= b.low ? b.high : (cur > b.high ? b.high : cur - 1);
    }
    // Walk on to the next listed channel, at most two full turns.
    s.StepWrap = 1;
    bool listed = Listed(ini, b, candidate);
    while (!listed) {
        if (up) {
            if (candidate < b.high) {
                ++candidate;
            } else {
                candidate = b.low;
                ++s.StepWrap;
            }
        } else {
            if (candidate <= b.low) {
                candidate = b.high;
                ++s.StepWrap;
            } else {
                --candidate;
            }
        }
        listed = Listed(ini, b, candidate);
        if (s.StepWrap > 2) break;
    }
    s.StepWrap = 1;

    e_.tv.Post(ids::tv::kTuneChannel, candidate);
    Draw(candidate);
    ini.WriteText(kTuner, b.currentKey, std::to_string(candidate));
}

// The stored FMChannel is only read here, and DrawFm records the new frequency in s.FmFrequency.
// For example, in Japan up from 900 gives 760 and down from 760 gives 900. Stepping up posts the
// tune; stepping down sends it.
void Channels::FmStep(bool up) {
    const FmBand band = FmBandOf(e_.settings);
    const int cur = ReadInt(e_.settings, kTuner, "FMChannel", band.low);
    int next;
    // A stored frequency outside the band steps back into it.
    if (up) {
        next = cur >= band.high || cur < band.low ? band.low : cur + 1;
    } else {
        next = cur <= band.low || cur > band.high ? band.high : cur - 1;
    }
    if (up) {
        e_.tv.Post(ids::tv::kTuneFm, next);
    } else {
        e_.tv.Send(ids::tv::kTuneFm, next);
    }
    DrawFm(next);
}

// --- Typing a number ---------------------------------------------------------------

void Channels::DigitEntry(int digit) {
    // Ignored in standby or while awaiting the TV, and for values outside 0..9. FM digits go to
    // FmDigit, and video-in mode takes none.
    core::PanelSession& s = e_.s;
    if (s.Standby || s.AwaitingTv) return;
    if (digit < 0 || digit > 9) return;
    if (s.FmMode) {
        FmDigit(digit);
        return;
    }
    if (s.VideoInMode) return;

    platform::ProfileStore& ini = e_.settings;
    const bool fullScan = FullScanInUse(ini);
    // The highest number that can be typed: the fully scan entry count, or the band's Max or
    // Maxair.
    const int limit = fullScan ? ReadInt(ini, kFullScanList, "ALLCH", 0)
                               : ReadInt(ini, kCountry, s.AirMode == 1 ? "Maxair" : "Max", 0);
    const int tens = limit / 10;
    const int units = limit % 10;
    // For example, limit 62 gives tens 6, units 2 and no hundreds; limit 125 gives tens 12, units
    // 5 and hundreds 1.
    const int hundreds = limit >= 100 ? limit / 100 : -1;

    std::int32_t& count = s.DigitCount;
    std::int32_t& number = s.DigitNumber;
    std::int32_t& more = s.DigitMorePossible;
    auto typed = [&] { e_.tv.Post(ids::tv::kDigitsTyped, number); };

    switch (count) {
        case 0:
            number = digit;
            count = 1;
            // With limit 62, a first digit of 7 cannot start a two-digit number up to 62, so count
            // jumps to 2 and 7 commits at once.
            if (hundreds > 0) {
                more = 1;
            } else {
                more = 0;
                if (digit > tens) count = 2;  // no second digit can follow
            }
            typed();
            break;
        case 1:
            if (more == 0) {
                if (number < tens) {
                    number = number * 10 + digit;
                    count = 2;
                    typed();
                } else if (number == tens) {
                    count = 2;
                    if (digit <= units) number = number * 10 + digit;
                    typed();
                }
                more = 0;
            } else {
                number = number * 10 + digit;
                count = 2;
                // With limit 125, "12" can still take a third digit (more stays 1), while "13"
                // cannot and commits.
                more = number <= tens ? 1 : 0;
                typed();
            }
            break;
        case 2:
            if (number > tens) break;
            if (number == tens && digit > units) {
                more = 0;
                typed();
            } else {
                number = number * 10 + digit;
                count = 3;
                typed();
                // In fully scan mode, more becomes 0 at count 3, so the number is not complete and
                // the wait timer runs again; digits typed meanwhile fall into the default case.
                more = fullScan ? 0 : 1;
            }
            break;
        default:  // 3: the fully scan list's wait for more runs; the digit is dropped
            break;
    }

    // The entry is complete at three digits when a third was possible, otherwise at two.
    const bool complete = more == 1 ? count == 3 : count == 2;
    if (complete) {
        CommitNow();
    } else {
        // Each accepted digit restarts the wait, and DigitTimer records that the timer runs.
        e_.timers.Start(e_.panel, ids::timer::kNumberEntry, kNumberEntryWaitMs);
        s.DigitTimer = ids::timer::kNumberEntry;
    }
}

// DigitNumber is left in place for CommitNumber to read when the posted timer message arrives.
void Channels::CommitNow() {
    core::PanelSession& s = e_.s;
    e_.timers.Stop(e_.panel, ids::timer::kNumberEntry);
    s.DigitTimer = 0;
    s.DigitCount = 0;
    // The commit runs right after the message being handled now.
    e_.windows.Post(e_.panel, platform::win::kWmTimer, ids::timer::kNumberEntry, 0);
}

// All digit state is cleared before the checks, so a rejected number still ends the entry.
void Channels::CommitNumber() {
    core::PanelSession& s = e_.s;
    e_.timers.Stop(e_.panel, ids::timer::kNumberEntry);
    s.DigitTimer = 0;
    const int number = s.DigitNumber;
    s.DigitCount = 0;
    s.DigitNumber = 0;
    s.DigitMorePossible = 0;
    // Nothing typed but zeros, or the source changed away from TV meanwhile.
    if (number == 0 || s.FmMode || s.VideoInMode) return;

    platform::ProfileStore& ini = e_.settings;
    if (FullScanInUse(ini)) {
        // Accepts only 1..ALLCH. The previous index goes to RECALLCHANNEL so Recall can swap back.
        if (number < 1 || number > ReadInt(ini, kFullScanList, "ALLCH", 1)) return;
        const int previous = ReadInt(ini, kFullScanList, "CHANNELNOW", 1);
        ini.WriteText(kFullScanList, "RECALLCHANNEL", std::to_string(previous));
        ini.WriteText(kFullScanList, "CHANNELNOW", std::to_string(number));
        // The TV window reports the channel back for the LCD.
        e_.tv.Post(ids::tv::kTuneChannel, number);
        return;
    }
    const BandList b = BandListOf(ini, s.AirMode == 1);
    // As with the fully scan list: a number the band does not have is no
    // channel to tune.
    if (number < b.low || number > b.high) return;
    // The recall key takes s.ChannelNow, which is the channel Draw last showed.
    ini.WriteText(kTuner, b.recallKey, std::to_string(s.ChannelNow));
    e_.tv.Post(ids::tv::kTuneChannel, number);
    Draw(number);
    ini.WriteText(kTuner, b.currentKey, std::to_string(number));
}

// k counts the digits taken so far, and v is the frequency in 100 kHz units. Japan skips step 1,
// since its frequencies have three digits. For example, 7, 6, 5 gives 765 (76.5 MHz), and
// elsewhere 1, 0, 5, 3 gives 1053. A rejected digit changes nothing and draws nothing.
void Channels::FmDigit(int d) {
    core::PanelSession& s = e_.s;
    const bool japan = ReadInt(e_.settings, kCountry, "CountryCode", 0) == kJapan;
    std::int32_t& k = s.FmDigitStep;
    std::int32_t& v = s.FmDigitValue;
    const int firstStep = k;
    bool taken = false;

    if (japan) {  // 76.0 to 90.0 MHz
        switch (k) {
            case 0:
                if (d > 6) v = d, k = 2, taken = true;
                break;
            case 2:
                if ((v == 9 && d == 0) || (v == 7 && d >= 6) || v == 8) v = v * 10 + d, k = 3, taken = true;
                break;
            case 3:
                // After 90 only 0 is accepted, so 900 is the highest Japanese value.
                if (v != 90 || d == 0) v = v * 10 + d, k = 4, taken = true;
                break;
            default:
                k = 0, v = 0;
                break;
        }
    } else {  // 87.5 to 108.0 MHz
        switch (k) {
            case 0:
                if (d == 1) {
                    v = 1, k = 1, taken = true;
                } else if (d == 8 || d == 9) {
                    v = d, k = 2, taken = true;
                }
                break;
            case 1:
                if (d == 0) v = 10, k = 2, taken = true;
                break;
            case 2:
                if (!(v == 10 && d == 9) && !(v == 8 && d < 7)) v = v * 10 + d, k = 3, taken = true;
                break;
            case 3:
                // This keeps the value within 875..1080: 108 accepts only 0, and 87 accepts only 5
                // or more.
                if (!(v == 108 && d != 0) && !(v == 87 && d < 5)) v = v * 10 + d, k = 4, taken = true;
                break;
            default:
                k = 0, v = 0;
                break;
        }
    }
    if (!taken) return;

    // The digits so far in their final places; the first digit of an entry
    // clears the places not yet typed.
    static constexpr int kScale[] = {1, 1000, 100, 10, 1};
    const int places = firstStep == 0 ? 4 : k;
    e_.display.DrawFmFrequency(v * kScale[k], places);

    // The entry ends after the fourth step. FMChannel in the store is not written here.
    if (k == 4) {
        const FmBand band = japan ? kFmJapan : kFmOthers;
        if (v >= band.low && v <= band.high) {
            e_.tv.Post(ids::tv::kTuneFm, v);
            s.FmFrequency = v;
        } else {
            DrawFm(s.FmFrequency);  // discarded: the LCD shows the station again
        }
        v = 0;
        k = 0;
    }
}

// --- Recall, add, remove ---------------------------------------------------------------

void Channels::Recall() {
    // Fully scan mode swaps RECALLCHANNEL and CHANNELNOW when the stored recall index lies within
    // 1..count. Band mode does nothing when the recall key is 0 or missing.
    core::PanelSession& s = e_.s;
    if (s.FmMode || s.VideoInMode) return;
    platform::ProfileStore& ini = e_.settings;

    if (FullScanInUse(ini)) {
        const int previous = ReadInt(ini, kFullScanList, "RECALLCHANNEL", 1);
        if (previous < 1 || previous > FullScanCount(ini, 1)) return;
        const int now = ReadInt(ini, kFullScanList, "CHANNELNOW", 1);
        ini.WriteText(kFullScanList, "RECALLCHANNEL", std::to_string(now));
        ini.WriteText(kFullScanList, "CHANNELNOW", std::to_string(previous));
        e_.tv.Post(ids::tv::kTuneChannel, previous);
        return;
    }

    const BandList b = BandListOf(ini, s.AirMode == 1);
    const int previous = ReadInt(ini, kTuner, b.recallKey, 0);
    if (previous == 0) return;
    const std::string text = std::to_string(previous);
    e_.tv.Post(ids::tv::kTuneChannel, previous);
    // This must be read before Draw, because Draw overwrites s.ChannelNow with the channel being
    // recalled.
    const int leaving = s.ChannelNow;
    Draw(previous);
    ini.WriteText(kTuner, b.currentKey, text);
    ini.WriteText(kTuner, "TVChannel", text);
    ini.WriteText(kTuner, b.recallKey, std::to_string(leaving));
}

// Lists can be edited only when the FM or band lists are in use and no scan, standby, video input
// or fully scan window is active.
bool Channels::ListEditAllowed() {
    const core::PanelSession& s = e_.s;
    if (s.Standby || s.VideoInMode || s.Scanning() || s.FullScanOpen) return false;
    return !FullScanInUse(e_.settings);
}

void Channels::ShowEditedList() {
    const core::PanelSession& s = e_.s;
    if (s.ListHidden) return;
    if (s.ChannelListOpen) {
        RefreshList();
    } else {
        // When the list window is closed, the channel-list command is posted to the panel.
        e_.windows.Post(e_.panel, platform::win::kWmCommand,
                        platform::win::MakeCommandWParam(ids::cmd::kChannelList), 0);
    }
}

void Channels::AddCurrent() {
    if (!ListEditAllowed()) return;
    core::PanelSession& s = e_.s;
    platform::ProfileStore& ini = e_.settings;

    // FM adds the current FMChannel once, at index count+1, unless the list already holds it or is
    // at kMaxListEntries. The entry is written before the FM count that makes it visible.
    if (s.FmMode) {
        const std::string current = ReadText(ini, kTuner, "FMChannel", "");
        if (current.empty()) return;
        const int count = FmCount(ini);
        for (int i = 1; i <= count; ++i) {
            if (ReadText(ini, kFmList, std::to_string(i), "") == current) return;  // stored already
        }
        if (count >= kMaxListEntries) return;
        const std::string added = std::to_string(count + 1);
        ini.WriteText(kFmList, added, current);
        ini.WriteText(kFmList, "FM", added);
    } else {
        const BandList b = BandListOf(ini, s.AirMode == 1);
        // Band mode marks s.ChannelNow as "TRUE" whether or not it was already listed.
        ini.WriteText(b.section, std::to_string(s.ChannelNow), kTrue);
        e_.tv.Post(ids::tv::kChannelAdded, s.ChannelNow);
    }
    ShowEditedList();
}

void Channels::RemoveCurrent() {
    if (!ListEditAllowed()) return;
    core::PanelSession& s = e_.s;
    platform::ProfileStore& ini = e_.settings;

    if (s.FmMode) {
        const std::string current = ReadText(ini, kTuner, "FMChannel", "");
        if (current.empty()) return;
        int count = FmCount(ini);
        bool removed = false;
        // Every entry of that frequency goes; the later ones move up.
        for (int m = 1; m <= count;) {
            if (ReadText(ini, kFmList, std::to_string(m), "") != current) {
                ++m;
                continue;
            }
            ini.DeleteKey(kFmList, std::to_string(m));
            for (int i = m; i < count; ++i) {
                ini.WriteText(kFmList, std::to_string(i), ReadText(ini, kFmList, std::to_string(i + 1), ""));
            }
            ini.DeleteKey(kFmList, std::to_string(count));
            --count;
            ini.WriteText(kFmList, "FM", std::to_string(count));
            removed = true;
        }
        if (!removed) return;
    } else {
        const BandList b = BandListOf(ini, s.AirMode == 1);
        ini.WriteText(b.section, std::to_string(s.ChannelNow), kFalse);
        e_.tv.Post(ids::tv::kChannelRemoved, s.ChannelNow);
    }
    ShowEditedList();
}

// --- The channel list window -----------------------------------------------------------

void Channels::FillList() {
    // When a copy of the settings exists, it is refreshed and read instead of the main store. The
    // icon follows FmMode.
    platform::ProfileStore* source = &e_.settings;
    if (e_.settingsCopy != nullptr) {
        e_.settingsCopy->Refresh();
        source = e_.settingsCopy;
    }
    e_.list.Fill(e_.s.FmMode ? kIconFmStation : kIconTvChannel, ChannelListItems(*source, e_.s));
}

// The list panel is told of the new state before the window changes. The window is created on the
// first open, and closing only hides it.
void Channels::ToggleList() {
    core::PanelSession& s = e_.s;
    const bool open = s.ChannelListOpen == 0;
    s.ChannelListOpen = open ? 1 : 0;
    e_.listPanel.ChannelListOpenChanged(open);
    if (open) {
        if (!e_.list.Exists()) e_.list.Create();
        e_.list.Show(true);
        FillList();
    } else if (e_.list.Exists()) {
        e_.list.Show(false);
    }
}

void Channels::RefreshList() {
    if (e_.s.ChannelListOpen && e_.list.Exists()) FillList();
}

// The dialog lives on the stack only for the modal run. Its save callback refills the list, and
// that refill only happens while the list is open.
void Channels::EditName(const std::string& itemText, platform::DialogHost& dialogs, const skin::TextStore& texts) {
    ChannelNameDialog dialog(e_.settings, e_.s, texts, itemText, [this] { RefreshList(); });
    dialogs.RunModal(dialog, e_.panel);
}

// Items with no leading number are ignored. FM sends the tune and stores FMChannel. Fully scan
// mode stores CHANNELNOW without drawing. Band mode draws and stores the current channel key. None
// of these paths writes a recall key.
void Channels::ActivateItem(const std::string& itemText) {
    core::PanelSession& s = e_.s;
    if (s.VideoInMode) return;
    const int number = ItemNumber(itemText);
    if (number <= 0) return;
    platform::ProfileStore& ini = e_.settings;
    const std::string text = std::to_string(number);

    if (s.FmMode) {
        e_.tv.Send(ids::tv::kTuneFm, number);
        ini.WriteText(kTuner, "FMChannel", text);
        DrawFm(number);
    } else if (FullScanInUse(ini)) {
        ini.WriteText(kFullScanList, "CHANNELNOW", text);
        e_.tv.Post(ids::tv::kTuneChannel, number);
    } else {
        const BandList b = BandListOf(ini, s.AirMode == 1);
        e_.tv.Post(ids::tv::kTuneChannel, number);
        Draw(number);
        ini.WriteText(kTuner, b.currentKey, text);
    }
}

// --- Fine tuning ---------------------------------------------------------------------------

int Channels::ChannelFrequency(int channel) {
    // Gives 0 without a frequency library. Otherwise it looks up the channel using the country's
    // CodePos and the band chosen by AirMode.
    FreqLibrary* library = e_.library;
    if (!library) return 0;
    const int position = ReadInt(e_.settings, kCountry, "CodePos", 0);
    return library->Lookup(-1, position, e_.s.AirMode == 1 ? kBandAir : kBandCable, channel).frequencyHz;
}

// Shows the centre when no fine-tuned value is stored for the current channel (default 8). For
// example, a stored 55260000 Hz against a table value of 55250000 Hz gives slider 501 and
// "+10000". A difference under 10000 Hz leaves the slider at 500 but still shows the exact offset.
FineTuningDisplay Channels::ShowFineTuning() {
    const bool air = e_.s.AirMode == 1;
    const int channel = ReadInt(e_.settings, kTuner, air ? "TVChannelAir" : "TVChannelCable", 8);
    const std::string stored =
        ReadText(e_.settings, air ? "CHANNELAIRFREQ" : "CHANNELCABLEFREQ", std::to_string(channel), kNoFineTuning);
    FineTuningDisplay d{kFineTuneCentre, "0"};
    if (stored == kNoFineTuning) return d;

    // Kept far inside the 64-bit range: a damaged value cannot overflow the difference.
    const long long storedHz = std::clamp(std::strtoll(stored.c_str(), nullptr, 10), -kFarHz, kFarHz);
    const long long tableHz = ChannelFrequency(channel);
    const long long difference = storedHz - tableHz;
    if (difference == 0) return d;
    const long long steps = (difference > 0 ? difference : -difference) / kFineTuneStepHz;
    const long long position = difference > 0 ? kFineTuneCentre + steps : kFineTuneCentre - steps;
    d.sliderPosition = static_cast<int>(std::clamp<long long>(position, 0, kFineTuneTop));
    d.offsetText = (difference > 0 ? "+" : "-") + std::to_string(difference > 0 ? difference : -difference);
    return d;
}

// The same clamped position goes to the TV window and into the returned text.
std::string Channels::FineTuneMoved(int position) {
    const int p = std::clamp(position, 0, kFineTuneTop);
    e_.tv.Send(ids::tv::kFineTune, p);
    return FineTuneOffsetText(p);
}

void Channels::SaveFineTune(int position) { e_.tv.Send(ids::tv::kSaveFineTune, std::clamp(position, 0, kFineTuneTop)); }

// Sends the centre as both the live and the saved position, then returns the display for no
// offset.
FineTuningDisplay Channels::FineTuneDefault() {
    e_.tv.Send(ids::tv::kFineTune, kFineTuneCentre);
    e_.tv.Send(ids::tv::kSaveFineTune, kFineTuneCentre);
    return {kFineTuneCentre, "0"};
}

// --- The LCD ---------------------------------------------------------------------------------

void Channels::TunedByTvWindow(std::int32_t channel) {
    const bool fullScan = FullScanInUse(e_.settings);
    // A channel outside the band's range is not stored or shown: the
    // source switch would tune it next time.
    if (!fullScan && !InBand(channel, e_.s.AirMode != 0)) return;
    e_.display.DrawChannelNumber(channel);
    if (!fullScan) e_.settings.WriteText(kTuner, e_.s.AirMode ? "TVChannelAir" : "TVChannelCable", std::to_string(channel));
}

// In this file only Draw sets s.ChannelNow, and Recall, CommitNumber, AddCurrent and RemoveCurrent
// read the current channel from it.
void Channels::Draw(int channel) {
    e_.s.ChannelNow = channel;
    e_.display.DrawChannelNumber(channel);
}

// The LCD draw always uses all four places, and s.FmFrequency is what FmDigit redraws when a typed
// frequency is discarded.
void Channels::DrawFm(int frequency) {
    e_.s.FmFrequency = frequency;
    e_.display.DrawFmFrequency(frequency, 4);
}

}  // namespace channels
