// The Record settings page (resource 296) of the settings sheet: how the TV
// window records.  The video format, the output size, the video and audio
// bitrates and the working directory are written to [vemla] at once; the
// page keeps format, size and bitrates consistent by rebuilding its lists
// whenever one of them changes.
#pragma once

#include <string>

#include "platform/Dialog.h"
#include "settings/PageServices.h"

namespace settings {

namespace record_page {
inline constexpr int kTemplate = 296;
inline constexpr int kFormatGroup = 1072;
inline constexpr int kMpeg1 = 1075, kMpeg2 = 1096, kMsMpeg4 = 1099, kOtherMpeg4 = 1173;
inline constexpr int kVcd = 1076, kDvd = 1074;
inline constexpr int kBitrateGroup = 1200;
inline constexpr int kVideoBitrateLabel = 1055, kVideoBitrate = 1174;
inline constexpr int kAudioBitrateLabel = 1212, kAudioBitrate = 1214;
inline constexpr int kDirectoryGroup = 1077, kDirectory = 1010, kBrowse = 1209;
inline constexpr int kCaptureGroup = 1201, kSizeLabel = 1203, kSize = 1106;
}  // namespace record_page

// The title of the Teletext program's window; while it is open the capture
// size is kept at the Teletext size.
inline constexpr char kTeletextWindowTitle[] = "Teletext";
// Room a recording's file name takes behind the working directory: "\" and
// a name of eight and three characters.
inline constexpr std::size_t kRecordingNameReserve = 13;

// Keeps the TV window's answer to a codec question (panel commands 46203
// for MS-MPEG4, 46204 for another MPEG-4 codec): non-zero when available.
void StoreCodecAnswer(core::PanelSession& s, std::uint16_t command, std::intptr_t value);

class RecordPage final : public platform::DialogLogic {
public:
    explicit RecordPage(const PageServices& services) : d_(services) {}

    int TemplateId() const override { return record_page::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;

private:
    bool Family576();
    bool TeletextOpen();
    std::string Read(const char* key);
    void Write(const char* key, const std::string& value);
    void FillVideoBitrates(platform::DialogView& view, const std::string& format);
    void SelectStoredBitrate(platform::DialogView& view, bool video);
    void SizeForStreamFormat(platform::DialogView& view);
    void StreamFormatChosen(platform::DialogView& view, int id);
    void DiscFormatChosen(platform::DialogView& view, int id);
    void SizeChosen(platform::DialogView& view);
    void Browse(platform::DialogView& view);
    void CaptureSettingsChanged();

    PageServices d_;
};

}  // namespace settings
