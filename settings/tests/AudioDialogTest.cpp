// The Audio settings dialog on the running panel: what it shows on opening
// (stored values, the mixer's, or a fresh start's), the reception options
// the TV window reports, and what the sliders, Enter, Default and Close do.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Ids.h"
#include "core/tests/PanelFixture.h"
#include "platform/fake/FakeMixer.h"
#include "settings/AudioDialog.h"
#include "settings/SoundCardMixer.h"

namespace {

namespace ad = settings::audio_dialog;
namespace win = platform::win;
using platform::WindowId;
using platform::fake::FakeDialog;
using platform::fake::FakeDialogView;
using platform::fake::LoggedCommand;

// Builds on the panel fixture, which gtest constructs afresh for each TEST_F; cases looping inside
// one test share its stores, windows and session, so they undo what they wrote themselves.
class AudioDialogTest : public coretest::PanelTest {
protected:
    // Written in the constructor, so both keys exist before any dialog in any test body opens.
    AudioDialogTest() {
        WinIni().WriteText("AP", "222APDirectory", "C:\\Glimvale");
        WinIni().WriteText("AP", "QorSettingIniFile", "QorSFile.ini");
    }

    // The TV window, which answers the question for the reception modes
    // with the panel command that carries them.
    WindowId AddTvWithModes(int modes) {
        // The fake TV window reacts only to the audio-modes question and returns 0 for every other
        // message, so commands the dialog sends it are only logged.
        return windows.Add("Kestrova Zunto", "Tv", [this, modes](WindowId, std::uint32_t msg, std::uintptr_t wp, std::intptr_t) {
            if (msg == win::kWmCommand && win::CommandId(wp) == ids::tv::kAskAudioModes) {
                // The answer goes back to the panel as a command inside the TV window's handler,
                // so the dialog has the modes before its own question returns.
                windows.Send(panel, win::kWmCommand, ids::cmd::kAudioModes, modes);
            }
            return std::intptr_t{0};
        });
    }

    // Runs the dialog; `script` acts as the user after it opened.
    void Run(const std::function<void(FakeDialog&)>& script) {
        // A new logic object per Run: nothing carries over between runs except what the stores,
        // the session and the sound card hold.
        settings::AudioDialog logic({ctx.settings, ctx.s, texts, soundCard, ctx.tv, parts});
        // The script is registered before RunModal so it runs once the dialog has opened; it must
        // close the dialog itself, which every script here does with Close.
        dialogs.OnModal(ad::kTemplate, script);
        dialogs.RunModal(logic, panel);
    }
    // Setting the position and then sending the scroll notification mirrors a drag; the dialog
    // reads the position when the notification arrives.
    static void MoveSlider(FakeDialog& d, int slider, int pos) {
        d.View().SliderSetPos(slider, pos);
        d.Scroll(slider);
    }
    // The box is checked before the command is sent because the dialog reads the check state while
    // handling the command.
    static void Click(FakeDialog& d, int option) {
        d.View().Check(option, true);
        d.Command(option);
    }

    const skin::TextStore texts;
    // One stereo device; clearing `devices` is how a case makes InitSoundCardMixer fail.
    platform::fake::FakeMixer fakeMixer{{platform::fake::StereoMixerDevice()}};
    settings::SoundCardMixer soundCard{fakeMixer, profiles, files};
};

TEST_F(AudioDialogTest, OpensWithTheTextsAndTheStoredValues) {
    // All five bits, so every reception option is enabled on opening.
    AddTvWithModes(1 | 2 | 16 | 32 | 64);
    Settings().WriteText("AudioProcAmp", "BalanceValue", "40");
    Settings().WriteText("AudioProcAmp", "BassValue", "50");
    Settings().WriteText("AudioProcAmp", "TrebleValue", "60");
    Settings().WriteText("AudioProcAmp", "VolumeValue", "70");
    Run([&](FakeDialog& d) {
        FakeDialogView& v = d.View();
        EXPECT_EQ(v.Caption(), "Audio Settings");
        EXPECT_EQ(v.At(ad::kBalanceLabel).text, "Balance:");
        EXPECT_EQ(v.At(ad::kEnter).text, "Enter");
        EXPECT_EQ(v.At(ad::kClose).text, "Close");
        // Each stored value must appear twice, as the slider position and as the text beside it;
        // the volume slider alone tops out at 220 instead of 255.
        const struct { int slider, field, high; const char* value; } shown[] = {
            {ad::kBalance, ad::kBalanceValue, 255, "40"},
            {ad::kBass, ad::kBassValue, 255, "50"},
            {ad::kTreble, ad::kTrebleValue, 255, "60"},
            {ad::kVolume, ad::kVolumeValue, 220, "70"},
        };
        for (const auto& s : shown) {
            EXPECT_EQ(v.At(s.slider).high, s.high);
            EXPECT_EQ(std::to_string(v.At(s.slider).pos), s.value);
            EXPECT_EQ(v.At(s.field).text, s.value);
        }
        EXPECT_TRUE(v.At(ad::kAutoDetect).checked) << "auto detect is on when never stored";
        EXPECT_FALSE(d.Cancel()) << "Close is the only way out";
        d.Command(ad::kClose);
    });
    // The run's result is the id of the button that ended it.
    EXPECT_EQ(dialogs.Runs().back().result, ad::kClose);
}

// A value never stored shows the sound card's value; without a working
// mixer, the value of a fresh start (the volume the panel has), not 0.
TEST_F(AudioDialogTest, ValuesNeverStoredComeFromTheMixerOrTheFreshStart) {
    AddTvWithModes(1);
    // The panel's volume is what a fresh start shows when there is no mixer to ask; 90 is chosen
    // to differ from the 150 given to the mixer.
    session.Volume = 90;
    struct Case {
        const char* name;
        bool mixerWorks;
        int balance, bass, treble, volume;
    } const cases[] = {
        {"working mixer", true, 30, 0, 200, 150},
        {"no mixer", false, 128, 0, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Devices are cleared but never restored, so the working-mixer case has to come first in
        // the table.
        if (!c.mixerWorks) fakeMixer.devices.clear();
        ASSERT_EQ(soundCard.InitSoundCardMixer(panel, false), c.mixerWorks);
        // Called in both cases; with the mixer down they have no effect the dialog can see, so it
        // falls back to 128, 0, 0 and the panel's 90. Bass is never set, so it reads 0 either way.
        soundCard.SetMixerVolume(150);
        soundCard.SetMixerBalance(30);
        soundCard.SetMixerTreble(200);
        Run([&](FakeDialog& d) {
            FakeDialogView& v = d.View();
            EXPECT_EQ(v.At(ad::kBalance).pos, c.balance);
            EXPECT_EQ(v.At(ad::kBassValue).text, std::to_string(c.bass));
            EXPECT_EQ(v.At(ad::kTreble).pos, c.treble);
            EXPECT_EQ(v.At(ad::kVolumeValue).text, std::to_string(c.volume));
            d.Command(ad::kClose);
        });
        // Close stores every value, so the section is removed to keep the next case at never
        // stored.
        Settings().DeleteSection("AudioProcAmp");
    }
}

TEST_F(AudioDialogTest, ReceptionOptionsFollowTheModesTheTvWindowReports) {
    struct Case {
        const char* name;
        int modes;
        const char* stored;
        std::vector<int> marked;
        const char* formatAfter;
    } const cases[] = {
        {"all modes, default format", 1 | 2 | 16 | 32 | 64, nullptr, {ad::kMono, ad::kLanguageA}, "17"},
        {"stereo only, stereo stored", 2, "2", {ad::kStereo}, "2"},
        {"mono only, language C stored", 1, "64", {ad::kMono}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's TV window is removed so only one window answers the question; Tv()
        // is 0 when none exists.
        if (Tv() != 0) windows.Remove(Tv());
        AddTvWithModes(c.modes);
        Settings().DeleteSection("AudioFormat");
        if (c.stored != nullptr) Settings().WriteText("AudioFormat", "AudioFormat", c.stored);
        Run([&](FakeDialog& d) {
            FakeDialogView& v = d.View();
            const struct { int id, bit; } options[] = {
                {ad::kMono, 1}, {ad::kStereo, 2}, {ad::kLanguageA, 16}, {ad::kLanguageB, 32}, {ad::kLanguageC, 64}};
            for (const auto& o : options) {
                // An option is enabled exactly when its bit is in the modes the TV window
                // reported.
                EXPECT_EQ(v.At(o.id).enabled, (c.modes & o.bit) != 0) << o.id;
                const bool marked = std::find(c.marked.begin(), c.marked.end(), o.id) != c.marked.end();
                EXPECT_EQ(v.At(o.id).checked, marked) << o.id;
            }
            EXPECT_EQ(Setting("AudioFormat", "AudioFormat"), c.stored == nullptr ? "<none>" : c.formatAfter);
            d.Command(ad::kClose);
        });
    }
}

TEST_F(AudioDialogTest, EnterSendsTheMarkedModesAndALanguageExcludesTheOthers) {
    const WindowId tv = AddTvWithModes(1 | 2 | 16 | 32 | 64);
    Run([&](FakeDialog& d) {
        // The first Enter sends the opening marks, 1|16 = 17. Clicking language B unmarks A but
        // leaves mono, so the second Enter sends 1|32 = 33, and that last value is the one stored.
        d.Command(ad::kEnter);
        Click(d, ad::kLanguageB);
        EXPECT_FALSE(d.View().At(ad::kLanguageA).checked);
        EXPECT_TRUE(d.View().At(ad::kMono).checked) << "only the languages exclude each other";
        d.Command(ad::kEnter);
        d.Command(ad::kClose);
    });
    const std::vector<LoggedCommand> toTv = windows.CommandsTo(tv);
    // The false in each entry means sent, not posted; the modes question comes first because it is
    // asked on opening.
    const std::vector<LoggedCommand> expected = {
        {ids::tv::kAskAudioModes, 0, false},
        {ids::tv::kAudioReception, 17, false},
        {ids::tv::kAudioReception, 33, false},
    };
    EXPECT_EQ(toTv, expected);
    EXPECT_EQ(Setting("AudioFormat", "AudioFormat"), "33");
}

TEST_F(AudioDialogTest, SlidersSetTheSoundCardAtOnceAndCloseStoresThem) {
    const WindowId tv = AddTvWithModes(1);
    ASSERT_TRUE(soundCard.InitSoundCardMixer(panel, false));
    // Starting muted at volume 0 makes the volume move show both effects: a new volume and the
    // sound turned back on.
    session.Muted = 1;
    session.Volume = 0;
    Run([&](FakeDialog& d) {
        // The log of panel parts is cleared after opening, so only calls caused by the slider
        // remain.
        parts.Clear();
        MoveSlider(d, ad::kVolume, 200);
        EXPECT_EQ(d.View().At(ad::kVolumeValue).text, "200");
        EXPECT_EQ(session.Volume, 200);
        EXPECT_EQ(session.Muted, 0) << "moving the volume makes the sound audible";
        EXPECT_EQ(parts.calls, (std::vector<std::string>{"DrawVolumeBar", "DrawMuteButton(0)"}));
        MoveSlider(d, ad::kBalance, 0);
        MoveSlider(d, ad::kBass, 99);
        MoveSlider(d, ad::kTreble, 77);
        EXPECT_EQ(d.View().At(ad::kTrebleValue).text, "77");
        // The box is cleared without a command; Close reads its state and stores FALSE.
        d.View().Check(ad::kAutoDetect, false);
        EXPECT_EQ(Setting("AudioProcAmp", "VolumeValue"), "<none>") << "only Close stores";
        d.Command(ad::kClose);
    });
    using Levels = std::vector<std::uint32_t>;
    // The fake mixer logs the levels it was given. These entries show the moves reached the sound
    // card while the dialog was open, before Close.
    EXPECT_EQ(fakeMixer.levels[platform::fake::kFakeVolume], (Levels{51200, 0}));
    EXPECT_EQ(fakeMixer.levels[platform::fake::kFakeBass], (Levels{99, 99}));
    EXPECT_EQ(fakeMixer.levels[platform::fake::kFakeTreble], (Levels{77, 77}));
    const std::vector<LoggedCommand> toTv = windows.CommandsTo(tv);
    // Three commands: the modes question from opening, then posted notices for bass and treble.
    // Balance and volume tell the TV window nothing.
    ASSERT_EQ(toTv.size(), 3u);
    EXPECT_EQ(toTv[1], (LoggedCommand{ids::tv::kBassChanged, 0, true}));
    EXPECT_EQ(toTv[2], (LoggedCommand{ids::tv::kTrebleChanged, 0, true}));
    EXPECT_EQ(Setting("AudioProcAmp", "BalanceValue"), "0");
    EXPECT_EQ(Setting("AudioProcAmp", "BassValue"), "99");
    EXPECT_EQ(Setting("AudioProcAmp", "TrebleValue"), "77");
    EXPECT_EQ(Setting("AudioProcAmp", "VolumeValue"), "200");
    EXPECT_EQ(Setting("vemla", "AudioAutoDetect"), "FALSE");
}

// Default sets the fresh start's values; the volume it sets is heard, so a
// muted panel is muted no more.
TEST_F(AudioDialogTest, DefaultRestoresTheFreshStartAndUnmutes) {
    AddTvWithModes(1);
    ASSERT_TRUE(soundCard.InitSoundCardMixer(panel, false));
    Settings().WriteText("AudioProcAmp", "BalanceValue", "3");
    Settings().WriteText("AudioProcAmp", "VolumeValue", "4");
    session.Muted = 1;
    Run([&](FakeDialog& d) {
        parts.Clear();
        // Default puts up balance 128, bass and treble 0 and volume 110, the same fresh values as
        // the no-mixer case, whatever was stored.
        d.Command(ad::kDefault);
        FakeDialogView& v = d.View();
        EXPECT_EQ(v.At(ad::kBalance).pos, 128);
        EXPECT_EQ(v.At(ad::kBassValue).text, "0");
        EXPECT_EQ(v.At(ad::kTrebleValue).text, "0");
        EXPECT_EQ(v.At(ad::kVolume).pos, 110);
        EXPECT_EQ(v.At(ad::kVolumeValue).text, "110");
        d.Command(ad::kClose);
    });
    // Default changes the panel's volume and mute state right away, and the panel redraws its bar
    // and mute button.
    EXPECT_EQ(session.Volume, 110);
    EXPECT_EQ(session.Muted, 0);
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"DrawVolumeBar", "DrawMuteButton(0)"}));
    // The volume Default set went to the mixer at once; the stored keys are written only when
    // Close runs.
    EXPECT_EQ(fakeMixer.levels[platform::fake::kFakeVolume], (std::vector<std::uint32_t>{27940, 28160}));
    EXPECT_EQ(Setting("AudioProcAmp", "BalanceValue"), "128");
    EXPECT_EQ(Setting("AudioProcAmp", "VolumeValue"), "110");
}

}  // namespace
