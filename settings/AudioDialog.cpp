/*
 * Runs the Audio dialog's logic over the profile, mixer, TV link and panel parts. OnInit sets each
 * slider from its stored value, else from the mixer, else from a fresh-start value, then asks the
 * TV window which reception modes exist and checks the stored ones. Moving a slider applies its
 * value to the sound card at once; Enter sums the checked option bits, stores them and sends them
 * to the TV window; Close writes the slider fields and the auto-detect choice and ends the dialog.
 */
#include "settings/AudioDialog.h"

#include <string>

#include "common/Ids.h"
#include "platform/DialogControls.h"

namespace settings {

namespace {

namespace ad = audio_dialog;

// Lies above every slider's upper bound (255, or 220 for volume), so reading it back means the key
// is absent; a stored 256 is taken as absent too.
constexpr std::int32_t kNotStored = 256;

// One slider row: its [AudioProcAmp] key, slider and value field IDs, slider maximum and the mixer
// value it mirrors.
struct Level {
    const char* key;  // in [AudioProcAmp]
    int slider, field;
    int high;
    core::MixerValue mixerValue;
};

// Volume's slider stops at 220, the others at 255.
const Level kLevels[] = {
    {"BalanceValue", ad::kBalance, ad::kBalanceValue, 255, core::MixerValue::Balance},
    {"BassValue", ad::kBass, ad::kBassValue, 255, core::MixerValue::Bass},
    {"TrebleValue", ad::kTreble, ad::kTrebleValue, 255, core::MixerValue::Treble},
    {"VolumeValue", ad::kVolume, ad::kVolumeValue, 220, core::MixerValue::Volume},
};

struct Option {
    int id;
    int bit;
};

// Pairs each reception radio button with its mode bit; used to enable, check and sum the options.
const Option kOptions[] = {
    {ad::kMono, reception::kMono},           {ad::kStereo, reception::kStereo},
    {ad::kLanguageA, reception::kLanguageA}, {ad::kLanguageB, reception::kLanguageB},
    {ad::kLanguageC, reception::kLanguageC},
};

// The three language radios, kept mutually exclusive by hand in OnCommand.
const int kLanguages[] = {ad::kLanguageA, ad::kLanguageB, ad::kLanguageC};

// Keeps slider and text field in step; Store later saves the text field, so both must show the
// same value.
void ShowLevel(platform::DialogView& view, int slider, int field, int value) {
    platform::Trackbar(view, slider).SetPos(value);
    platform::TextField(view, field).SetText(std::to_string(value));
}

}  // namespace

void AudioDialog::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::AudioDialog)) {
        if (t.control == skin::kCaption) {
            view.SetCaption(t.text);
        } else {
            view.SetText(t.control, t.text);
        }
    }

    // A value never stored shows what the sound card has now; without a
    // working mixer, the value of a fresh start.
    for (const Level& level : kLevels) {
        platform::Trackbar(view, level.slider).SetRange(0, level.high);
        int value = static_cast<int>(d_.settings.ReadInt("AudioProcAmp", level.key, kNotStored));
        if (value == kNotStored) {
            const std::optional<int> known = d_.mixer.GetMixerValue(level.mixerValue);
            if (known) {
                value = *known;
            } else {
                switch (level.mixerValue) {
                    case core::MixerValue::Balance: value = kDefaultBalance; break;
                    case core::MixerValue::Bass: value = kDefaultBass; break;
                    case core::MixerValue::Treble: value = kDefaultTreble; break;
                    // Volume falls back to the panel's current volume rather than kDefaultVolume.
                    case core::MixerValue::Volume: value = d_.s.Volume; break;
                }
            }
        }
        ShowLevel(view, level.slider, level.field, value);
    }

    // The TV window answers with the modes available (panel command 42225)
    // before the send returns.
    d_.tv.Send(ids::tv::kAskAudioModes, 0);
    const int available = d_.s.AudioModeMask;
    for (const Option& option : kOptions) platform::RadioButton(view, option.id).Enable((available & option.bit) != 0);

    // The default 17 is kMono plus kLanguageA (1 + 16).
    const int format = static_cast<int>(d_.settings.ReadInt("AudioFormat", "AudioFormat", 17));
    // Example: stored 17 with modes 3 available gives 17 & 3 = 1, so the check loop runs and
    // checks Mono and Language A by their stored bits; if no stored bit is available, the format
    // is reset to 1 and Mono checked.
    if ((format & available) != 0) {
        for (const Option& option : kOptions) {
            if ((format & option.bit) != 0) platform::RadioButton(view, option.id).SetChecked(true);
        }
    } else {
        d_.settings.WriteText("AudioFormat", "AudioFormat", "1");
        platform::RadioButton(view, ad::kMono).SetChecked(true);
    }

    // A missing key reads "TRUE", so the box starts checked; any text other than exactly "TRUE"
    // clears it.
    platform::CheckBox(view, ad::kAutoDetect)
        .SetChecked(d_.settings.ReadText("vemla", "AudioAutoDetect", "TRUE", 260) == "TRUE");
}

// The view is not used; volume reaches the mixer, the session and the LCD bar together, and the
// mute state is cleared in both the drawing and the session.
void AudioDialog::SetVolume(platform::DialogView& view, int volume) {
    d_.mixer.SetMixerVolume(volume);
    d_.s.Volume = volume;
    d_.parts.DrawVolumeBar();
    // The new volume is heard: the panel is no longer muted.
    d_.parts.DrawMuteButton(false);
    d_.s.Muted = 0;
}

// Every slider echoes its position into its field and applies it at once; bass and treble are also
// posted to the TV window without waiting, volume goes through SetVolume.
void AudioDialog::OnScroll(platform::DialogView& view, int id) {
    const int value = platform::Trackbar(view, id).Pos();
    switch (id) {
        case ad::kBalance:
            platform::TextField(view, ad::kBalanceValue).SetText(std::to_string(value));
            d_.mixer.SetMixerBalance(value);
            break;
        case ad::kBass:
            platform::TextField(view, ad::kBassValue).SetText(std::to_string(value));
            d_.mixer.SetMixerBass(value);
            d_.tv.Post(ids::tv::kBassChanged, 0);
            break;
        case ad::kTreble:
            platform::TextField(view, ad::kTrebleValue).SetText(std::to_string(value));
            d_.mixer.SetMixerTreble(value);
            d_.tv.Post(ids::tv::kTrebleChanged, 0);
            break;
        case ad::kVolume:
            platform::TextField(view, ad::kVolumeValue).SetText(std::to_string(value));
            SetVolume(view, value);
            break;
        default:
            break;
    }
}

// Shows and applies the fresh-start values but writes nothing; they are stored only if Close
// follows.
void AudioDialog::ApplyDefaults(platform::DialogView& view) {
    ShowLevel(view, ad::kBalance, ad::kBalanceValue, kDefaultBalance);
    ShowLevel(view, ad::kBass, ad::kBassValue, kDefaultBass);
    ShowLevel(view, ad::kTreble, ad::kTrebleValue, kDefaultTreble);
    ShowLevel(view, ad::kVolume, ad::kVolumeValue, kDefaultVolume);
    d_.mixer.SetMixerBalance(kDefaultBalance);
    d_.mixer.SetMixerBass(kDefaultBass);
    d_.mixer.SetMixerTreble(kDefaultTreble);
    SetVolume(view, kDefaultVolume);
}

// Saves the fields' text, not the slider positions; the reception format is not written here but
// by Enter.
void AudioDialog::Store(platform::DialogView& view) {
    d_.settings.WriteText("vemla", "AudioAutoDetect",
                          platform::CheckBox(view, ad::kAutoDetect).IsChecked() ? "TRUE" : "FALSE");
    for (const Level& level : kLevels) {
        d_.settings.WriteText("AudioProcAmp", level.key, platform::TextField(view, level.field).Text());
    }
}

// Returns false for any control not listed, leaving it to the dialog host.
bool AudioDialog::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) {
    switch (id) {
        case ad::kLanguageA:
        case ad::kLanguageB:
        case ad::kLanguageC:
            if (platform::RadioButton(view, id).IsChecked()) {
                for (const int other : kLanguages) {
                    if (other != id) platform::RadioButton(view, other).SetChecked(false);
                }
            }
            return true;
        case ad::kEnter: {
            // Example: Stereo and Language B checked give 2 + 32 = 34, stored as "34" and sent as
            // the reception command's value.
            int format = 0;
            for (const Option& option : kOptions) {
                if (platform::RadioButton(view, option.id).IsChecked()) format += option.bit;
            }
            d_.settings.WriteText("AudioFormat", "AudioFormat", std::to_string(format));
            d_.tv.Send(ids::tv::kAudioReception, format);
            return true;
        }
        case ad::kDefault:
            ApplyDefaults(view);
            return true;
        case ad::kClose:
            Store(view);
            view.Close(ad::kClose);
            return true;
        default:
            return false;
    }
}

}  // namespace settings
