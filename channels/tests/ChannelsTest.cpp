// Channel switching over an in-memory settings file: stepping through the
// band lists and the fully scan list, typing channel numbers and FM
// frequencies, recall, adding and removing the current channel, the channel
// list window and the fine-tuning display.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "channels/Channels.h"
#include "channels/tests/FakeChannelViews.h"
#include "channels/TableFreqLibrary.h"
#include "common/Ids.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"

namespace {

using platform::WindowId;
using platform::fake::LoggedCommand;
namespace tvid = ids::tv;
namespace win = platform::win;

// The LCD as text: "ch 21", "fm 870/3" (value / places drawn).
class ChannelsTest : public testing::Test {
protected:
    ChannelsTest() {
        // Two fake windows are registered: the panel, whose procedure sends WM_TIMER messages to
        // OnTimer, and the TV window that channel commands are logged against. FakeTimers calls
        // the same OnTimer, so a timer reaches the same switch whether it fires directly or
        // arrives as a posted message.
        panel = windows.Add("Kestrova Glimvale", "Glimvale",
                            [this](WindowId, std::uint32_t msg, std::uintptr_t wp, std::intptr_t) {
                                if (msg == win::kWmTimer) OnTimer(static_cast<std::uint32_t>(wp));
                                return std::intptr_t{0};
                            });
        tvWindow = windows.Add("Kestrova Zunto", "Tv");
        timers.SetHandler([this](WindowId, std::uint32_t id) { OnTimer(id); });
    }

    // The panel's timer handling: the one-shots stop as they fire.
    void OnTimer(std::uint32_t id) {
        // Stopping the timer before acting makes each timer fire once. The switch then maps the
        // timer id to the Channels call the panel would make.
        timers.Stop(panel, id);
        switch (id) {
            case ids::timer::kNumberEntry: channels.CommitNumber(); break;
            case ids::timer::kChannelUp: channels.ChannelStep(true); break;
            case ids::timer::kChannelDown: channels.ChannelStep(false); break;
            case ids::timer::kFmUp: channels.FmStep(true); break;
            case ids::timer::kFmDown: channels.FmStep(false); break;
            default: break;
        }
    }

    void Set(const std::string& section, const std::string& key, const std::string& value) {
        settings.WriteText(section, key, value);
    }
    std::string Get(const std::string& section, const std::string& key) {
        return settings.ReadText(section, key, "<none>", 1000);
    }
    void Deliver() { windows.DeliverPosted(); }
    void Wait(std::uint64_t ms) {
        // Advancing the fake clock fires due timers. Delivering afterwards runs anything they
        // posted, such as a number commit posted to the panel.
        timers.Advance(ms);
        Deliver();
    }
    // Keys as typed: a digit, or 'w' for two seconds without a key.
    void Type(const std::string& keys) {
        // A 'w' waits exactly kNumberEntryWaitMs, the pause after which a partly typed number is
        // committed. The messages posted by each digit are delivered before the next key.
        for (char c : keys) {
            if (c == 'w') {
                Wait(channels::kNumberEntryWaitMs);
            } else {
                channels.DigitEntry(c - '0');
                Deliver();
            }
        }
    }
    // The channel button: the command, then its one-shot timer.
    void StepButton(bool up) {
        // StepCommand only starts a one-shot timer, so the step itself happens when Wait lets that
        // timer fire.
        channels.StepCommand(up);
        Wait(channels::kChannelStepDelayMs);
    }

    std::vector<LoggedCommand> ToTv() const { return windows.CommandsTo(tvWindow); }
    std::vector<LoggedCommand> ToPanel() const { return windows.CommandsTo(panel); }
    // lParams of one identifier to the TV window.
    std::vector<std::intptr_t> TvValues(std::uint16_t id) const {
        // The values are kept in sending order, so a test can compare a whole sequence such as {5,
        // 21}.
        std::vector<std::intptr_t> v;
        for (const LoggedCommand& c : ToTv())
            if (c.id == id) v.push_back(c.lParam);
        return v;
    }
    void Air(int low, int high) {
        // Air mode reads its range from Minair and Maxair in ZUNTO; cable reads Min and Max, as
        // CableStepUsesTheCableList shows.
        s.AirMode = 1;
        Set("ZUNTO", "Minair", std::to_string(low));
        Set("ZUNTO", "Maxair", std::to_string(high));
    }
    void FullScanList(int count) {
        // When UseFullScan is TRUE, the FREQCHLIST list with ALLCH entries replaces the band
        // lists.
        Set("vemla", "UseFullScan", "TRUE");
        Set("FREQCHLIST", "ALLCH", std::to_string(count));
    }

    platform::fake::MemoryProfile settings, winIni;
    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    core::PanelSession s;
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    WindowId panel = 0, tvWindow = 0;
    channels::TableFreqLibrary table;
    channels::FreqLibrary* library = &table;
    channels::testing::FakeChannelViews views;
    channels::testing::FakeChannelViews& display = views;
    channels::testing::FakeChannelViews& list = views;
    channels::testing::FakeChannelViews& listPanel = views;
    // The single views object fills all three view roles at once. The display, list and listPanel
    // aliases only let each test name the role it checks.
    channels::Channels channels{{s, settings, tv, windows, timers, panel, library, views, views, views}};
};

// --- Channel up and down ----------------------------------------------------------

TEST_F(ChannelsTest, BandListStepsWalkToTheNextListedChannel) {
    // Each case gives the band range, the channels marked TRUE in CHANNELLISTAIR, the starting
    // channel, the steps, and the channels tuned in order. Down from 21 with {5, 21} listed finds
    // nothing above 21 up to 69, so it wraps to the bottom and reaches 5; a second down then
    // reaches 21. Up from 21 finds 5 below it.
    struct Case {
        const char* name;
        int low, high;
        std::set<int> listed;
        int current;
        std::string steps;  // 'u' up, 'd' down
        std::vector<std::intptr_t> tuned;
    } cases[] = {
        {"down, down wraps through the top", 2, 69, {5, 21}, 21, "dd", {5, 21}},
        {"up wraps through the top", 2, 69, {5, 21}, 21, "u", {5}},
        {"below the range: down searches from the top", 21, 69, {5, 30}, 8, "d", {30}},
        {"empty list down ends on the top", 2, 69, {}, 10, "d", {69}},
        {"empty list up ends on the bottom", 2, 69, {}, 10, "u", {2}},
        {"damaged current far above the range, down", 2, 69, {5, 21}, 2000000000, "d", {21}},
        {"damaged current far above the range, up", 2, 69, {5, 21}, 2000000000, "u", {5}},
        {"damaged range, empty list, down stops at 999", 2, 2000000000, {}, 10, "d", {999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty settings file and cleared logs and draws, so listed
        // channels and draws from earlier cases cannot leak in.
        settings.SetText("");
        windows.ClearLog();
        display.draws.clear();
        Air(c.low, c.high);
        for (int n : c.listed) Set("CHANNELLISTAIR", std::to_string(n), "TRUE");
        Set("TVTuner", "TVChannelAir", std::to_string(c.current));
        for (char step : c.steps) StepButton(step == 'u');

        EXPECT_EQ(TvValues(tvid::kTuneChannel), c.tuned);
        // The last tuned channel must also be the one drawn on the LCD, the session's ChannelNow
        // and the stored TVChannelAir; each step leaves StepWrap at 1.
        const int last = static_cast<int>(c.tuned.back());
        EXPECT_EQ(display.draws.back(), "ch " + std::to_string(last));
        EXPECT_EQ(s.ChannelNow, last);
        EXPECT_EQ(s.StepWrap, 1);
        EXPECT_EQ(Get("TVTuner", "TVChannelAir"), std::to_string(last));
        // The channel left by the last step.
        const int left = c.tuned.size() > 1 ? static_cast<int>(c.tuned[c.tuned.size() - 2]) : c.current;
        EXPECT_EQ(Get("TVTuner", "recallair"), std::to_string(left));
    }
}

TEST_F(ChannelsTest, CableStepUsesTheCableList) {
    // The cable band uses CHANNELLIST and TVChannelCable, so the air list's 50 must be ignored. Up
    // from 40 finds no listed cable channel below it, wraps to 125 and reaches 100. The channel
    // left is stored as recallcable, and the air key stays absent.
    s.AirMode = 0;
    Set("ZUNTO", "Min", "1");
    Set("ZUNTO", "Max", "125");
    Set("CHANNELLIST", "100", "TRUE");
    Set("CHANNELLISTAIR", "50", "TRUE");
    Set("TVTuner", "TVChannelCable", "40");
    StepButton(true);
    EXPECT_EQ(TvValues(tvid::kTuneChannel), std::vector<std::intptr_t>{100});
    EXPECT_EQ(Get("TVTuner", "TVChannelCable"), "100");
    EXPECT_EQ(Get("TVTuner", "recallcable"), "40");
    EXPECT_EQ(Get("TVTuner", "TVChannelAir"), "<none>");
}

TEST_F(ChannelsTest, StepCommandGatesAndTimers) {
    // The columns are the standby, awaiting-TV, FM and video-in flags, then the direction, the
    // timer expected to run and its period. Channel steps use a 1 ms period and FM steps 400 ms;
    // in AV-in, standby or awaiting, no timer starts.
    struct Case {
        const char* name;
        int standby, awaiting, fm, videoIn;
        bool up;
        std::uint32_t timer;  // 0: none started
        std::uint32_t period;
    } cases[] = {
        {"air up", 0, 0, 0, 0, true, ids::timer::kChannelUp, 1},
        {"air down", 0, 0, 0, 0, false, ids::timer::kChannelDown, 1},
        {"FM up", 0, 0, 1, 0, true, ids::timer::kFmUp, 400},
        {"FM down", 0, 0, 1, 0, false, ids::timer::kFmDown, 400},
        {"AV-in", 0, 0, 0, 1, true, 0, 0},
        {"standby", 1, 0, 0, 0, true, 0, 0},
        {"awaiting the TV window", 0, 1, 1, 0, true, 0, 0},
    };
    const std::uint32_t all[] = {ids::timer::kChannelUp, ids::timer::kChannelDown, ids::timer::kFmUp,
                                 ids::timer::kFmDown};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four timers are stopped first, so the check below proves that exactly the expected
        // one, or none, is running.
        for (std::uint32_t t : all) timers.Stop(panel, t);
        s.Standby = c.standby, s.AwaitingTv = c.awaiting, s.FmMode = c.fm, s.VideoInMode = c.videoIn;
        // FmDigitStep 2 stands for a partly typed FM frequency. The check after the call expects
        // it cleared in every case except standby and awaiting.
        s.FmDigitStep = 2;
        channels.StepCommand(c.up);
        for (std::uint32_t t : all) EXPECT_EQ(timers.Running(panel, t), t == c.timer) << t;
        if (c.timer) {
            EXPECT_EQ(timers.Period(panel, c.timer), c.period);
        }
        // A started FM entry ends with the step.
        EXPECT_EQ(s.FmDigitStep, c.standby || c.awaiting ? 2 : 0);
    }
}

TEST_F(ChannelsTest, StepWithoutTheTvWindowDoesNothing) {
    // Removing the TV window from the fake window list makes the step do nothing. The whole
    // settings text is compared before and after, and no draw is made.
    Air(2, 69);
    Set("CHANNELLISTAIR", "5", "TRUE");
    Set("TVTuner", "TVChannelAir", "21");
    windows.Remove(tvWindow);
    const std::string before = settings.Text();
    StepButton(false);
    EXPECT_EQ(settings.Text(), before);
    EXPECT_TRUE(display.draws.empty());
}

TEST_F(ChannelsTest, FullScanListStepsByIndexAndTunesTheFrequency) {
    // The list holds 40 entries. Down from 1 wraps to 40, and up from 40 wraps to 1. A stored
    // index of 55 beyond the list goes down to its last entry. Stepping never changes
    // RECALLCHANNEL, which stays "3".
    struct Case {
        int now;
        bool up;
        int index;
    } cases[] = {
        {1, false, 40},   // below the first entry: the last one
        {40, true, 1},    // past the last: the first one
        {7, true, 8},
        {7, false, 6},
        {55, false, 40},  // the list got shorter: down lands on its last entry
    };
    FullScanList(40);
    Set("FREQCHLIST", "RECALLCHANNEL", "3");
    for (int i = 1; i <= 40; ++i) Set("FREQCHLIST", std::to_string(i), std::to_string(48250000 + i * 8000000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        windows.ClearLog();
        Set("FREQCHLIST", "CHANNELNOW", std::to_string(c.now));
        StepButton(c.up);
        // The frequency goes first, in units of 10000 Hz, and the index follows. For index 8:
        // (48250000 + 64000000) / 10000 = 11225.
        const std::vector<LoggedCommand> expected = {
            {tvid::kTuneFrequency, (48250000 + c.index * 8000000) / 10000, true},
            {tvid::kTuneListIndex, c.index, true},
        };
        EXPECT_EQ(ToTv(), expected);
        EXPECT_EQ(display.draws.back(), "ch " + std::to_string(c.index));
        EXPECT_EQ(Get("FREQCHLIST", "CHANNELNOW"), std::to_string(c.index));
        EXPECT_EQ(Get("FREQCHLIST", "RECALLCHANNEL"), "3");
    }
}

TEST_F(ChannelsTest, FmStepWrapsAtTheBandEdges) {
    // The cases imply a band of 875..1080 for CountryCode 49 and 760..900 for 81. Each step moves
    // by one: 950 down gives 949, and 1080 up wraps to 875. An absent value starts at the bottom,
    // so up gives 876. A value outside the band comes back into it, so 1500 up gives 760 and 500
    // down gives 1080.
    struct Case {
        int country;
        const char* stored;
        bool up;
        int sent;
    } cases[] = {
        {49, "1080", true, 875},
        {81, "760", false, 900},
        {49, "950", false, 949},
        {49, "<none>", true, 876},   // absent: the band's bottom
        {81, "1500", true, 760},     // outside the band: back into it
        {49, "500", false, 1080},
    };
    s.FmMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.country) + " " + c.stored);
        windows.ClearLog();
        Set("ZUNTO", "CountryCode", std::to_string(c.country));
        if (std::string(c.stored) == "<none>") {
            settings.DeleteKey("TVTuner", "FMChannel");
        } else {
            Set("TVTuner", "FMChannel", c.stored);
        }
        channels.StepCommand(c.up);
        // Waiting kFmStepDelayMs lets the FM one-shot fire and perform the step.
        Wait(channels::kFmStepDelayMs);
        // Up is posted, down is sent.
        EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{tvid::kTuneFm, c.sent, c.up}}));
        EXPECT_EQ(display.draws.back(), "fm " + std::to_string(c.sent) + "/4");
        EXPECT_EQ(s.FmFrequency, c.sent);
        EXPECT_EQ(Get("TVTuner", "FMChannel"), c.stored);  // the TV window stores it
    }
}

// --- Typing a channel number ------------------------------------------------------------

TEST_F(ChannelsTest, DigitEntryTakesANumberThatCannotGrowAtOnce) {
    // A digit commits at once when any further digit would pass the limit. Under Max 125, "13"
    // commits because 130 > 125, while "12" waits because 120 fits. In "126", 12 commits and the 6
    // is dropped, so the later list stays {12}. A lone 0 commits nothing.
    struct Case {
        const char* limitKey;
        int limit;
        const char* keys;
        std::vector<std::intptr_t> atOnce;  // tuned right after the last key
        std::vector<std::intptr_t> later;   // tuned two seconds later
    } cases[] = {
        {"Max", 125, "126", {12}, {12}},
        {"Max", 125, "125", {125}, {125}},
        {"Max", 125, "13", {13}, {13}},
        {"Max", 125, "12", {}, {12}},
        {"Max", 125, "9", {}, {9}},
        {"Max", 125, "99", {99}, {99}},
        {"Maxair", 69, "7", {7}, {7}},
        {"Maxair", 69, "69", {69}, {69}},
        {"Maxair", 69, "6", {}, {6}},
        {"Maxair", 69, "55", {55}, {55}},
        {"Maxair", 69, "0w69", {69}, {69}},  // a lone 0 leaves nothing behind
        {"Maxair", 69, "05", {5}, {5}},      // a leading zero
        {"Maxair", 69, "0", {}, {}},
        {"Maxair", 69, "7w8", {7, 8}, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limitKey) + " " + c.keys);
        settings.SetText("");
        windows.ClearLog();
        // Resetting the session makes DigitCount, DigitNumber and the band start fresh for each
        // case.
        s = {};
        s.AirMode = std::string(c.limitKey) == "Maxair" ? 1 : 0;
        Set("ZUNTO", c.limitKey, std::to_string(c.limit));
        Type(c.keys);
        EXPECT_EQ(TvValues(tvid::kTuneChannel), c.atOnce);
        // After the wait, whatever was tuned at once stays the only tune unless the timer commits.
        // Either way the digit state returns to zero and the entry timer is stopped.
        Wait(channels::kNumberEntryWaitMs);
        EXPECT_EQ(TvValues(tvid::kTuneChannel), c.later);
        EXPECT_EQ(s.DigitCount, 0);
        EXPECT_EQ(s.DigitNumber, 0);
        EXPECT_FALSE(timers.Running(panel, ids::timer::kNumberEntry));
    }
}

TEST_F(ChannelsTest, DigitEntryShowsTheNumberSoFarAndCommitsToTheBand) {
    // The ignored 6 reports 12 again, giving 1, 12, 12 as typed. The commit stores 12 as the cable
    // channel and keeps the previous ChannelNow, 33, as recallcable.
    s.AirMode = 0;
    s.ChannelNow = 33;
    Set("ZUNTO", "Max", "125");
    Type("126");
    EXPECT_EQ(TvValues(tvid::kDigitsTyped), (std::vector<std::intptr_t>{1, 12, 12}));
    EXPECT_EQ(Get("TVTuner", "TVChannelCable"), "12");
    EXPECT_EQ(Get("TVTuner", "recallcable"), "33");
    EXPECT_EQ(s.ChannelNow, 12);
    EXPECT_EQ(display.draws, std::vector<std::string>{"ch 12"});
    // The commit ran from the wait timer's expiry posted to the panel itself.
    const auto timerPosts = windows.MessagesTo(panel);
    // Exactly one posted WM_TIMER carrying the entry timer's id reached the panel, and its OnTimer
    // handling ran CommitNumber during Type.
    ASSERT_EQ(timerPosts.size(), 1u);
    EXPECT_EQ(timerPosts[0].msg, win::kWmTimer);
    EXPECT_EQ(timerPosts[0].wParam, ids::timer::kNumberEntry);
    EXPECT_TRUE(timerPosts[0].posted);
}

// A typed number below the band's first channel (air channels from 21 on)
// is no channel: nothing is tuned, shown or stored.
TEST_F(ChannelsTest, ATypedNumberTheBandDoesNotHaveIsNotTuned) {
    // With air channels 21..69, typing 5 and waiting commits a number below Minair. No tune, draw
    // or write follows, and ChannelNow stays 21.
    s.AirMode = 1;
    s.ChannelNow = 21;
    Set("ZUNTO", "Minair", "21");
    Set("ZUNTO", "Maxair", "69");
    Type("5");
    Wait(channels::kNumberEntryWaitMs);
    EXPECT_TRUE(TvValues(tvid::kTuneChannel).empty());
    EXPECT_EQ(s.ChannelNow, 21);
    EXPECT_TRUE(display.draws.empty());
    // The "none" default shows that TVChannelAir was never written.
    EXPECT_EQ(settings.ReadText("TVTuner", "TVChannelAir", "none", 16), "none");
}

TEST_F(ChannelsTest, DigitEntryIsIgnoredWithoutATuner) {
    // Each case sets all three flags explicitly. Typing 7 and then waiting must send nothing to
    // the TV window and must leave no digit counted.
    struct Case {
        const char* name;
        int standby, awaiting, videoIn;
    } cases[] = {{"standby", 1, 0, 0}, {"awaiting", 0, 1, 0}, {"AV-in", 0, 0, 1}};
    Air(2, 69);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Standby = c.standby, s.AwaitingTv = c.awaiting, s.VideoInMode = c.videoIn;
        Type("7w");
        EXPECT_TRUE(ToTv().empty());
        EXPECT_EQ(s.DigitCount, 0);
    }
}

TEST_F(ChannelsTest, FullScanListTakesThreeDigitsAfterTheWait) {
    // With 150 entries, three digits are taken and a fourth is dropped, but the dropped key
    // restarts the two-second wait. After the 4, 1500 ms pass with no tune, and another 500 ms
    // commit 123. The old CHANNELNOW, "1234", is kept whole as RECALLCHANNEL even though it has
    // four characters.
    FullScanList(150);
    Set("FREQCHLIST", "CHANNELNOW", "1234");  // more than three characters
    Type("123");
    EXPECT_TRUE(TvValues(tvid::kTuneChannel).empty());
    Wait(1500);
    Type("4");  // dropped, but the wait starts again
    Wait(1500);
    EXPECT_TRUE(TvValues(tvid::kTuneChannel).empty());
    Wait(500);
    EXPECT_EQ(TvValues(tvid::kTuneChannel), std::vector<std::intptr_t>{123});
    EXPECT_EQ(TvValues(tvid::kDigitsTyped), (std::vector<std::intptr_t>{1, 12, 123}));
    EXPECT_EQ(Get("FREQCHLIST", "CHANNELNOW"), "123");
    EXPECT_EQ(Get("FREQCHLIST", "RECALLCHANNEL"), "1234");
    EXPECT_TRUE(display.draws.empty());  // the TV window reports the channel back
}

TEST_F(ChannelsTest, FullScanListCommitCarriesTheWholePreviousIndex) {
    FullScanList(1500);
    Set("FREQCHLIST", "CHANNELNOW", "1234");
    Type("5w");
    EXPECT_EQ(TvValues(tvid::kTuneChannel), std::vector<std::intptr_t>{5});
    EXPECT_EQ(Get("FREQCHLIST", "RECALLCHANNEL"), "1234");
    // Recall swaps CHANNELNOW and RECALLCHANNEL, tuning the whole stored index 1234 and not a
    // cut-down number.
    channels.Recall();
    EXPECT_EQ(TvValues(tvid::kTuneChannel), (std::vector<std::intptr_t>{5, 1234}));
    EXPECT_EQ(Get("FREQCHLIST", "CHANNELNOW"), "1234");
    EXPECT_EQ(Get("FREQCHLIST", "RECALLCHANNEL"), "5");
}

// --- Typing an FM frequency --------------------------------------------------------------

TEST_F(ChannelsTest, FmEntryFollowsTheCountrysBand) {
    // Digits that cannot begin a frequency in the country's band are dropped. For CountryCode 49,
    // the 2, 0, 3 and 7 of "2037875" are ignored and 875 is sent. In "10810", the 1 after 108 is
    // dropped and the 0 completes 1080. "1081" ends above 1080, so nothing is sent. For 81, "9100"
    // drops the 1 and sends 900.
    struct Case {
        int country;
        const char* keys;
        std::vector<std::intptr_t> sent;
    } cases[] = {
        {49, "875", {875}},
        {49, "1015", {1015}},
        {49, "1081", {}},
        {49, "10810", {1080}},
        {49, "8575", {875}},    // the 5 after 8 is dropped
        {49, "955", {955}},
        {49, "2037875", {875}},  // 2, 0, 3 and 7 cannot start a frequency
        {49, "1090", {}},        // 109 cannot start; the entry waits at 10
        {81, "760", {760}},
        {81, "91", {}},
        {81, "9100", {900}},
        {81, "900", {900}},
        {81, "75", {}},
        {81, "6760", {760}},
    };
    s.FmMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.country) + " " + c.keys);
        windows.ClearLog();
        // Clearing the FM entry state keeps a partly typed frequency from the previous case out of
        // this one.
        s.FmDigitStep = 0, s.FmDigitValue = 0;
        Set("ZUNTO", "CountryCode", std::to_string(c.country));
        Type(c.keys);
        EXPECT_EQ(TvValues(tvid::kTuneFm), c.sent);
        EXPECT_TRUE(TvValues(tvid::kTuneChannel).empty());
        EXPECT_FALSE(timers.Running(panel, ids::timer::kNumberEntry));  // no time-out
    }
}

TEST_F(ChannelsTest, FmEntryDrawsOnlyTheTypedPlacesAndClearsTheRestFirst) {
    // Each draw is a value and a count of places. The first digit of an entry draws over all four
    // places, clearing what was shown before. For "1015", the draws are 1000 over 4, then 1000
    // over 2, 1010 over 3 and 1015 over 4.
    struct Case {
        const char* keys;
        std::vector<std::string> draws;
    } cases[] = {
        {"875", {"fm 800/4", "fm 870/3", "fm 875/4"}},
        {"1015", {"fm 1000/4", "fm 1000/2", "fm 1010/3", "fm 1015/4"}},
        {"25", {}},  // ignored digits draw nothing
    };
    s.FmMode = 1;
    Set("ZUNTO", "CountryCode", "49");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        display.draws.clear();
        s.FmDigitStep = 0;
        Type(c.keys);
        EXPECT_EQ(display.draws, c.draws);
    }
    // FmFrequency holds the last complete entry, 1015; the ignored "25" case does not change it.
    EXPECT_EQ(s.FmFrequency, 1015);
}

// --- Recall ---------------------------------------------------------------------------------

TEST_F(ChannelsTest, RecallWithoutAPreviousChannelDoesNothing) {
    // Without a recallcable key there is no previous channel, so the settings text, the TV log and
    // the display all stay as they were.
    s.AirMode = 0;
    s.ChannelNow = 12;
    Set("TVTuner", "TVChannelCable", "12");
    const std::string before = settings.Text();
    channels.Recall();
    EXPECT_EQ(settings.Text(), before);
    EXPECT_TRUE(ToTv().empty());
    EXPECT_TRUE(display.draws.empty());
}

TEST_F(ChannelsTest, RecallTwiceReturnsToTheFirstChannel) {
    // Recall swaps the current channel with recallair and also writes the plain TVChannel key. A
    // second recall tunes 12 again and restores the original pair, so the TV sees 5 then 12.
    s.AirMode = 1;
    s.ChannelNow = 12;
    Set("TVTuner", "TVChannelAir", "12");
    Set("TVTuner", "recallair", "5");
    channels.Recall();
    EXPECT_EQ(s.ChannelNow, 5);
    EXPECT_EQ(Get("TVTuner", "TVChannelAir"), "5");
    EXPECT_EQ(Get("TVTuner", "TVChannel"), "5");
    EXPECT_EQ(Get("TVTuner", "recallair"), "12");
    channels.Recall();
    EXPECT_EQ(TvValues(tvid::kTuneChannel), (std::vector<std::intptr_t>{5, 12}));
    EXPECT_EQ(display.draws, (std::vector<std::string>{"ch 5", "ch 12"}));
    EXPECT_EQ(Get("TVTuner", "TVChannel"), "12");
    EXPECT_EQ(Get("TVTuner", "recallair"), "5");
}

// --- Adding and removing the current channel ----------------------------------------------

TEST_F(ChannelsTest, FmListAddSkipsAStoredStationAndRemoveClosesTheGap) {
    s.FmMode = 1;
    // The FM list is numbered: FM holds the count and keys 1..FM hold the frequencies. Adding 955,
    // which is already stored, changes nothing, while 1000 is appended as entry 5. Removing 901
    // moves later entries down one place and deletes the last key, but its name stays under FM
    // channel Name. FM edits send nothing to the TV window.
    const std::string stations = "[CHANNELLISTFM]\r\nFM=4\r\n1=875\r\n2=901\r\n3=955\r\n4=1015\r\n"
                                 "[FM channel Name]\r\n901=Radio Nine\r\n";
    settings.SetText(stations + "[TVTuner]\r\nFMChannel=955\r\n");
    const std::string before = settings.Text();
    channels.AddCurrent();
    EXPECT_EQ(settings.Text(), before);

    Set("TVTuner", "FMChannel", "1000");
    channels.AddCurrent();
    EXPECT_EQ(Get("CHANNELLISTFM", "FM"), "5");
    EXPECT_EQ(Get("CHANNELLISTFM", "5"), "1000");

    settings.SetText(stations + "[TVTuner]\r\nFMChannel=901\r\n");
    channels.RemoveCurrent();
    EXPECT_EQ(Get("CHANNELLISTFM", "FM"), "3");
    EXPECT_EQ(Get("CHANNELLISTFM", "1"), "875");
    EXPECT_EQ(Get("CHANNELLISTFM", "2"), "955");
    EXPECT_EQ(Get("CHANNELLISTFM", "3"), "1015");
    EXPECT_EQ(Get("CHANNELLISTFM", "4"), "<none>");
    EXPECT_EQ(Get("FM channel Name", "901"), "Radio Nine");
    EXPECT_TRUE(ToTv().empty());
}

TEST_F(ChannelsTest, BandListEditTellsTheTvWindowAndShowsTheList) {
    // Band edits mark the channel TRUE or FALSE in CHANNELLISTAIR, and the window told depends on
    // the session. When the list window is closed, the panel is asked to open it. When it is open
    // and exists, it is refilled once and the TV window gets kChannelRemoved. When it is hidden,
    // only the TV window hears of the add.
    Air(2, 69);
    s.ChannelNow = 21;
    channels.AddCurrent();
    EXPECT_EQ(Get("CHANNELLISTAIR", "21"), "TRUE");
    // The list window is closed: the panel opens it.
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{{ids::cmd::kChannelList, 0, true}}));

    windows.ClearLog();
    s.ChannelListOpen = 1;
    list.exists = true;
    channels.RemoveCurrent();
    EXPECT_EQ(Get("CHANNELLISTAIR", "21"), "FALSE");
    EXPECT_TRUE(ToPanel().empty());
    EXPECT_EQ(list.fills, 1);
    EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{tvid::kChannelRemoved, 21, true}}));

    windows.ClearLog();
    s.ChannelListOpen = 0;
    s.ListHidden = 1;
    channels.AddCurrent();
    EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{tvid::kChannelAdded, 21, true}}));
    EXPECT_TRUE(ToPanel().empty());
    EXPECT_EQ(list.fills, 1);
}

TEST_F(ChannelsTest, ListEditIsRefusedWhileSomethingElseOwnsTheLists) {
    // Every case must leave both AddCurrent and RemoveCurrent without effect: the settings text
    // and the whole window log stay unchanged. The fully scan case blocks through the UseFullScan
    // flag in the INI, not through a session field.
    struct Case {
        const char* name;
        void (*setUp)(core::PanelSession&);
        bool fullScanInUse;
    } cases[] = {
        {"standby", [](core::PanelSession& x) { x.Standby = 1; }, false},
        {"AV-in", [](core::PanelSession& x) { x.VideoInMode = 1; }, false},
        {"air scan", [](core::PanelSession& x) { x.AirScanning = 1; }, false},
        {"FM scan", [](core::PanelSession& x) { x.FmScanning = 1; }, false},
        {"fully scan dialog", [](core::PanelSession& x) { x.FullScanOpen = 1; }, false},
        {"fully scan list in use", [](core::PanelSession&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetText(c.fullScanInUse ? "[vemla]\r\nUseFullScan=TRUE\r\n" : "");
        s = {};
        s.AirMode = 1;
        s.ChannelNow = 21;
        c.setUp(s);
        const std::string before = settings.Text();
        channels.AddCurrent();
        channels.RemoveCurrent();
        EXPECT_EQ(settings.Text(), before);
        EXPECT_TRUE(windows.Log().empty());
    }
}

// --- The channel list window ------------------------------------------------------------------

TEST_F(ChannelsTest, ListItemsOfEachList) {
    // A named entry shows as "number: name" and an unnamed one as "number:.......". The air list
    // leaves out 30 (FALSE) and 70 (above Maxair). FM names are looked up by frequency. Fully scan
    // names have no space after the colon. AV-in and a negative ALLCH both give empty lists.
    struct Case {
        const char* name;
        const char* ini;
        int fm, air, videoIn;
        std::vector<std::string> items;
    } cases[] = {
        {"air with and without names",
         "[ZUNTO]\r\nMinair=2\r\nMaxair=69\r\n[CHANNELLISTAIR]\r\n5=TRUE\r\n12=TRUE\r\n30=FALSE\r\n70=TRUE\r\n"
         "[Air channel Name]\r\n5=News\r\n30=Gone\r\n",
         0, 1, 0, {"5: News", "12:......."}},
        {"cable", "[ZUNTO]\r\nMin=1\r\nMax=125\r\n[CHANNELLIST]\r\n100=TRUE\r\n[Cable channel Name]\r\n100=Films\r\n",
         0, 0, 0, {"100: Films"}},
        {"FM names by frequency",
         "[CHANNELLISTFM]\r\nFM=2\r\n1=875\r\n2=1015\r\n[FM channel Name]\r\n1015=Classic\r\n", 1, 0, 0,
         {"875:.......", "1015: Classic"}},
        {"fully scan list",
         "[vemla]\r\nUseFullScan=TRUE\r\n[FREQCHLIST]\r\nALLCH=2\r\n[FREQCHLISTNAME]\r\n1=First\r\n", 0, 1, 0,
         {"1:First", "2:......."}},
        {"AV-in", "[ZUNTO]\r\nMinair=2\r\nMaxair=69\r\n[CHANNELLISTAIR]\r\n5=TRUE\r\n", 0, 1, 1, {}},
        {"damaged counts stay bounded", "[vemla]\r\nUseFullScan=TRUE\r\n[FREQCHLIST]\r\nALLCH=-3\r\n", 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetText(c.ini);
        s.FmMode = c.fm, s.AirMode = c.air, s.VideoInMode = c.videoIn;
        EXPECT_EQ(channels::ChannelListItems(settings, s), c.items);
    }
}

TEST_F(ChannelsTest, ToggleListCreatesOnceShowsFillsAndHides) {
    // The first toggle creates the window, shows it, fills it from the air list and sets the TV
    // icon; the second toggle hides it. RefreshList while it is closed does not fill. Toggling in
    // FM reuses the created window (creates stays 1), sets the FM icon and fills it again. The
    // list panel records show, hide and show.
    Air(2, 69);
    Set("CHANNELLISTAIR", "5", "TRUE");
    channels.ToggleList();
    EXPECT_EQ(s.ChannelListOpen, 1);
    EXPECT_TRUE(list.shown);
    EXPECT_EQ(list.items, std::vector<std::string>{"5:......."});
    EXPECT_EQ(list.icon, channels::kIconTvChannel);
    channels.ToggleList();
    EXPECT_EQ(s.ChannelListOpen, 0);
    EXPECT_FALSE(list.shown);
    channels.RefreshList();  // closed: nothing to fill
    EXPECT_EQ(list.fills, 1);

    s.FmMode = 1;
    channels.ToggleList();
    EXPECT_EQ(list.creates, 1);
    EXPECT_EQ(list.icon, channels::kIconFmStation);
    channels.RefreshList();
    EXPECT_EQ(list.fills, 3);
    EXPECT_EQ(listPanel.changes, (std::vector<bool>{true, false, true}));
}

TEST_F(ChannelsTest, ActivatingAnItemTunesIt) {
    // The number before the colon is tuned. An air item posts kTuneChannel and draws; an FM item
    // sends kTuneFm, which is logged as not posted, and draws over 4 places; a fully scan item
    // writes CHANNELNOW without drawing. AV-in and an item without a number do nothing.
    // recallair=3 must survive every case.
    struct Case {
        const char* name;
        const char* ini;
        int fm, videoIn;
        const char* item;
        std::vector<LoggedCommand> toTv;
        std::vector<std::string> draws;
        const char* section;
        const char* key;
        const char* written;
    } cases[] = {
        {"air", "", 0, 0, "12:.......", {{tvid::kTuneChannel, 12, true}}, {"ch 12"}, "TVTuner", "TVChannelAir", "12"},
        {"FM", "", 1, 0, "1015: Classic", {{tvid::kTuneFm, 1015, false}}, {"fm 1015/4"}, "TVTuner", "FMChannel",
         "1015"},
        {"fully scan", "[vemla]\r\nUseFullScan=TRUE\r\n", 0, 0, "1234:Far", {{tvid::kTuneChannel, 1234, true}}, {},
         "FREQCHLIST", "CHANNELNOW", "1234"},
        {"AV-in", "", 0, 1, "12: News", {}, {}, "TVTuner", "TVChannelAir", "<none>"},
        {"no number", "", 0, 0, ":.......", {}, {}, "TVTuner", "TVChannelAir", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetText(std::string(c.ini) + "[TVTuner]\r\nrecallair=3\r\n");
        windows.ClearLog();
        display.draws.clear();
        s = {};
        s.AirMode = c.fm ? 0 : 1;
        s.FmMode = c.fm, s.VideoInMode = c.videoIn;
        channels.ActivateItem(c.item);
        EXPECT_EQ(ToTv(), c.toTv);
        EXPECT_EQ(display.draws, c.draws);
        EXPECT_EQ(Get(c.section, c.key), c.written);
        EXPECT_EQ(Get("TVTuner", "recallair"), "3");
    }
    // Five digits parse, but 123456789012, which is beyond the int range, gives 0.
    EXPECT_EQ(channels::ItemNumber("99999:x"), 99999);
    EXPECT_EQ(channels::ItemNumber("123456789012:x"), 0);
}

// --- Fine tuning ---------------------------------------------------------------------------------

TEST_F(ChannelsTest, FineTuningShowsTheOffsetFromTheTableFrequency) {
    constexpr int kGermany = 80;
    // The slider sits at 500 for a zero offset and moves one step per 10000 Hz, with fractions cut
    // toward zero. For example, +120000 gives 512, -25000 gives 498, and -5000 stays at 500. The
    // text shows the exact offset. With no stored frequency the offset is 0, and an absent channel
    // key means channel 8.
    struct Case {
        const char* name;
        bool air;
        const char* channelKey;  // nullptr: absent, 8 is used
        int channel;
        long long offset;  // from the table's frequency
        bool stored;
        int slider;
        const char* text;
    } cases[] = {
        {"10000 above", true, "TVChannelAir", 21, 10000, true, 501, "+10000"},
        {"5000 below", true, "TVChannelAir", 21, -5000, true, 500, "-5000"},
        {"25000 below", false, "TVChannelCable", 30, -25000, true, 498, "-25000"},
        {"none stored", true, "TVChannelAir", 21, 0, false, 500, "0"},
        {"exactly the table", true, "TVChannelAir", 21, 0, true, 500, "0"},
        {"absent channel means 8", true, nullptr, 8, 120000, true, 512, "+120000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetText("");
        Set("ZUNTO", "CodePos", std::to_string(kGermany));
        s.AirMode = c.air ? 1 : 0;
        if (c.channelKey) Set("TVTuner", c.channelKey, std::to_string(c.channel));
        // The table's frequency is the reference that the offset is measured from, and
        // ChannelFrequency must return the same value before any stored frequency exists.
        const int tableHz =
            table.Lookup(-1, kGermany, c.air ? channels::kBandAir : channels::kBandCable, c.channel).frequencyHz;
        ASSERT_GT(tableHz, 0);
        EXPECT_EQ(channels.ChannelFrequency(c.channel), tableHz);
        if (c.stored) {
            Set(c.air ? "CHANNELAIRFREQ" : "CHANNELCABLEFREQ", std::to_string(c.channel),
                std::to_string(tableHz + c.offset));
        }
        EXPECT_EQ(channels.ShowFineTuning(), (channels::FineTuningDisplay{c.slider, c.text}));
    }
}

TEST_F(ChannelsTest, FineTuningKeepsTheSliderOnItsScaleForDamagedValues) {
    // Stored frequencies far outside any int range still keep the slider inside 0..1000, at its
    // top and at its bottom.
    s.AirMode = 1;
    Set("TVTuner", "TVChannelAir", "21");
    Set("CHANNELAIRFREQ", "21", "99999999999999999999");
    EXPECT_EQ(channels.ShowFineTuning().sliderPosition, 1000);
    Set("CHANNELAIRFREQ", "21", "-99999999999999999999");
    EXPECT_EQ(channels.ShowFineTuning().sliderPosition, 0);
}

// The Fine tuning group's commands are sent (not posted) to the TV window.
TEST_F(ChannelsTest, FineTuningCommandsGoToTheTvWindow) {
    // The offset is (position - 500) × 10000 Hz, so 505 gives +50000. Position 1200 is held to
    // 1000 in both the text and the command sent. FineTuneDefault sends kFineTune 500 and then
    // kSaveFineTune 500, and returns the zero display. All five commands are sent, not posted.
    EXPECT_EQ(channels.FineTuneMoved(505), "+50000");
    channels.SaveFineTune(505);
    EXPECT_EQ(channels.FineTuneMoved(1200), "+5000000") << "the slider ends at 1000";
    EXPECT_EQ(channels.FineTuneDefault(), (channels::FineTuningDisplay{500, "0"}));
    EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{ids::tv::kFineTune, 505, false},
                                                  {ids::tv::kSaveFineTune, 505, false},
                                                  {ids::tv::kFineTune, 1000, false},
                                                  {ids::tv::kFineTune, 500, false},
                                                  {ids::tv::kSaveFineTune, 500, false}}));
}

TEST(FineTuneOffsetText, SignAndHertzFromTheSliderPosition) {
    struct Case {
        int position;
        const char* text;
    } cases[] = {{0, "-5000000"}, {500, "0"}, {505, "+50000"}, {1000, "+5000000"}, {499, "-10000"}};
    for (const Case& c : cases) EXPECT_EQ(channels::FineTuneOffsetText(c.position), c.text) << c.position;
}

// --- At window creation -----------------------------------------------------------------------------

TEST_F(ChannelsTest, InitListsOffersTheWholeRangeUntilAScan) {
    // Before a scan, InitLists marks every channel of each range TRUE and writes ALREADYSCAN FALSE
    // for air. It sets both band channels to 8, writes UseFullScan FALSE, and sets FM to 760, the
    // bottom of CountryCode 81's band. The cable maximum of 2000000000 is cut off at 999.
    settings.SetText(
        "[ZUNTO]\r\nMinair=2\r\nMaxair=4\r\nMin=1\r\nMax=2000000000\r\nCountryCode=81\r\n"
        "[CHANNELLIST]\r\nALREADYSCAN=FALSE\r\n");
    channels.InitLists();
    EXPECT_EQ(Get("vemla", "UseFullScan"), "FALSE");
    EXPECT_EQ(Get("CHANNELLISTAIR", "ALREADYSCAN"), "FALSE");
    for (const char* n : {"2", "3", "4"}) EXPECT_EQ(Get("CHANNELLISTAIR", n), "TRUE");
    EXPECT_EQ(Get("CHANNELLISTAIR", "5"), "<none>");
    EXPECT_EQ(Get("TVTuner", "TVChannelAir"), "8");
    EXPECT_EQ(Get("TVTuner", "TVChannelCable"), "8");
    // A damaged range stops at the highest channel number.
    EXPECT_EQ(Get("CHANNELLIST", "999"), "TRUE");
    EXPECT_EQ(Get("CHANNELLIST", "1000"), "<none>");
    EXPECT_EQ(Get("TVTuner", "FMChannel"), "760");

    // Scanned lists, a stored FM frequency and a fully scan list stay.
    settings.SetText(
        "[ZUNTO]\r\nMinair=2\r\nMaxair=4\r\n[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n3=FALSE\r\n"
        "[TVTuner]\r\nFMChannel=901\r\nTVChannelAir=3\r\n[FREQCHLIST]\r\nALLCH=5\r\n[vemla]\r\nUseFullScan=TRUE\r\n");
    // With ALREADYSCAN TRUE, the scanned air list keeps 3=FALSE, and the stored channel, the FM
    // frequency and the UseFullScan flag are left untouched.
    channels.InitLists();
    EXPECT_EQ(Get("CHANNELLISTAIR", "3"), "FALSE");
    EXPECT_EQ(Get("TVTuner", "TVChannelAir"), "3");
    EXPECT_EQ(Get("TVTuner", "FMChannel"), "901");
    EXPECT_EQ(Get("vemla", "UseFullScan"), "TRUE");
}

}  // namespace
