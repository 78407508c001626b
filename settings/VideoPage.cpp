/*
 * Shows the four picture values on sliders with text fields, keeps them in the session and the
 * [VideoProcAmp] section, and posts each change to the TV window. lastSent_ holds the last value
 * per slider, so a scroll sends only the sliders that moved.
 */
#include "settings/VideoPage.h"

#include <string>

#include "common/Ids.h"
#include "platform/DialogControls.h"

namespace settings {

namespace {

namespace vp = video_page;

// Each entry ties an INI key, a slider, its text field, the TV command and the session field it
// mirrors.
struct PictureValue {
    const char* key;   // in [VideoProcAmp]
    int slider, field;
    std::uint16_t command;   // to the TV window
    std::int32_t core::PanelSession::*session;
};

// In the order the TV window is told of them.
const PictureValue kValues[] = {
    {"BrightnessValue", vp::kBrightness, vp::kBrightnessValue, ids::tv::kSetBrightness, &core::PanelSession::Brightness},
    {"HueValue", vp::kHue, vp::kHueValue, ids::tv::kSetHue, &core::PanelSession::Hue},
    {"ContrastValue", vp::kContrast, vp::kContrastValue, ids::tv::kSetContrast, &core::PanelSession::Contrast},
    {"SaturationValue", vp::kSaturation, vp::kSaturationValue, ids::tv::kSetSaturation,
     &core::PanelSession::Saturation},
};

}  // namespace

void VideoPage::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::VideoPage)) view.SetText(t.control, t.text);
    // Without the TV window the sliders and fields stay empty.
    if (!d_.tv.Exists()) return;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        const PictureValue& v = kValues[i];
        const int value = static_cast<int>(d_.settings.ReadInt("VideoProcAmp", v.key, kDefaultPictureValue));
        d_.s.*v.session = value;
        platform::Trackbar slider(view, v.slider);
        // Range 0..100; opening the page sets the session from the INI but posts nothing to the TV
        // window.
        slider.SetRange(0, 100);
        slider.SetPos(value);
        platform::TextField(view, v.field).SetText(std::to_string(value));
        lastSent_[i] = value;
    }
}

bool VideoPage::Active() { return !d_.s.Scanning() && d_.tv.Exists(); }

// The scroll source is ignored: all four sliders are compared with lastSent_, and only the changed
// ones are shown, stored, posted and written.
void VideoPage::OnScroll(platform::DialogView& view, int) {
    if (!Active()) return;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        const PictureValue& v = kValues[i];
        const int pos = platform::Trackbar(view, v.slider).Pos();
        if (pos == lastSent_[i]) continue;
        platform::TextField(view, v.field).SetText(std::to_string(pos));
        d_.s.*v.session = pos;
        d_.tv.Post(v.command, pos);
        lastSent_[i] = pos;
        d_.settings.WriteText("VideoProcAmp", v.key, std::to_string(pos));
    }
}

bool VideoPage::OnCommand(platform::DialogView& view, int id, int, std::intptr_t) {
    if (id != vp::kDefault) return false;
    // Any notification from Default counts as a press; while inactive it is consumed without
    // change.
    if (!Active()) return true;
    // The last sent values stay: a slider moved back afterwards to where it
    // was before Default is not sent again.
    const std::string text = std::to_string(kDefaultPictureValue);
    for (const PictureValue& v : kValues) {
        platform::Trackbar(view, v.slider).SetPos(kDefaultPictureValue);
        platform::TextField(view, v.field).SetText(text);
        d_.s.*v.session = kDefaultPictureValue;
    }
    // All controls and session values are set first, then the TV window is told in table order,
    // then the INI is written.
    for (const PictureValue& v : kValues) d_.tv.Post(v.command, kDefaultPictureValue);
    for (const PictureValue& v : kValues) d_.settings.WriteText("VideoProcAmp", v.key, text);
    return true;
}

}  // namespace settings
