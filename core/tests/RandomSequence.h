// Long seeded random sequences over the whole portable panel: any command
// the panel routes with any value (the TV window's and the playback window's
// notifications among them, so they come when nobody waits for them, twice
// or never), time passing with its timers, the TV window and the playback
// window vanishing and coming back, the standby hotkey and device changes.
// After every step the run-time state, the settings file and the messages
// sent must still make sense.  A failure names its seed and step
// (QOR_RANDOM_SEEDS=N runs N seeds, QOR_RANDOM_STEPS=N steps).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "platform/ini/IniText.h"
#include "core/Dispatcher.h"
#include "core/tests/PanelFixture.h"

namespace coretest {

namespace win = platform::win;
using platform::WindowId;

inline constexpr char kPlaybackClass[] = "ZolvaneMediaPlayer";
inline constexpr char kPlaybackTitle[] = "Zolvane Media Player";

inline int FromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

// Air TV of Germany with a few channels found, a capture directory on a
// drive with room, and numbers wherever the panel keeps numbers.
inline constexpr char kSeed[] =
    "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
    "[ZuntoCrossbar]\r\nInputSource=4\r\n"
    "[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n5=TRUE\r\n7=TRUE\r\n"
    "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n24=TRUE\r\n27=TRUE\r\n"
    "[TVTuner]\r\nTVChannelAir=21\r\nTVChannelCable=5\r\n"
    "[AudioProcAmp]\r\nVolumeValue=100\r\nBalanceValue=128\r\nBassValue=0\r\nTrebleValue=0\r\n"
    "[VideoProcAmp]\r\nBrightnessValue=50\r\nContrastValue=50\r\nHueValue=50\r\nSaturationValue=50\r\n"
    "[vemla]\r\nCaptureFile=D:\\Capture\\\r\nTimeShiftFileRoot=D:\\Capture\\TimeShift.mpg\r\nDiskFreeSpace=0\r\n"
    "[VideoStandard]\r\nVideoStandard=4\r\n";

inline bool IsDecimal(const std::string& v) {
    std::size_t i = (!v.empty() && v[0] == '-') ? 1 : 0;
    if (i == v.size()) return false;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9') return false;
    }
    return true;
}

inline bool IsFlagLike(const std::string& v) {
    std::string lower;
    for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true" || lower == "false";
}

inline std::map<std::string, std::map<std::string, std::string>> Values(const std::string& text) {
    return platform::ini::Document::Parse(text).Values();
}

class RandomSequence : public PanelTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        files.AddDrive("D:", 4000ull << 20);
        files.CreateDirectory("D:\\Capture");
        Settings().SetText(kSeed);
        // The TV window program appears when the panel starts it.
        processes.OnRun([this](const std::string& line, int) {
            if (line.find("video.ex_") != std::string::npos) known_.insert(AddTv());
        });
        known_.insert(panel);
        known_.insert(AddTv());
        Create();
        Pump();
        for (const auto& [section, keys] : Values(kSeed)) {
            for (const auto& [key, value] : keys) {
                if (IsDecimal(value)) numeric_.insert(section + "/" + key);
            }
        }
        commands_ = core::RoutedCommands();
        // Commands that end the panel end the sequence too early to be
        // worth drawing.
        std::erase_if(commands_, [](std::uint16_t id) { return id == ids::cmd::kDestroy || id == ids::cmd::kClose; });
    }

    // One random step; its description for the failure message.  Steps that
    // end without the panel handling a message clear `handled`.
    virtual std::string Step(std::mt19937& rng, bool& handled) {
        handled = true;
        lastCommand_ = 0;
        const int kind = static_cast<int>(rng() % 100);
        if (kind < 60) {
            static constexpr std::intptr_t kValues[] = {0, 1, 2, 3, 5, 21, 100, 255, -1, 65535, 1 << 20};
            const std::uint16_t id = commands_[rng() % commands_.size()];
            const std::intptr_t value = kValues[rng() % std::size(kValues)];
            Command(id, value);
            lastCommand_ = id;
            return "command " + std::to_string(id) + " " + std::to_string(value);
        }
        if (kind < 80) {
            const std::uint64_t ms = rng() % 4000;
            Advance(ms);
            Pump();
            handled = false;  // a TV window start may run out with no message after it
            return "time +" + std::to_string(ms) + " ms";
        }
        if (kind < 85) {
            if (const WindowId tv = Tv()) {
                windows.Remove(tv);
                handled = false;
                return "the TV window vanishes";
            }
            known_.insert(AddTv());
            handled = false;
            return "a TV window appears";
        }
        if (kind < 90) {
            if (const WindowId player = windows.Find(kPlaybackClass, kPlaybackTitle)) {
                windows.Remove(player);
                handled = false;
                return "the playback window vanishes";
            }
            known_.insert(windows.Add(kPlaybackClass, kPlaybackTitle));
            handled = false;
            return "a playback window appears";
        }
        if (kind < 95) {
            windows.Send(panel, win::kWmHotkey, 0, 0);
            Pump();
            return "standby hotkey";
        }
        windows.Send(panel, win::kWmDeviceChange, 0, 0);
        Pump();
        return "device change";
    }

    // What must hold after every step; empty when it all does.  `handled`:
    // the panel handled a message in the step.
    virtual std::string Violation(bool handled) {
        const core::PanelSession& s = session;
        std::ostringstream why;
        const std::pair<const char*, std::int32_t> flags[] = {
            {"Recording", s.Recording},         {"TimeShifting", s.TimeShifting},
            {"PlayingBack", s.PlayingBack},     {"AwaitingTv", s.AwaitingTv},
            {"Standby", s.Standby},             {"FmMode", s.FmMode},
            {"AirMode", s.AirMode},             {"VideoInMode", s.VideoInMode},
            {"AirScanning", s.AirScanning},     {"CableScanning", s.CableScanning},
            {"FmScanning", s.FmScanning},       {"SnapshotPending", s.SnapshotPending},
            {"Muted", s.Muted},                 {"FileListOpen", s.FileListOpen},
            {"ChannelListOpen", s.ChannelListOpen}, {"RecordToggleReady", s.RecordToggleReady},
        };
        for (const auto& [name, value] : flags) {
            if (value != 0 && value != 1) why << name << " is " << value << "; ";
        }
        if (s.Recording && s.PlayingBack) why << "recording and playing back at once; ";
        if (s.AirScanning + s.CableScanning + s.FmScanning > 1) why << "two scans at once; ";
        if (lastCommand_ == ids::cmd::kScanEnded && s.Scanning()) why << "a scan outlived its end (40111); ";
        // A TV channel within the band's range (the fully scan list numbers
        // its entries otherwise).
        if (!s.FmMode && !s.VideoInMode && !s.FullScanOpen &&
            Settings().ReadText("vemla", "UseFullScan", "", 16) != "TRUE" && !ctx.channels.InBand(s.ChannelNow, s.AirMode != 0)) {
            why << "channel " << s.ChannelNow << " outside the " << (s.AirMode ? "air" : "cable") << " band; ";
        }
        if (s.Volume < 0 || s.Volume > 220) why << "volume " << s.Volume << "; ";
        if (s.SourceCode < 1 || s.SourceCode > 5) why << "source code " << s.SourceCode << "; ";
        if (s.FmMode != (s.SourceCode == 1)) why << "FM mode " << s.FmMode << " with source " << s.SourceCode << "; ";
        if (handled && s.AwaitingTv && !ctx.tv.Exists() && !ctx.tv.StartPending() &&
            windows.Find(kPlaybackClass, kPlaybackTitle) == 0) {
            why << "waiting for a TV or playback window that is not there; ";
        }
        if (handled && !ctx.tv.Exists() && !ctx.tv.StartPending() &&
            (s.Recording || s.TimeShifting || s.PlayingBack || s.SnapshotPending || s.Scanning())) {
            why << "something still runs in a TV window that is gone; ";
        }

        // The settings file: flags spelt TRUE or FALSE, numbers stay numbers,
        // nothing torn.
        for (const auto& [section, keys] : Values(Settings().Text())) {
            for (const auto& [key, value] : keys) {
                if (IsFlagLike(value) && value != "TRUE" && value != "FALSE") {
                    why << "[" << section << "] " << key << "=" << value << "; ";
                }
                if (numeric_.count(section + "/" + key) != 0 && !IsDecimal(value)) {
                    why << "[" << section << "] " << key << " is not a number: '" << value << "'; ";
                }
            }
        }

        // Messages only to the windows the panel talks with.
        for (const platform::fake::LoggedMessage& m : windows.Log()) {
            if (known_.count(m.target) == 0) {
                why << "message " << m.msg << " (" << m.wParam << ", " << m.lParam << ") to unknown window " << m.target
                    << "; ";
            }
        }
        return why.str();
    }

    // Runs QOR_RANDOM_STEPS steps of the sequence of the test's seed.
    void RunSequence() {
        const int steps = FromEnvironment("QOR_RANDOM_STEPS", 3000);
        rng_.seed(static_cast<std::uint32_t>(GetParam()));
        std::vector<std::string> recent;
        for (int i = 0; i < steps; ++i) {
            bool handled = true;
            recent.push_back(Step(rng_, handled));
            if (recent.size() > 12) recent.erase(recent.begin());
            const std::string why = Violation(handled);
            if (!why.empty()) {
                std::string trail;
                for (const std::string& r : recent) trail += "\n  " + r;
                FAIL() << "seed " << GetParam() << ", step " << i << ": " << why << "\nlast steps:" << trail;
            }
        }
    }

    std::mt19937 rng_;
    std::vector<std::uint16_t> commands_;
    std::uint16_t lastCommand_ = 0;  // the command of the last step, if it was one
    std::set<std::string> numeric_;
    std::set<WindowId> known_;
};

}  // namespace coretest
