// The Misc page (resource 1264) of the settings sheet: the time-shift file
// and whether it is kept, the number of snapshots per snapshot command,
// always on top for the panel and the TV window, the multi-channel preview's
// dwell time and grid, and the analogue standard of the video inputs.
// Every change is written at once.
#pragma once

#include <string>

#include "platform/Dialog.h"
#include "settings/PageServices.h"

namespace settings {

namespace misc_page {
inline constexpr int kTemplate = 1264;
inline constexpr int kTimeShiftGroup = 1079, kDeleteTempFile = 1080;
inline constexpr int kFileLabel = 1204, kFile = 1116, kBrowse = 1078;
inline constexpr int kSnapshotGroup = 1081, kSnapshotLabel = 1082, kSnapshotCount = 1083;
inline constexpr int kTopGroup = 1208, kAlwaysOnTop = 1126;
inline constexpr int kPreviewGroup = 1012;
inline constexpr int kPreviewTimeLabel = 1040, kPreviewTime = 1043;
inline constexpr int kPreviewGridLabel = 1044, kPreviewGrid = 1045;
inline constexpr int kStandardGroup = 1217, kStandardLabel = 1215, kNtsc = 1218, kPal = 1219;
}  // namespace misc_page

inline constexpr char kDefaultTimeShiftFile[] = "C:\\TimeShift.mpg";
inline constexpr char kTimeShiftFileName[] = "TimeShift.mpg";

// The time-shift file in `folder`: a drive root ends in a backslash already.
std::string TimeShiftFileIn(const std::string& folder);

class MiscPage final : public platform::DialogLogic {
public:
    explicit MiscPage(const PageServices& services) : d_(services) {}

    int TemplateId() const override { return misc_page::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;

private:
    std::string Read(const char* key);
    void ApplyAlwaysOnTop();
    void Browse(platform::DialogView& view);
    void ChooseStandard(int id);

    PageServices d_;
};

}  // namespace settings
