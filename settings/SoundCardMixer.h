// The panel's sound-card control over the multimedia mixer: at start it
// picks the first device with a speaker destination, finds the speaker
// line's volume, bass and treble controls, and lists the source lines with
// mute switches in the settings file for whoever chooses the tuner's input
// line; afterwards it sets volume with balance, bass and treble on the
// speakers and switches the chosen input line's mute.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/MixerControl.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/Profile.h"

namespace settings {

// Levels for the speaker line's volume control: volume v with balance b
// (both 0..255; b 0 full left, 255 full right, 128 centre), one per channel
// of a line with `channels` channels (channel 0 left, the others right).
std::vector<std::uint32_t> VolumeLevels(int volume, int balance, std::uint32_t channels);

class SoundCardMixer final : public core::MixerControl {
public:
    SoundCardMixer(platform::Mixer& mixer, platform::ProfileProvider& profiles, platform::Files& files)
        : mixer_(mixer), profiles_(profiles), files_(files) {}

    bool InitSoundCardMixer(platform::WindowId notify, bool learn) override;
    void SetMixerVolume(int volume) override;
    void SetMixerBalance(int balance) override;
    void SetMixerBass(int bass) override;
    void SetMixerTreble(int treble) override;
    void SetInputLineMute(int on) override;
    std::optional<int> GetMixerValue(core::MixerValue which) override;

    bool Ready() const { return ready_; }
    std::optional<std::uint32_t> InputMuteControl() const { return inputMute_; }

private:
    // Runs `set` unless the mixer is not set up, the control is none or a set
    // is under way.
    template <typename Set>
    void Guarded(const std::optional<std::uint32_t>& control, Set set);
    void Reset();

    platform::Mixer& mixer_;
    platform::ProfileProvider& profiles_;
    platform::Files& files_;
    std::unique_ptr<platform::ProfileStore> settings_;

    bool ready_ = false;
    std::uint32_t channels_ = 0;
    std::optional<std::uint32_t> volume_, bass_, treble_, inputMute_;
    int currentVolume_ = 0;
    int currentBalance_ = 128;
    int currentBass_ = 0;
    int currentTreble_ = 0;
    bool busy_ = false;
};

}  // namespace settings
