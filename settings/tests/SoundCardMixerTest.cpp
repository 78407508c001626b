// The sound-card mixer: which device and controls it takes, the lists it
// writes for choosing the input line, the balance arithmetic, and what the
// set operations do without a mixer or a control.
#include <gtest/gtest.h>

#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeMixer.h"
#include "platform/fake/FakeProfile.h"
#include "settings/SoundCardMixer.h"

namespace {

using platform::fake::FakeMixer;
using platform::fake::FakeMixerDevice;
using Levels = std::vector<std::uint32_t>;

// Tests the sound-card mixer against a fake mixer, fake profiles and fake files. The areas covered
// are device choice at init, the input-line lists written to the settings file, the volume and
// balance levels, and the paths where set calls do nothing. MixerFixture points the AP entries of
// the Windows profile at a settings file, so each test can read back what SoundCardMixer wrote.
// Each test inits the mixer before its set or get calls.
constexpr char kSettingsPath[] = "C:\\Glimvale\\QorSFile.ini";
constexpr platform::WindowId kPanel = 0x1234;

struct MixerFixture {
    // The two AP entries give the directory and the file name that together make kSettingsPath,
    // which Settings and Text read.
    explicit MixerFixture(std::vector<FakeMixerDevice> devices) : mixer(std::move(devices)) {
        profiles.WinIniFile().WriteText("AP", "222APDirectory", "C:\\Glimvale");
        profiles.WinIniFile().WriteText("AP", "QorSettingIniFile", "QorSFile.ini");
    }
    platform::fake::MemoryProfile& Settings() { return profiles.File(kSettingsPath); }
    std::string Text(const char* section, const std::string& key) {
        return Settings().ReadText(section, key, "<absent>", 100);
    }

    FakeMixer mixer;
    platform::fake::MemoryProfiles profiles;
    platform::fake::FakeFiles files;
    // Declared last, so the mixer, profiles and files it takes are built before it.
    settings::SoundCardMixer control{mixer, profiles, files};
};

TEST(SoundCardMixer, BalanceSharesTheVolumeBetweenLeftAndRight) {
    // Each expected level fits this rule: the favoured side gets volume × 256, and the other side
    // gets that level × balance / 128 or × (255 − balance) / 128. For example, volume 110 with
    // balance 127 gives 28160 on the left and 28160 × 127 / 128 = 27940 on the right.
    struct Case {
        int volume, balance;
        std::uint32_t channels;
        Levels levels;
    } const cases[] = {
        {220, 0, 2, {56320, 0}},      // full left
        {220, 255, 2, {0, 56320}},    // full right
        {110, 128, 2, {27940, 28160}},
        {110, 127, 2, {28160, 27940}},
        {220, 64, 2, {56320, 28160}},
        {110, 128, 1, {27940}},       // a mono line takes the left level
        {0x1DC, 0x180, 2, {55880, 56320}},  // only the low 8 bits count: 220 and 128
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v=" << c.volume << " b=" << c.balance << " ch=" << c.channels);
        EXPECT_EQ(settings::VolumeLevels(c.volume, c.balance, c.channels), c.levels);
    }
}

TEST(SoundCardMixer, InitTakesTheFirstDeviceWithSpeakersAndListsItsSourceLines) {
    // The device without speakers comes first, so the test shows that init passes over it.
    MixerFixture f({platform::fake::MixerDeviceWithoutSpeakers(), platform::fake::StereoMixerDevice("Card B"),
                    platform::fake::MonoMixerDevice()});
    ASSERT_TRUE(f.control.InitSoundCardMixer(kPanel, false));
    EXPECT_TRUE(f.control.Ready());
    // Device 2 is never opened.
    EXPECT_EQ(f.mixer.openedLog, (std::vector<std::uint32_t>{0, 1})) << "the search stops at the speakers";
    EXPECT_EQ(f.mixer.OpenIndex(), 1u) << "only the device in use stays open";
    // The panel window is the last one registered for the mixer's notifications.
    EXPECT_EQ(f.mixer.notifyLog.back(), kPanel);
    EXPECT_EQ(f.profiles.WinIniFile().ReadText("AudioDevice", "SoundCard", "", 100), "Card B");
    // The working directory is set to the directory named by the AP entry.
    EXPECT_EQ(f.files.CurrentDirectoryChanges().back(), "C:\\Glimvale");

    const char* const names[] = {"Line In", "CD", "Aux", "None"};
    // The three source lines get their control ids, and None is stored with id 0 after them.
    const char* const ids[] = {"21", "22", "23", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Text("AudioDevice", std::to_string(i)), names[i]);
        EXPECT_EQ(f.Text("Audio", std::to_string(i)), ids[i]);
    }
    EXPECT_EQ(f.Text("AudioDevice", "4"), "<absent>");
    // Index 3 is the slot just past the three source lines, which holds None.
    EXPECT_EQ(f.Text("AudioInput", "Index"), "3") << "absent at first: the None entry";
    EXPECT_FALSE(f.control.InputMuteControl()) << "learned only when asked";
}

TEST(SoundCardMixer, AChosenInputIndexIsKeptAndLearnedOnRequest) {
    MixerFixture f({platform::fake::StereoMixerDevice()});
    f.Settings().WriteText("AudioInput", "Index", "1");
    // Passing true makes init look up the mute control of the chosen line, index 1, which is CD.
    ASSERT_TRUE(f.control.InitSoundCardMixer(kPanel, true));
    EXPECT_EQ(f.Text("AudioInput", "Index"), "1");
    EXPECT_EQ(f.control.InputMuteControl(), platform::fake::kFakeCdMute);

    f.control.SetInputLineMute(1);
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeCdMute], Levels{1});
    // The input line chosen meanwhile by another program is taken up.
    f.Settings().WriteText("AudioInput", "Index", "2");
    f.control.SetInputLineMute(0);
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeAuxMute], Levels{0});
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeCdMute], Levels{1});
}

TEST(SoundCardMixer, LevelsGoToTheSpeakerControlsAndAreRemembered) {
    MixerFixture f({platform::fake::StereoMixerDevice()});
    ASSERT_TRUE(f.control.InitSoundCardMixer(kPanel, false));
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Balance), 128) << "centre before any set";
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Bass), 0);

    f.control.SetMixerVolume(220);
    // Volume 220 at centre balance 128 gives 56320 × 127 / 128 = 55880 on the left and 56320 on
    // the right.
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeVolume], (Levels{55880, 56320}))
        << "the volume control has id 0";
    f.control.SetMixerBalance(0);
    // Setting the balance applies the stored volume 220 again, without a new volume call.
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeVolume], (Levels{56320, 0})) << "the volume is applied again";
    f.control.SetMixerBass(200);
    // Bass and treble go to both channels with only their low 8 bits, so 0x133 becomes 0x33.
    f.control.SetMixerTreble(0x133);
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeBass], (Levels{200, 200}));
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeTreble], (Levels{0x33, 0x33}));

    // The getters return the stored values after that truncation.
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Volume), 220);
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Balance), 0);
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Bass), 200);
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Treble), 0x33);
}

TEST(SoundCardMixer, AMissingControlMakesOnlyItsOperationDoNothing) {
    // The mono fake has no bass or treble control and a single volume channel.
    MixerFixture f({platform::fake::MonoMixerDevice()});
    ASSERT_TRUE(f.control.InitSoundCardMixer(kPanel, true));
    f.control.SetMixerBass(100);
    f.control.SetMixerTreble(100);
    f.control.SetMixerVolume(110);
    EXPECT_EQ(f.mixer.levels.count(platform::fake::kFakeBass), 0u);
    EXPECT_EQ(f.mixer.levels.count(platform::fake::kFakeTreble), 0u);
    EXPECT_EQ(f.mixer.levels[platform::fake::kFakeVolume], Levels{27940}) << "the left level of centre balance";
    // The getter for a missing control gives an empty or false result, while volume still reads
    // back.
    EXPECT_FALSE(f.control.GetMixerValue(core::MixerValue::Bass));
    EXPECT_EQ(f.control.GetMixerValue(core::MixerValue::Volume), 110);
}

TEST(SoundCardMixer, WithoutAUsableMixerEveryOperationDoesNothing) {
    struct Case {
        const char* name;
        std::vector<FakeMixerDevice> devices;
        bool initResult;
    };
    // A stereo device whose opening fails.
    FakeMixerDevice failing = platform::fake::StereoMixerDevice();
    failing.opens = false;
    // With a failing first device, init is expected to fail even though a working device follows.
    // With no speakers, init still returns true, yet nothing can be set.
    const Case cases[] = {
        {"no device", {}, false},
        {"the first device fails to open", {failing, platform::fake::StereoMixerDevice()}, false},
        {"no device with speakers", {platform::fake::MixerDeviceWithoutSpeakers()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixerFixture f(c.devices);
        f.Settings().WriteText("Audio", "0", std::to_string(platform::fake::kFakeLineInMute));
        EXPECT_EQ(f.control.InitSoundCardMixer(kPanel, true), c.initResult);
        f.control.SetMixerVolume(110);
        f.control.SetMixerBalance(0);
        f.control.SetMixerBass(10);
        f.control.SetMixerTreble(10);
        f.control.SetInputLineMute(1);
        // No set call wrote any control level.
        EXPECT_TRUE(f.mixer.levels.empty());
        EXPECT_FALSE(f.control.GetMixerValue(core::MixerValue::Volume));
        EXPECT_FALSE(f.control.GetMixerValue(core::MixerValue::Balance));
    }
}

// A second init closes the device of the first, also when it then finds no
// device at all; the mixer is then no longer set up.
TEST(SoundCardMixer, ASecondInitStartsAfresh) {
    MixerFixture f({platform::fake::StereoMixerDevice()});
    ASSERT_TRUE(f.control.InitSoundCardMixer(kPanel, false));
    // With no devices left, the second search finds nothing.
    f.mixer.devices.clear();
    EXPECT_FALSE(f.control.InitSoundCardMixer(kPanel, true));
    EXPECT_FALSE(f.mixer.IsOpen());
    EXPECT_FALSE(f.control.Ready());
    f.control.SetMixerVolume(110);
    EXPECT_TRUE(f.mixer.levels.empty());
}

}  // namespace
