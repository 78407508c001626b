// The TV window stand-in's behaviour on fake windows, timers and settings
// files: auto scans at their pace with the panel's progress and end notices
// and the lists they leave, the fully scan with the scan state dialog, and
// fine tuning.
#include "standins/video/TvSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Ids.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"

namespace video {
namespace {

using platform::fake::LoggedCommand;

// Joined from the win.ini [AP] keys the fixture writes: the directory C:\tv and the file name
// QorSFile.ini.
constexpr char kSettingsPath[] = "C:\\tv\\QorSFile.ini";
// The override file lies in "C:\tv", the program directory handed to the simulator.
constexpr char kBroadcastPath[] = "C:\\tv\\broadcast.ini";

// Wires a simulator to in-memory fakes. A panel window and a TV window are registered by class and
// title, and fake timers are driven by a fake clock through Advance.
class TvSimulatorTest : public testing::Test {
protected:
    // Members are initialised in declaration order: clock_ before timers_, which takes it, and
    // every fake before sim_, which keeps references to them.
    TvSimulatorTest() : timers_(clock_), sim_(profiles_, windows_, timers_, files_, processes_, "C:\\tv") {
        // win.ini's [AP] section is where the simulator finds the directory and file name of the
        // settings file.
        profiles_.WinIniFile().SetText("[AP]\r\n222APDirectory=C:\\tv\r\nQorSettingIniFile=QorSFile.ini\r\n");
        panel_ = windows_.Add(kPanelClass, kPanelTitle);
        tv_ = windows_.Add("Kestrova Zunto", "Tv");
        // Only the TV window's ticks reach the simulator, as the window procedure forwards its
        // WM_TIMER messages.
        timers_.SetHandler([this](platform::WindowId w, std::uint32_t id) {
            if (w == tv_) sim_.OnTimer(id);
        });
        // Attach comes before any command so that timers and posts have the TV window as their
        // owner.
        sim_.Attach(tv_);
        // Position 80 and code 49 select Germany, the same table entry the broadcast tests use.
        Settings().SetText("[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\n");  // Germany
    }

    platform::fake::MemoryProfile& Settings() { return profiles_.File(kSettingsPath); }
    // The "absent" default lets a test tell a key that was never written from one written empty.
    std::string Setting(const char* section, const std::string& key) {
        return Settings().ReadText(section, key, "absent", 64);
    }
    // Replaces the whole override file with a [Broadcast] section holding the given keys.
    void Broadcast(const std::string& keys) { profiles_.File(kBroadcastPath).SetText("[Broadcast]\r\n" + keys); }
    void Command(std::uint16_t id, std::intptr_t value) { sim_.OnCommand(id, value); }
    std::vector<LoggedCommand> ToPanel() { return windows_.CommandsTo(panel_); }
    // The third field true marks a posted command; sent ones carry false.
    static LoggedCommand Posted(std::uint16_t id, std::intptr_t value) { return {id, value, true}; }

    platform::fake::FakeClock clock_;
    platform::fake::FakeTimers timers_;
    platform::fake::FakeWindows windows_;
    platform::fake::MemoryProfiles profiles_;
    platform::fake::FakeFiles files_;
    platform::fake::FakeProcesses processes_;
    TvSimulator sim_;
    platform::WindowId panel_ = 0;
    platform::WindowId tv_ = 0;
};

// A country change from the TV settings page comes as three commands with
// the code; the last one makes it the country in use.
TEST_F(TvSimulatorTest, TheLastCountryCommandStoresTheCountryCode) {
    // The begin and middle commands with code 44 leave the stored code at Germany's 49.
    Command(ids::tv::kCountryChangeBegin, 44);
    Command(ids::tv::kCountryChange, 44);
    EXPECT_EQ(Setting("ZUNTO", "CountryCode"), "49");
    Command(ids::tv::kCountryChangeEnd, 44);
    EXPECT_EQ(Setting("ZUNTO", "CountryCode"), "44");
    Command(ids::tv::kCountryChangeEnd, 0);
    EXPECT_EQ(Setting("ZUNTO", "CountryCode"), "44") << "no code, no change";
}

// Germany's air band is E2..E69; 13..20 have no carrier and are scanned
// (and listed as "FALSE") all the same.
TEST_F(TvSimulatorTest, AirAutoScanReportsEachChannelAtItsPaceAndWritesTheWholeList) {
    // The override puts carriers on E2, E5 and E21 only, with 25 ms between scan steps.
    Broadcast("Air=2,5,21\r\nCable=\r\nStepMs=25\r\n");
    Command(ids::tv::kSelectAir, 0);
    // Clears the source select's acknowledgement, so only scan notices are compared.
    windows_.ClearLog();
    Command(ids::tv::kAirScan, 1);
    // The step timer's period is the StepMs of the override.
    ASSERT_EQ(timers_.Period(tv_, ids::tvtimer::kScanStep), 25u);

    timers_.Advance(25 * 10);
    EXPECT_EQ(ToPanel().size(), 10u);  // one channel per period
    EXPECT_TRUE(sim_.Scanning());
    // 10 + 58 = 68 periods, one per channel E2..E69. The retune notice and the end notice need no
    // further period.
    timers_.Advance(25 * 58);

    std::vector<LoggedCommand> expected;
    for (int ch = 2; ch <= 69; ++ch) expected.push_back(Posted(ids::cmd::kScanProgress, ch));
    expected.push_back(Posted(ids::cmd::kScanProgress, 2));  // the first found, now tuned
    expected.push_back(Posted(ids::cmd::kScanEnded, 0));
    EXPECT_EQ(ToPanel(), expected);
    EXPECT_FALSE(sim_.Scanning());
    EXPECT_FALSE(timers_.Running(tv_, ids::tvtimer::kScanStep));

    // The list covers exactly E2..E69: neither channel 1 nor channel 70 gets a key.
    for (int ch = 1; ch <= 70; ++ch) {
        const bool on = ch == 2 || ch == 5 || ch == 21;
        EXPECT_EQ(Setting("CHANNELLISTAIR", std::to_string(ch)),
                  ch < 2 || ch > 69 ? "absent" : on ? "TRUE" : "FALSE") << ch;
    }
    EXPECT_EQ(Setting("TVTuner", "TVChannelAir"), "2");
    EXPECT_EQ(Setting("CHANNELLIST", "2"), "absent");  // the cable list is left alone
    // After the scan the first carrier found (E2, 48.25 MHz) is on screen as a test card.
    const Screen s = sim_.Shown();
    EXPECT_EQ(s.kind, Screen::Kind::TestCard);
    EXPECT_EQ(s.label, "CH 2");
    EXPECT_EQ(s.frequency, "48.25 MHz");
    EXPECT_EQ(s.standard, "PAL-B/G");
}

// Cable S3 has a carrier. After five 10 ms periods, S1..S5 have been written. Stopping with lParam
// 0 posts only the end notice, with no retune progress notice, and no later channel is written.
TEST_F(TvSimulatorTest, StoppingAnAutoScanKeepsWhatItWroteAndEndsAtOnce) {
    Broadcast("Cable=3\r\nStepMs=10\r\n");
    Command(ids::tv::kCableScan, 1);
    timers_.Advance(10 * 5);  // S1..S5
    windows_.ClearLog();
    Command(ids::tv::kCableScan, 0);
    timers_.Advance(1000);
    EXPECT_EQ(ToPanel(), std::vector<LoggedCommand>{Posted(ids::cmd::kScanEnded, 0)});
    EXPECT_EQ(Setting("CHANNELLIST", "3"), "TRUE");
    EXPECT_EQ(Setting("CHANNELLIST", "5"), "FALSE");
    EXPECT_EQ(Setting("CHANNELLIST", "6"), "absent");
    EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "absent");  // stopped: the current channel stays
}

// The stations come back in ascending frequency, not in file order. 1200 lies past the band's 1080
// end and is never found. The scan walks (1080 − 875) + 1 = 206 steps of 0.1 MHz, and with
// StepMs=1, one second covers them all.
TEST_F(TvSimulatorTest, FmAutoScanWalksTheBandAndListsTheStationsInOrder) {
    Broadcast("FM=1015,875,1200\r\nStepMs=1\r\n");
    // An entry beyond the new count must be removed by the scan.
    Settings().WriteText("CHANNELLISTFM", "3", "999");  // a left-over of an earlier list
    Command(ids::tv::kSelectFm, 0);
    windows_.ClearLog();
    Command(ids::tv::kFmScan, 1);
    timers_.Advance(1000);

    const std::vector<LoggedCommand> got = ToPanel();
    ASSERT_EQ(got.size(), 206u + 2u);  // 87.5 .. 108.0 MHz, the tuned station, the end
    for (int i = 0; i < 206; ++i) EXPECT_EQ(got[i], Posted(ids::cmd::kScanProgress, 875 + i));
    EXPECT_EQ(got[206], Posted(ids::cmd::kScanProgress, 875));
    EXPECT_EQ(got[207], Posted(ids::cmd::kScanEnded, 0));
    // "FM" holds the station count; keys 1..n hold the frequencies in tenths of a MHz.
    EXPECT_EQ(Setting("CHANNELLISTFM", "FM"), "2");
    EXPECT_EQ(Setting("CHANNELLISTFM", "1"), "875");
    EXPECT_EQ(Setting("CHANNELLISTFM", "2"), "1015");
    EXPECT_EQ(Setting("CHANNELLISTFM", "3"), "absent");
    EXPECT_EQ(Setting("TVTuner", "FMChannel"), "875");
    EXPECT_EQ(sim_.Shown().kind, Screen::Kind::FmStation);
}

// 470..480 MHz in 250 kHz steps is 41 steps. Each step sends the dialog the frequency in 10 kHz
// units and a found flag, two commands per step. FullScanSteps=4 runs four steps per timer period,
// so 5 periods make 20 steps and 40 commands.
TEST_F(TvSimulatorTest, FullyScanTellsTheDialogEveryStepAndListsWhatItFinds) {
    // E21 471.25 and E22 479.25 MHz on the air, S21 303.25 MHz on the cable
    // (outside the range).
    Broadcast("Air=21,22\r\nCable=21\r\nStepMs=10\r\nFullScanSteps=4\r\n");
    Settings().WriteText("ZUNTO", "MinFreq", "470000000");
    Settings().WriteText("ZUNTO", "MaxFreq", "480000000");
    // The dialog is looked up by the standard dialog class "#32770" and the scan state title.
    const platform::WindowId dialog = windows_.Add("#32770", kScanStateTitle);
    Command(ids::tv::kFullScan, 1);
    timers_.Advance(10 * 5);
    EXPECT_EQ(windows_.CommandsTo(dialog).size(), 2u * 4 * 5);  // four steps per period
    timers_.Advance(1000);

    std::vector<LoggedCommand> expected;
    for (long long hz = 470000000; hz <= 480000000; hz += 250000) {
        expected.push_back(Posted(ids::scan::kFrequencyNow, hz / 10000));
        expected.push_back(Posted(ids::scan::kFound, hz == 471250000 || hz == 479250000));
    }
    EXPECT_EQ(windows_.CommandsTo(dialog), expected);
    EXPECT_TRUE(ToPanel().empty());
    // ALLCH holds the count of frequencies found; keys 1..n hold each frequency in Hz.
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "2");
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "471250000");
    EXPECT_EQ(Setting("FREQCHLIST", "2"), "479250000");
    EXPECT_FALSE(timers_.Running(tv_, ids::tvtimer::kScanStep));
}

// Three periods of four steps are 12 steps. No dialog window is registered here, so nothing
// receives the per-step commands, and stopping keeps the list written so far.
TEST_F(TvSimulatorTest, FullyScanStopKeepsTheFoundAndRunsWithoutTheDialog) {
    Broadcast("Air=21,22\r\nCable=\r\nStepMs=10\r\nFullScanSteps=4\r\n");
    Settings().WriteText("ZUNTO", "MinFreq", "470000000");
    Settings().WriteText("ZUNTO", "MaxFreq", "480000000");
    Command(ids::tv::kFullScan, 1);
    timers_.Advance(10 * 3);  // 470.0 .. 472.75 MHz: E21 found
    Command(ids::tv::kFullScan, 0);
    timers_.Advance(1000);
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "1");
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "471250000");
    EXPECT_EQ(Setting("FREQCHLIST", "2"), "absent");
    EXPECT_TRUE(ToPanel().empty());  // no auto scan end for a fully scan
    EXPECT_FALSE(sim_.Scanning());
}

// Fine tuning adds FineTuneOffsetHz to the channel's frequency. Position 505 is +50 kHz, giving
// 471.30 MHz. That is still within the 125 kHz catch of E21's 471.25 MHz carrier, so the test card
// stays.
TEST_F(TvSimulatorTest, FineTuningShiftsThePictureAndStoresTheFrequencyOfTheBandsChannel) {
    Broadcast("Air=21\r\nCable=21\r\n");
    Command(ids::tv::kSelectAir, 0);
    Command(ids::tv::kTuneChannel, 21);
    EXPECT_EQ(sim_.Shown().frequency, "471.25 MHz");

    Command(ids::tv::kFineTune, 505);
    EXPECT_EQ(sim_.Shown().frequency, "471.30 MHz");
    EXPECT_EQ(sim_.Shown().kind, Screen::Kind::TestCard);
    EXPECT_EQ(Setting("CHANNELAIRFREQ", "21"), "absent");  // moving the slider stores nothing
    Command(ids::tv::kFineTune, 700);                         // +2 MHz: off the carrier
    EXPECT_EQ(sim_.Shown().kind, Screen::Kind::Noise);

    // Saving stores the table frequency plus the offset under the tuned band's key. Cable S21 at
    // 303.25 MHz with position 490 (−100 kHz) gives 303150000. The air entry stays as it was.
    Command(ids::tv::kSaveFineTune, 505);
    EXPECT_EQ(Setting("CHANNELAIRFREQ", "21"), "471300000");
    Command(ids::tv::kSelectCable, 0);
    Command(ids::tv::kTuneChannel, 21);  // S21 303.25 MHz
    Command(ids::tv::kSaveFineTune, 490);
    EXPECT_EQ(Setting("CHANNELCABLEFREQ", "21"), "303150000");
    EXPECT_EQ(Setting("CHANNELAIRFREQ", "21"), "471300000");

    // Tuning the channel again takes its stored frequency.
    Command(ids::tv::kSelectAir, 0);
    // The stored 471.30 MHz is used in place of the table's 471.25 MHz.
    Command(ids::tv::kTuneChannel, 21);
    EXPECT_EQ(sim_.Shown().frequency, "471.30 MHz");
    // A channel without a carrier in the tables stores nothing.
    Command(ids::tv::kTuneChannel, 15);
    Command(ids::tv::kSaveFineTune, 600);
    EXPECT_EQ(Setting("CHANNELAIRFREQ", "15"), "absent");
    EXPECT_EQ(sim_.Shown().kind, Screen::Kind::Noise);
}

// With UseFullScan "TRUE", channel 3 means entry 3 of the fully scan list. Its 479.25 MHz is E22's
// carrier, so the picture is a test card. The panel is told the number with a posted
// kChannelChanged.
TEST_F(TvSimulatorTest, TuningTakesTheFullyScanListOrAFrequencyAndReportsTheChannel) {
    Broadcast("Air=22\r\nCable=\r\n");
    Settings().WriteText("vemla", "UseFullScan", "TRUE");
    Settings().WriteText("FREQCHLIST", "3", "479250000");
    Command(ids::tv::kTuneChannel, 3);
    EXPECT_EQ(ToPanel(), std::vector<LoggedCommand>{Posted(ids::cmd::kChannelChanged, 3)});
    Screen s = sim_.Shown();
    EXPECT_EQ(s.label, "List 3");
    EXPECT_EQ(s.frequency, "479.25 MHz");
    EXPECT_EQ(s.kind, Screen::Kind::TestCard);

    // The frequency comes in 10 kHz units: 47100 is 471.00 MHz. The following list index changes
    // only the label.
    Command(ids::tv::kTuneFrequency, 47100);
    Command(ids::tv::kTuneListIndex, 7);
    s = sim_.Shown();
    EXPECT_EQ(s.label, "List 7");
    EXPECT_EQ(s.frequency, "471.00 MHz");
    EXPECT_EQ(s.kind, Screen::Kind::Noise);  // nothing within 1 MHz
}

// ---- recording, snapshots, time-shift, playback -----------------------------

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Reads a little-endian 32-bit value. The top byte is widened to uint32_t before the 24-bit
    // shift, so it cannot overflow a signed int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Checks the 54-byte header fields: file size at offset 2, pixel data offset at 10, width at 18,
// height at 22 and bit count at 28. A positive height makes rows run bottom-up. At width 7 each
// bar is one pixel, so the first pixel of the top row is the grey bar and the last is the blue
// one. Without a signal, the checked byte is 96.
TEST(TestCardBitmapTest, IsA24BitBitmapWithTheBarsOnTopAndPaddedRows) {
    const std::vector<std::uint8_t> bmp = TestCardBitmap(7, 10, true);  // rows of 21 bytes padded to 24
    ASSERT_EQ(bmp.size(), 54u + 24u * 10u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 18), 7u);
    EXPECT_EQ(Le32(bmp, 22), 10u);
    EXPECT_EQ(bmp[28], 24);
    // The top row is stored last: its last pixel is the blue bar (B, G, R).
    const std::size_t top = 54 + 24 * 9;
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + top + 18, bmp.begin() + top + 21),
              (std::vector<std::uint8_t>{191, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + top, bmp.begin() + top + 3),
              (std::vector<std::uint8_t>{191, 191, 191}));
    const std::vector<std::uint8_t> grey = TestCardBitmap(7, 10, false);
    EXPECT_EQ(grey[top + 18], 96);
}

// Captures go to a directory given with a trailing backslash. Cable S5, which carries a picture,
// is tuned, and the log is cleared.
class CaptureTest : public TvSimulatorTest {
protected:
    CaptureTest() {
        Settings().SetText("[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\n[vemla]\r\nCaptureFile=C:\\Captures\\Mine\\\r\n");
        Broadcast("Air=2,5,21\r\nCable=5\r\n");
        Command(ids::tv::kSelectCable, 0);
        Command(ids::tv::kTuneChannel, 5);
        windows_.ClearLog();
    }
    // Sends the record state and then the toggle, the pair the panel uses to start or stop a
    // recording.
    void Record(bool on) {
        Command(ids::tv::kRecordState, on ? 1 : 0);
        Command(ids::tv::kRecordToggle, 0);
    }
};

// Each command is acknowledged, and the state command also posts the recording state. Every second
// posts the elapsed milliseconds and the bytes so far. The stop posts capture-ended and
// captured-file notices. Three seconds give a file of 3 × kRecordBytesPerSecond, and the thumbnail
// is the card with signal.
TEST_F(CaptureTest, ARecordingReportsEverySecondAndLeavesTheFileAndItsThumbnail) {
    Record(true);
    EXPECT_TRUE(sim_.Recording());
    timers_.Advance(3000);
    Record(false);
    EXPECT_FALSE(sim_.Recording());

    const std::uint32_t second = kRecordBytesPerSecond;
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{
                             Posted(ids::cmd::kAcknowledge, 0), Posted(ids::cmd::kRecordingState, 1),
                             Posted(ids::cmd::kAcknowledge, 0),
                             Posted(ids::cmd::kCaptureTime, 1000), Posted(ids::cmd::kFileSize, second),
                             Posted(ids::cmd::kCaptureTime, 2000), Posted(ids::cmd::kFileSize, 2 * second),
                             Posted(ids::cmd::kCaptureTime, 3000), Posted(ids::cmd::kFileSize, 3 * second),
                             Posted(ids::cmd::kAcknowledge, 0), Posted(ids::cmd::kRecordingState, 0),
                             Posted(ids::cmd::kCaptureEnded, 0), Posted(ids::cmd::kCapturedFile, 0),
                             Posted(ids::cmd::kAcknowledge, 0)}));
    EXPECT_TRUE(files_.IsDirectory("C:\\Captures\\Mine"));  // made on the way
    EXPECT_EQ(files_.FileSize("C:\\Captures\\Mine\\kv01.mpg"), 3u * second);
    const auto thumb = files_.ReadAll("C:\\Captures\\Mine\\kv01.bmp");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(*thumb, TestCardBitmap(kThumbnailWidth, kThumbnailHeight, true));
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv01.mpg");
    EXPECT_FALSE(timers_.Running(tv_, ids::tvtimer::kRecordTick));
}

// Numbers are shared by .mpg and .bmp: with kv01 and kv02 taken, the recording becomes kv03 and
// the snapshot after it kv04. An existing file is never overwritten. A second start while
// recording does not start a second recording.
TEST_F(CaptureTest, CapturedFilesTakeTheNextFreeNumberAndARepeatedStateChangesNothing) {
    files_.PutText("C:\\Captures\\Mine\\kv01.mpg", "old");
    files_.PutText("C:\\Captures\\Mine\\kv02.bmp", "old");
    Record(true);
    Record(true);  // already recording: still one recording
    timers_.Advance(1000);
    Record(false);
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv03.mpg");
    EXPECT_EQ(files_.Text("C:\\Captures\\Mine\\kv01.mpg"), "old");
    Command(ids::tv::kSnapshot, 0);
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv04.bmp");
    EXPECT_TRUE(files_.IsFile("C:\\Captures\\Mine\\kv04.bmp"));
    // A lone 2008 toggles.
    Command(ids::tv::kRecordToggle, 0);
    EXPECT_TRUE(sim_.Recording());
}

// Channel 6 has no carrier, so the snapshot is the grey picture. The panel gets the snapshot-done
// notice and then the captured-file notice.
TEST_F(CaptureTest, ASnapshotWritesThePictureShownAndTellsThePanel) {
    Command(ids::tv::kTuneChannel, 6);  // no carrier: noise, a grey picture
    windows_.ClearLog();
    Command(ids::tv::kSnapshot, 0);
    EXPECT_EQ(files_.ReadAll("C:\\Captures\\Mine\\kv01.bmp"),
              TestCardBitmap(kThumbnailWidth, kThumbnailHeight, false));
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv01.bmp");
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{Posted(ids::cmd::kSnapshotDone, 0),
                                                     Posted(ids::cmd::kCapturedFile, 0)}));
}

// When the file cannot be written, AddItem stays unwritten and no captured-file notice is posted,
// but snapshot-done is still posted.
TEST_F(CaptureTest, ASnapshotThatCannotBeWrittenStillEndsTheSnapshot) {
    Settings().WriteText("vemla", "CaptureFile", "Q:\\Nowhere");  // no such drive
    Command(ids::tv::kSnapshot, 0);
    EXPECT_EQ(Setting("vemla", "AddItem"), "absent");
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{Posted(ids::cmd::kSnapshotDone, 0)}));
}

// The time-shift file is held so it cannot be deleted. The playback program is started from the
// program directory with its path quoted. Two seconds post the counts 1 and 2, and after the stop
// no count follows and the file can be deleted.
TEST_F(CaptureTest, TimeShiftHoldsItsFileStartsThePlaybackWindowAndCountsSeconds) {
    Settings().WriteText("vemla", "TimeShiftFileRoot", "C:\\Shift\\TimeShift.mpg");
    files_.MakeDirectories("C:\\Shift");
    files_.PutText("C:\\tv\\Zolvane.exe", "program");
    Command(ids::tv::kTimeShiftStart, 0);
    EXPECT_TRUE(sim_.TimeShifting());
    EXPECT_TRUE(files_.IsHeld("C:\\Shift\\TimeShift.mpg"));
    EXPECT_FALSE(files_.Delete("C:\\Shift\\TimeShift.mpg"));  // held
    ASSERT_EQ(processes_.Runs().size(), 1u);
    EXPECT_EQ(processes_.Runs()[0].commandLine, "\"C:\\tv\\Zolvane.exe\"");
    timers_.Advance(2000);
    Command(ids::tv::kTimeShiftStop, 0);
    timers_.Advance(2000);
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{Posted(ids::cmd::kAcknowledge, 0),
                                                     Posted(ids::cmd::kTimeShiftTime, 1),
                                                     Posted(ids::cmd::kTimeShiftTime, 2),
                                                     Posted(ids::cmd::kAcknowledge, 0)}));
    EXPECT_FALSE(sim_.TimeShifting());
    EXPECT_TRUE(files_.Delete("C:\\Shift\\TimeShift.mpg"));  // let go
}

// This simulator's own directory holds no Zolvane.exe, so the program is taken from win.ini's
// directory C:\tv. Without TimeShiftFileRoot the file is C:\TimeShift.mpg. Once a window of the
// playback class exists, no second process is started.
TEST_F(CaptureTest, ThePlaybackWindowComesFromTheInstallationOrIsNotStartedTwice) {
    files_.PutText("C:\\tv\\Zolvane.exe", "program");  // the installation directory of win.ini
    TvSimulator elsewhere(profiles_, windows_, timers_, files_, processes_, "C:\\elsewhere");
    elsewhere.Attach(tv_);
    elsewhere.OnCommand(ids::tv::kTimeShiftStart, 0);  // default file C:\TimeShift.mpg
    EXPECT_TRUE(files_.IsHeld("C:\\TimeShift.mpg"));
    ASSERT_EQ(processes_.Runs().size(), 1u);
    EXPECT_EQ(processes_.Runs()[0].commandLine, "\"C:\\tv\\Zolvane.exe\"");
    elsewhere.OnCommand(ids::tv::kTimeShiftStop, 0);

    windows_.Add(kPlaybackClass, kPlaybackTitle);
    elsewhere.OnCommand(ids::tv::kTimeShiftStart, 0);
    EXPECT_EQ(processes_.Runs().size(), 1u);
}

// While playing, the banner shows "Playing" and the file's name without its directory. The stop
// clears the banner, and each command is acknowledged.
TEST_F(CaptureTest, PlaybackShowsTheFileNamedInTheSettings) {
    Settings().WriteText("vemla", "PlayBackFileRoot", "C:\\Captures\\Mine\\kv07.mpg");
    Command(ids::tv::kPlaybackStart, 0);
    EXPECT_EQ(sim_.Shown().capture, "Playing kv07.mpg");
    Command(ids::tv::kPlaybackStop, 0);
    EXPECT_EQ(sim_.Shown().capture, "");
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{Posted(ids::cmd::kAcknowledge, 0),
                                                     Posted(ids::cmd::kAcknowledge, 0)}));
}

}  // namespace
}  // namespace video

namespace video {
namespace {

// The picture controls: the panel's values reach the test card; a level
// out of range is taken at the nearest end; start-up takes the stored ones.
TEST_F(TvSimulatorTest, PictureControlsChangeTheTestCard) {
    // The order is brightness, contrast, hue, saturation. Start reads the stored contrast of 70,
    // and the others are 50 by default. Levels are held to 0..100, so 250 becomes 100 and −5
    // becomes 0.
    Settings().WriteText("VideoProcAmp", "ContrastValue", "70");
    sim_.Start();
    EXPECT_EQ(sim_.Picture(), (PictureValues{50, 70, 50, 50}));
    struct Case {
        std::uint16_t command;
        std::intptr_t value;
        PictureValues after;
    } const cases[] = {
        {ids::tv::kSetBrightness, 80, {80, 70, 50, 50}},
        {ids::tv::kSetHue, 10, {80, 70, 10, 50}},
        {ids::tv::kSetSaturation, 250, {80, 70, 10, 100}},
        {ids::tv::kSetContrast, -5, {80, 0, 10, 100}},
    };
    // Each command changes both the stored values and the values the shown screen carries.
    for (const Case& c : cases) {
        Command(c.command, c.value);
        EXPECT_EQ(sim_.Picture(), c.after) << c.command;
        EXPECT_EQ(sim_.Shown().picture, c.after) << c.command;
    }
}

TEST(TvPicture, ColoursFollowTheControls) {
    const Rgb red{191, 0, 0};
    const Rgb grey{128, 128, 128};
    EXPECT_EQ(AdjustColour({}, red), red) << "the middle of every control leaves the picture alone";
    // Raising brightness to 90 lifts a grey while keeping it grey.
    const Rgb brighter = AdjustColour({90, 50, 50, 50}, grey);
    EXPECT_GT(brighter.r, grey.r);
    EXPECT_EQ(brighter.r, brighter.g);
    EXPECT_EQ(AdjustColour({50, 0, 50, 50}, red), grey) << "no contrast: flat mid-grey";
    const Rgb pale = AdjustColour({50, 50, 50, 0}, red);
    EXPECT_EQ(pale.g, pale.b);
    EXPECT_NEAR(pale.r, pale.g, 1) << "no saturation: the colour's grey";
    // A hue of 100 turns red until green and blue exceed it.
    const Rgb turned = AdjustColour({50, 50, 100, 50}, red);   // half a turn
    EXPECT_LT(turned.r, turned.g);
    EXPECT_LT(turned.r, turned.b);
    // The thumbnail of the card is drawn the same way.
    const std::vector<std::uint8_t> plain = TestCardBitmap(70, 10, true);
    const std::vector<std::uint8_t> dark = TestCardBitmap(70, 10, true, {0, 50, 50, 50});
    ASSERT_EQ(plain.size(), dark.size());
    // In 24-bit rows padded to 4 bytes, the stride is (70 × 3 + 3) & ~3 = 212. Row 9 is the top
    // row, and byte +2 of a pixel is red, since pixels are stored as B, G, R. Brightness 0 darkens
    // that byte.
    EXPECT_LT(dark[54 + 9 * ((70 * 3 + 3) & ~3) + 2], plain[54 + 9 * ((70 * 3 + 3) & ~3) + 2]);  // top-left red
}

// 3000 takes up the capture keys again; the codec questions are answered to
// the panel before they return.
TEST_F(TvSimulatorTest, CaptureFormatAndCodecQuestions) {
    Settings().WriteText("vemla", "CompressFormat", "DVD");
    Settings().WriteText("vemla", "CaptureStreamSize", "720x576");
    Settings().WriteText("vemla", "CaptureBitRate", "6000000");
    // The format text is built from CompressFormat, CaptureStreamSize and CaptureBitRate. lParam 1
    // also counts a capture restart.
    Command(ids::tv::kCaptureSettingsChanged, 1);
    EXPECT_EQ(sim_.CaptureFormat(), "DVD 720x576 6000000/224000");
    EXPECT_EQ(sim_.CaptureRestarts(), 1);
    Settings().WriteText("vemla", "CompressFormat", "MPEG2");
    // With lParam 0, the format shown stays "DVD" although the settings now say MPEG2.
    Command(ids::tv::kCaptureSettingsChanged, 0);
    EXPECT_EQ(sim_.CaptureRestarts(), 1) << "only lParam 1 restarts";
    EXPECT_EQ(sim_.Shown().format, "DVD 720x576 6000000/224000");

    windows_.ClearLog();
    // Each question is answered with a sent command carrying 1, so the answer reaches the panel
    // before the question returns.
    Command(ids::tv::kAskMsMpeg4Codec, 0);
    Command(ids::tv::kAskOtherMpeg4Codec, 0);
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{{ids::cmd::kRecordPageValueA, 1, false},
                                                     {ids::cmd::kRecordPageValueB, 1, false}}));
}

}  // namespace
}  // namespace video
