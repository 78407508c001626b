// The Video settings page (resource 295) of the settings sheet: brightness,
// contrast, hue and saturation of the TV picture, each a slider with its
// value beside it.  A moved slider is sent to the TV window and stored at
// once; only the values that changed since they were last sent go out.
#pragma once

#include "platform/Dialog.h"
#include "settings/PageServices.h"

namespace settings {

namespace video_page {
inline constexpr int kTemplate = 295;
inline constexpr int kGroup = 1047;
inline constexpr int kBrightness = 1091, kBrightnessValue = 1059, kBrightnessLabel = 1210;
inline constexpr int kContrast = 1092, kContrastValue = 1049, kContrastLabel = 1056;
inline constexpr int kHue = 1093, kHueValue = 1051, kHueLabel = 1057;
inline constexpr int kSaturation = 1094, kSaturationValue = 1053, kSaturationLabel = 1058;
inline constexpr int kDefault = 1054;
}  // namespace video_page

// The picture values of a fresh start and of Default.
inline constexpr int kDefaultPictureValue = 50;

class VideoPage final : public platform::DialogLogic {
public:
    explicit VideoPage(const PageServices& services) : d_(services) {}

    int TemplateId() const override { return video_page::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    void OnScroll(platform::DialogView& view, int id) override;

private:
    bool Active();   // the page acts: no auto scan runs and the TV window is there

    PageServices d_;
    // The last value sent of each, in the order of the value table.
    int lastSent_[4] = {0, 0, 0, 0};
};

}  // namespace settings
