// In-memory sound-card mixer devices for tests.  Each device has a product
// name (absent: its capabilities cannot be read), maybe a speaker
// destination with its level controls, and the speaker line's source lines
// with mute switches.  Opening a device closes the one open before, as the
// real mixer does; the fake counts what is open and keeps every level set,
// per channel, by control id.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Mixer.h"

namespace platform::fake {

struct FakeMixerDevice {
    std::optional<std::string> productName = "Fake Audio";
    std::optional<MixerSpeakers> speakers;
    std::vector<MixerLine> sources;  // the speaker line's source lines that have a mute switch
    bool opens = true;
};

// Control ids of the devices below; the volume control has id 0, which is a
// valid id.
inline constexpr std::uint32_t kFakeVolume = 0;
inline constexpr std::uint32_t kFakeBass = 7;
inline constexpr std::uint32_t kFakeTreble = 8;
inline constexpr std::uint32_t kFakeLineInMute = 21;
inline constexpr std::uint32_t kFakeCdMute = 22;
inline constexpr std::uint32_t kFakeAuxMute = 23;

// Two-channel speakers with volume, bass and treble; three source lines.
inline FakeMixerDevice StereoMixerDevice(std::string name = "Fake Stereo Audio") {
    FakeMixerDevice d;
    d.productName = std::move(name);
    d.speakers = MixerSpeakers{2, kFakeVolume, kFakeBass, kFakeTreble};
    d.sources = {{"Line In", kFakeLineInMute}, {"CD", kFakeCdMute}, {"Aux", kFakeAuxMute}};
    return d;
}

// One-channel speakers with a volume control only; one source line.
inline FakeMixerDevice MonoMixerDevice(std::string name = "Fake Mono Audio") {
    FakeMixerDevice d;
    d.productName = std::move(name);
    d.speakers = MixerSpeakers{1, kFakeVolume, std::nullopt, std::nullopt};
    d.sources = {{"Line In", kFakeLineInMute}};
    return d;
}

// A device without a speaker destination (a recording-only device).
inline FakeMixerDevice MixerDeviceWithoutSpeakers(std::string name = "Fake Capture") {
    FakeMixerDevice d;
    d.productName = std::move(name);
    return d;
}

class FakeMixer final : public Mixer {
public:
    FakeMixer() = default;
    explicit FakeMixer(std::vector<FakeMixerDevice> devices) : devices(std::move(devices)) {}

    std::vector<FakeMixerDevice> devices;
    std::vector<std::uint32_t> openedLog;                       // every device opened, in order
    std::vector<WindowId> notifyLog;                            // the notify window of each open
    std::map<std::uint32_t, std::vector<std::uint32_t>> levels; // last levels set per control id

    std::optional<std::uint32_t> OpenIndex() const { return open_; }
    bool IsOpen() const { return open_.has_value(); }

    bool Open() override { return OpenDevice(0, 0); }
    std::uint32_t DeviceCount() override { return static_cast<std::uint32_t>(devices.size()); }
    bool OpenDevice(std::uint32_t index, WindowId notify) override {
        open_.reset();
        if (index >= devices.size() || !devices[index].opens) return false;
        open_ = index;
        openedLog.push_back(index);
        notifyLog.push_back(notify);
        return true;
    }
    void Close() override { open_.reset(); }
    std::optional<std::string> ProductName() override {
        if (!open_) return std::nullopt;
        return Device().productName;
    }
    std::optional<MixerSpeakers> Speakers() override {
        if (!open_) return std::nullopt;
        return Device().speakers;
    }
    std::vector<MixerLine> SourceLinesWithMute() override {
        if (!open_ || !Device().speakers) return {};
        return Device().sources;
    }
    bool SetControl(std::uint32_t controlId, std::uint32_t value) override {
        if (!Known(controlId)) return false;
        levels[controlId] = {value};
        return true;
    }
    std::optional<std::uint32_t> GetControl(std::uint32_t controlId) override {
        const auto it = levels.find(controlId);
        if (!Known(controlId) || it == levels.end() || it->second.empty()) return std::nullopt;
        return it->second.front();
    }
    bool SetVolume(std::uint32_t value) override {
        const auto s = Speakers();
        return s && s->volumeControl && SetControl(*s->volumeControl, value);
    }
    // As many levels as the speaker line has channels, like the real mixer:
    // missing ones repeat the last level given, surplus ones are left out.
    bool SetControlChannels(std::uint32_t controlId, const std::vector<std::uint32_t>& given) override {
        if (given.empty() || !Known(controlId)) return false;
        const std::uint32_t channels = Device().speakers->channels > 1 ? Device().speakers->channels : 1;
        std::vector<std::uint32_t> values(channels);
        for (std::uint32_t i = 0; i < channels; ++i) values[i] = i < given.size() ? given[i] : given.back();
        levels[controlId] = values;
        return true;
    }

private:
    FakeMixerDevice& Device() { return devices.at(*open_); }
    bool Known(std::uint32_t id) {
        if (!open_ || !Device().speakers) return false;
        const MixerSpeakers& s = *Device().speakers;
        if (s.volumeControl == id || s.bassControl == id || s.trebleControl == id) return true;
        for (const MixerLine& line : Device().sources) {
            if (line.muteControlId == id) return true;
        }
        return false;
    }

    std::optional<std::uint32_t> open_;
};

}  // namespace platform::fake
