/*
 * Sets up and drives the speaker controls of the first mixer device that has speakers.
 * InitSoundCardMixer must succeed first: it records the device's channel count and control ids and
 * writes the source line list to the settings INI. Until then every setter does nothing and every
 * getter returns no value. Volume and balance go together through one control via VolumeLevels,
 * and every set passes through Guarded, which drops calls made while another set is running.
 */
#include "settings/SoundCardMixer.h"

#include <string>

#include "core/Startup.h"
#include "tvlink/TvLink.h"

namespace settings {

namespace {

// Default used when reading the input Index, so getting it back means no Index has been written
// yet.
constexpr std::int32_t kIndexAbsent = 500;

}  // namespace

// Worked: volume 200, balance 64 gives left 51200 and right 2*64*200 = 25600; balance 200 gives
// right 51200 and left 2*55*200 = 22000. Values are masked to 0..255, and zero channels still
// yields one level.
std::vector<std::uint32_t> VolumeLevels(int volume, int balance, std::uint32_t channels) {
    const std::uint32_t v = static_cast<std::uint32_t>(volume) & 0xFF;
    const std::uint32_t b = static_cast<std::uint32_t>(balance) & 0xFF;
    std::uint32_t left = v * 256;
    std::uint32_t right = v * 256;
    if (b < 128) {
        right = 2 * b * v;
    } else {
        left = 2 * (255 - b) * v;
    }
    std::vector<std::uint32_t> levels(channels > 1 ? channels : 1, right);
    levels[0] = left;
    return levels;
}

// The current volume, balance, bass and treble are kept, so a later set of one reuses the others.
void SoundCardMixer::Reset() {
    mixer_.Close();
    ready_ = false;
    channels_ = 0;
    volume_.reset();
    bass_.reset();
    treble_.reset();
    inputMute_.reset();
}

bool SoundCardMixer::InitSoundCardMixer(platform::WindowId notify, bool learn) {
    // A second run starts afresh: the device of the first is closed.
    Reset();
    platform::ProfileStore& winIni = profiles_.WinIni();
    const std::string directory = tvlink::InstallationDirectory(winIni, files_);
    settings_ = profiles_.OpenPrivate(
        core::BuildIniPath(directory, winIni.ReadText("AP", "QorSettingIniFile", "", 260)));
    files_.SetCurrentDirectory(directory);

    const std::uint32_t count = mixer_.DeviceCount();
    // With no device the settings INI is open but ready_ stays false.
    if (count == 0) return false;
    std::optional<platform::MixerSpeakers> speakers;
    for (std::uint32_t device = 0; device < count; ++device) {
        // Opening a device closes the one looked at before.
        if (!mixer_.OpenDevice(device, notify)) {
            Reset();
            return false;
        }
        const std::optional<std::string> name = mixer_.ProductName();
        // Devices without a product name are skipped; each named device tried is written as the
        // sound card, so the last one examined stays stored.
        if (!name) continue;
        winIni.WriteText("AudioDevice", "SoundCard", *name);
        speakers = mixer_.Speakers();
        if (speakers) break;
    }

    std::vector<platform::MixerLine> lines;
    if (speakers) {
        channels_ = speakers->channels;
        volume_ = speakers->volumeControl;
        bass_ = speakers->bassControl;
        treble_ = speakers->trebleControl;
        lines = mixer_.SourceLinesWithMute();
    }
    // Line i is stored as AudioDevice/i with its mute id as Audio/i, then a final "None" row with
    // id 0; with three lines, Index 3 means no input line.
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        settings_->WriteText("AudioDevice", std::to_string(i), lines[i].shortName);
        settings_->WriteText("Audio", std::to_string(i), std::to_string(lines[i].muteControlId));
    }
    settings_->WriteText("AudioDevice", std::to_string(i), "None");
    settings_->WriteText("Audio", std::to_string(i), "0");
    // The Index is set to the None row only when none was stored; an existing choice is kept.
    if (static_cast<std::int32_t>(settings_->ReadInt("AudioInput", "Index", kIndexAbsent)) == kIndexAbsent) {
        settings_->WriteText("AudioInput", "Index", std::to_string(i));
    }

    if (learn) {
        const std::uint32_t index = settings_->ReadInt("AudioInput", "Index", 0);
        // An Index on the None row or beyond the lines leaves no input mute control.
        if (index < lines.size()) inputMute_ = lines[index].muteControlId;
    }
    // Set even when no device had speakers; the controls are then empty and every setter does
    // nothing.
    ready_ = true;
    return true;
}

template <typename Set>
void SoundCardMixer::Guarded(const std::optional<std::uint32_t>& control, Set set) {
    if (!ready_ || !control || busy_) return;
    busy_ = true;
    set(*control);
    busy_ = false;
}

void SoundCardMixer::SetMixerVolume(int volume) {
    Guarded(volume_, [&](std::uint32_t control) {
        currentVolume_ = volume & 0xFF;
        mixer_.SetControlChannels(control, VolumeLevels(currentVolume_, currentBalance_, channels_));
    });
}

void SoundCardMixer::SetMixerBalance(int balance) {
    Guarded(volume_, [&](std::uint32_t control) {
        currentBalance_ = balance & 0xFF;
        mixer_.SetControlChannels(control, VolumeLevels(currentVolume_, currentBalance_, channels_));
    });
}

void SoundCardMixer::SetMixerBass(int bass) {
    Guarded(bass_, [&](std::uint32_t control) {
        currentBass_ = bass & 0xFF;
        mixer_.SetControlChannels(control, {static_cast<std::uint32_t>(currentBass_)});
    });
}

void SoundCardMixer::SetMixerTreble(int treble) {
    Guarded(treble_, [&](std::uint32_t control) {
        currentTreble_ = treble & 0xFF;
        mixer_.SetControlChannels(control, {static_cast<std::uint32_t>(currentTreble_)});
    });
}

void SoundCardMixer::SetInputLineMute(int on) {
    if (!ready_ || busy_) return;
    // Whoever chooses the input line may have changed it since the start.
    const std::string index = settings_->ReadText("AudioInput", "Index", "0", 4);
    // An id of 0, as on the None row, keeps the control found before.
    if (const std::uint32_t id = settings_->ReadInt("Audio", index, 0); id != 0) inputMute_ = id;
    Guarded(inputMute_, [&](std::uint32_t control) { mixer_.SetControl(control, on != 0 ? 1 : 0); });
}

std::optional<int> SoundCardMixer::GetMixerValue(core::MixerValue which) {
    if (!ready_) return std::nullopt;
    switch (which) {
        case core::MixerValue::Volume:
            if (volume_) return currentVolume_;
            break;
        case core::MixerValue::Balance:
            // Balance is reported only when the volume control exists, since it is applied through
            // that control.
            if (volume_) return currentBalance_;
            break;
        case core::MixerValue::Bass:
            if (bass_) return currentBass_;
            break;
        case core::MixerValue::Treble:
            if (treble_) return currentTreble_;
            break;
    }
    return std::nullopt;
}

}  // namespace settings
