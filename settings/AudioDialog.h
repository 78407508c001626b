// The Audio settings dialog (resource 1263), opened by the panel's STEREO
// button: four sliders set balance, bass, treble and volume on the sound
// card at once, the reception options choose the sound mode the TV window
// decodes (sent by Enter), and Close stores the slider values and the
// stereo auto-detect choice.
#pragma once

#include "common/PanelSession.h"
#include "core/MixerControl.h"
#include "core/PanelParts.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace settings {

namespace audio_dialog {
inline constexpr int kTemplate = 1263;
inline constexpr int kSoundCardGroup = 1179;
inline constexpr int kBalanceLabel = 1116, kBalance = 1110, kBalanceValue = 1115;
inline constexpr int kBassLabel = 1114, kBass = 1111, kBassValue = 1117;
inline constexpr int kTrebleLabel = 1118, kTreble = 1112, kTrebleValue = 1119;
inline constexpr int kVolumeLabel = 1120, kVolume = 1113, kVolumeValue = 1121;
inline constexpr int kDefault = 1122;
inline constexpr int kReceptionGroup = 1221;
inline constexpr int kAutoDetect = 1220;
inline constexpr int kMono = 1104, kStereo = 1103;
inline constexpr int kLanguageA = 1108, kLanguageB = 1105, kLanguageC = 1109;
inline constexpr int kEnter = 1123;
inline constexpr int kClose = 1;  // IDOK
}  // namespace audio_dialog

// Reception mode bits, as in [AudioFormat] AudioFormat and the TV window's
// report of the modes available.
namespace reception {
inline constexpr int kMono = 1, kStereo = 2, kLanguageA = 16, kLanguageB = 32, kLanguageC = 64;
}

// Values of a fresh start: what the dialog shows for a value neither stored
// nor known to the mixer, and what Default sets.
inline constexpr int kDefaultBalance = 128;
inline constexpr int kDefaultBass = 0;
inline constexpr int kDefaultTreble = 0;
inline constexpr int kDefaultVolume = 110;

struct AudioDialogServices {
    platform::ProfileStore& settings;
    core::PanelSession& s;
    const skin::TextStore& texts;
    core::MixerControl& mixer;
    tvlink::TvLink& tv;
    core::PanelParts& parts;  // the LCD volume bar and the mute button
};

class AudioDialog final : public platform::DialogLogic {
public:
    explicit AudioDialog(const AudioDialogServices& services) : d_(services) {}

    int TemplateId() const override { return audio_dialog::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    void OnScroll(platform::DialogView& view, int id) override;
    // No system menu: Close is the only way out.
    bool OnCancel(platform::DialogView& view) override { return false; }

private:
    void SetVolume(platform::DialogView& view, int volume);
    void ApplyDefaults(platform::DialogView& view);
    void Store(platform::DialogView& view);

    AudioDialogServices d_;
};

}  // namespace settings
