// The Fully Scan page (resource 107), the last page of the settings sheet:
// "Use Fully Scan Channel List" switches channel up and down between the
// band's list and the frequency list a fully scan found; the page runs a
// fully scan and edits that list: tunes to an entry, steps its frequency,
// names it, saves it or appends a new one, and removes entries with the
// later ones renumbered.  Every change goes to the settings INI at once and
// tunes the TV window by frequency.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "channels/Channels.h"
#include "common/PanelSession.h"
#include "common/Sources.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Windows.h"
#include "platform/ini/SnapshotProfile.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace channels {

namespace fully_scan_page {
inline constexpr int kTemplate = 107;
inline constexpr int kUseList = 1144;       // check box
inline constexpr int kMinLabel = 1193, kMinFreq = 1163;
inline constexpr int kMaxLabel = 1194, kMaxFreq = 1164;
inline constexpr int kScan = 1159;
inline constexpr int kEditGroup = 1195;
inline constexpr int kListLabel = 1196, kList = 1147;
inline constexpr int kNumberLabel = 1197, kNumber = 1155;
inline constexpr int kNameLabel = 1198, kName = 1156;
inline constexpr int kFrequencyLabel = 1199, kFrequency = 1157;
inline constexpr int kSave = 1162;
inline constexpr int kRemove = 1154;
inline constexpr int kPlus10k = 1161, kMinus10k = 1160;
inline constexpr int kPlus50k = 1169, kMinus50k = 1170;
inline constexpr int kPlus250k = 1167, kMinus250k = 1168;
inline constexpr int kPlus1250k = 1171, kMinus1250k = 1172;
}  // namespace fully_scan_page

// Entry numbers the page saves and removes.
inline constexpr int kFullyScanHighestEntry = 255;

// The frequency a step button gives, from the field's frequency f (0 when
// empty) and the tuner range lo..hi: never outside the range, and a
// frequency below it steps up to its lowest end without the step.
long long FrequencyStep(long long f, long long step, bool up, long long lo, long long hi);

// One row of the list: "n:frequency=name".
std::string FullyScanRow(int number, const std::string& frequency, const std::string& name);

struct FullyScanPageDeps {
    core::PanelSession& s;
    platform::ProfileStore& settings;    // QorSFile.ini
    tvlink::TvLink& tv;
    platform::Windows& windows;
    const platform::WindowId& panel;
    platform::DialogHost& dialogs;       // the scan state dialog
    const skin::TextStore& texts;
    ChannelDisplay& display;             // the LCD's channel number
    std::function<void(core::Source)> showSource;  // the LCD's source indicator
    // A copy taken afresh for each fill of the list: one read of the file
    // instead of one per key (null: key by key).
    platform::ini::SnapshotProfile* settingsCopy = nullptr;
};

class FullyScanPage final : public platform::DialogLogic {
public:
    explicit FullyScanPage(const FullyScanPageDeps& deps) : d_(deps) {}

    int TemplateId() const override { return fully_scan_page::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    // The tuner range may have changed on the TV settings page meanwhile.
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;

    // The rows the list shows, in order.
    const std::vector<std::string>& Rows() const { return rows_; }

private:
    void ShowRange(platform::DialogView& view);
    void EnableEditing(platform::DialogView& view, bool on);
    void Fill(platform::DialogView& view);
    void ShowRows(platform::DialogView& view);
    // Selects the first row and tunes to it as a selection would.
    void SelectFirst(platform::DialogView& view);
    void RefreshPanelList();

    void UseList(platform::DialogView& view);
    void Selected(platform::DialogView& view);
    void RunScan(platform::DialogView& view);
    void StepFrequency(platform::DialogView& view, long long step, bool up);
    void Save(platform::DialogView& view);
    void Remove(platform::DialogView& view);
    void Reload(platform::DialogView& view);

    FullyScanPageDeps d_;
    std::vector<std::string> rows_;  // mirror of the list box
};

}  // namespace channels
