/*
 * Copies the installation files listed in a manifest while showing a progress dialog. OnInit
 * starts a timer. The first tick that comes after progress_ is set stops the timer and runs
 * CopyFiles, which installs each row through versionInstall with forced install. CopyFailureFor
 * turns each result into a message or a silent skip, and on a message the user chooses Abort,
 * Retry or Ignore. After the rows, InstallSkins replaces the skin bitmaps and the dialog closes
 * with 1, or with 2 if aborted; PaintBar draws percent_ as the bar's fill.
 */
#include "setup/CopyDlg.h"

#include <algorithm>
#include <limits>


namespace setup {

// Flags are tested in a fixed order, so the first matching one wins: r carrying both kVifFileInUse
// and kVifOutOfSpace gives only the in-use message.
std::optional<CopyFailure> CopyFailureFor(std::uint32_t r, const std::string& targetDir, const std::string& destName,
                                          const std::string& sourceDir, const std::string& sourceName) {
    const std::string target = targetDir + "\\" + destName;
    // The first bit set decides.
    if (r & platform::kVifFileInUse) return CopyFailure{"File " + target + " in use."};
    if (r & platform::kVifOutOfSpace) return CopyFailure{"Out of disk space."};
    // An access violation is a silent failure with empty text; CopyFiles logs a skip and shows no
    // box.
    if (r & platform::kVifAccessViolation) return CopyFailure{"", true};
    if (r & platform::kVifSharingViolation) return CopyFailure{"File " + target + " sharing violation."};
    if (r & platform::kVifCannotCreate) return CopyFailure{"Cannot create a temporary file for " + target + "."};
    if (r & platform::kVifCannotDelete) return CopyFailure{"Cannot delete the existing file " + target + "."};
    if (r & platform::kVifCannotRename) return CopyFailure{"Cannot rename the temporary file to " + target + "."};
    if (r & platform::kVifCannotDeleteCur) return CopyFailure{"Cannot delete the current version of " + destName + "."};
    if (r & platform::kVifOutOfMemory) return CopyFailure{"Out of memory."};
    if (r & platform::kVifCannotReadSrc) return CopyFailure{"Cannot read source file " + sourceDir + "\\" + sourceName + "."};
    if (r & platform::kVifCannotReadDst) return CopyFailure{"Cannot read destination file " + target + "."};
    if (r & platform::kVifBuffTooSmall) return CopyFailure{"Cannot install " + target + ": the temporary name is too long."};
    // The compressed source could not be expanded: nothing was installed.
    if (r & (platform::kVifCannotLoadLz32 | platform::kVifCannotLoadCabinet)) {
        return CopyFailure{"Cannot expand the compressed file " + sourceDir + "\\" + sourceName + "."};
    }
    // A result with none of these bits, such as kVifTempFile alone, counts as success.
    return std::nullopt;
}

// manifest_ is a span and owns nothing, so the caller's records must outlive the dialog.
CCopyDlg::CCopyDlg(SetupServices& s, SetupDirectories& dirs, std::string sourceDir, std::string destination,
                   std::span<const ManifestRecord> manifest)
    : s_(s), dirs_(dirs), source_(std::move(sourceDir)), destination_(std::move(destination)), manifest_(manifest) {}

// Centres the window horizontally and puts its top 1.2 window heights above the screen's bottom: a
// 1024×768 screen with a 400×300 window gives (312, 408).
CCopyDlg::Point CCopyDlg::Placement(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    return {(screenWidth - windowWidth) / 2, screenHeight - windowHeight * 6 / 5};
}

void CCopyDlg::OnInit(platform::DialogView& view) { view.StartTimer(kTimerId, kTimerPeriodMs); }

void CCopyDlg::OnTimer(platform::DialogView& view, int timerId) {
    // The timer is stopped before copying, so a tick delivered while CopyFiles pumps messages
    // cannot start a second copy.
    if (timerId != kTimerId || progress_ == nullptr) return;
    view.StopTimer(kTimerId);
    CopyFiles(view, *progress_);   // ends the dialog
}

void CCopyDlg::CopyFiles(platform::DialogView& view, platform::ProgressView& progress) {
    // The labels are read once, so each update prefixes the original label instead of the previous
    // path.
    const std::string fromLabel = view.GetText(kFromText);
    const std::string toLabel = view.GetText(kToText);

    for (const ManifestRecord& row : manifest_) {
        if (IsDoNotCopy(row)) continue;
        const std::string src = row.sourceName;
        const std::string dst = row.destName;
        std::string target = CopyDirectory(row.directoryCode, dirs_);
        // Rows for the install directory go to destination_, which is also stored in dirs_ and in
        // DevCap.ini.
        if (row.directoryCode == kDirInstall) {
            target = destination_;
            dirs_.installation = destination_;
            s_.profiles.OpenPrivate("DevCap.ini")->WriteText("Path", "Path", destination_);
        }
        // The source file name is shown only for rows whose showName is 1.
        view.SetText(kFromText, fromLabel + " " + source_ + "\\" + (row.showName == 1 ? src : std::string()));
        view.SetText(kToText, toLabel + " " + target + "\\" + dst);
        // A source whose size cannot be read counts as 0 bytes toward progress.
        const std::uint64_t size = s_.files.FileSize(source_ + "\\" + src).value_or(0);

        for (;;) {
            std::string temp;
            const std::uint32_t r =
                s_.versionInstall.Install(platform::kViffForceInstall, src, dst, source_, target, "", temp);
            // A leftover temporary file that Install reports is deleted from the target directory.
            if ((r & platform::kVifTempFile) && !temp.empty()) s_.files.Delete(target + "\\" + temp);
            const auto failure = CopyFailureFor(r, target, dst, source_, src);
            if (!failure) {
                s_.log.Line("Copied " + source_ + "\\" + src + " to " + target + "\\" + dst);
                break;
            }
            if (failure->silent) {
                s_.log.Line("Skipped " + target + "\\" + dst + " (access denied)");
                break;
            }
            s_.log.Line("Error: " + failure->text);
            const int answer = s_.boxes.Show(failure->text, kSetupCaption,
                                             platform::win::kMbAbortRetryIgnore | platform::win::kMbIconExclamation);
            // Abort ends the retry loop and the manifest loop, and Retry repeats the same Install.
            if (answer == platform::win::kIdAbort) {
                aborted_ = 1;
                break;
            }
            if (answer != platform::win::kIdRetry) break;   // Ignore: the file stays as it was
        }
        // After an abort, the remaining rows are skipped, but the skins are still installed before
        // the dialog closes.
        if (aborted_) break;

        // Skipped and ignored files still count. percent can exceed 100, so it is clamped to the
        // uint32 range here and to 100 in PaintBar.
        bytesDone_ += size;
        const std::uint64_t percent = bytesDone_ * 100 / kFullBytes;
        percent_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(percent, std::numeric_limits<std::uint32_t>::max()));
        progress.InvalidateBar();
        progress.PumpMessages();
    }

    InstallSkins();
    s_.clock.SleepMs(100);
    // The dialog closes with 1 when all rows were handled and with 2 after Abort.
    view.Close(aborted_ ? 2 : 1);
}

void CCopyDlg::InstallSkins() {
    for (auto dir : kSkinDirectories) {
        const std::string from = source_ + std::string(dir) + "\\";
        const std::string to = destination_ + std::string(dir) + "\\";
        // Attributes are reset before deleting, so a read-only bitmap can be removed. Only
        // successful copies are logged.
        for (auto name : kSkinBitmaps) s_.files.SetAttributes(to + std::string(name), platform::kAttrNormal);
        for (auto name : kSkinBitmaps) s_.files.Delete(to + std::string(name));
        for (auto name : kSkinBitmaps) {
            if (s_.files.Copy(from + std::string(name), to + std::string(name))) {
                s_.log.Line("Copied " + from + std::string(name) + " to " + to + std::string(name));
            }
        }
    }
}

// Fills the frame's inside, one pixel in from each edge. For example, a frame 202 pixels wide at
// 37 percent gives a 200-pixel area, a 74-pixel fill and the text "37%".
CCopyDlg::BarPaint CCopyDlg::PaintBar(Rect frame) {
    const Rect area{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    percent_ = std::min<std::uint32_t>(percent_, 100);
    const int width = std::max(0, area.right - area.left);
    // The width is taken to 64 bits before the multiply, and a negative area width is treated as
    // 0.
    return {area, static_cast<int>(static_cast<std::int64_t>(width) * percent_ / 100), std::to_string(percent_) + "%"};
}

}  // namespace setup
