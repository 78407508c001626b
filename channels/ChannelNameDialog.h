// The channel-name dialog (resource 1327), opened by a right click on an
// entry of the channel list window: it shows the entry's number (channel,
// FM frequency or fully scan list index) and its name, and Save stores the
// name the user typed in the list's name section.
#pragma once

#include <functional>
#include <string>

#include "common/PanelSession.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "skin/TextStore.h"

namespace channels {

namespace name_dialog {
inline constexpr int kTemplate = 1327;
inline constexpr int kKeyLabel = 1127;
inline constexpr int kNameLabel = 1126;
inline constexpr int kKey = 1014;    // read-only
inline constexpr int kName = 1129;
inline constexpr int kSave = 1;      // IDOK
inline constexpr int kClose = 2;     // IDCANCEL
}  // namespace name_dialog

// The names section of the list the channel list window shows: the fully
// scan list's, the FM stations', or the air or cable channels'.
const char* NameSectionOf(platform::ProfileStore& settings, const core::PanelSession& s);

class ChannelNameDialog final : public platform::DialogLogic {
public:
    // itemText: the list entry right-clicked; refreshList runs after a save.
    ChannelNameDialog(platform::ProfileStore& settings, const core::PanelSession& s, const skin::TextStore& texts,
                      std::string itemText, std::function<void()> refreshList)
        : settings_(settings), s_(s), texts_(texts), item_(std::move(itemText)), refresh_(std::move(refreshList)) {}

    int TemplateId() const override { return name_dialog::kTemplate; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;

    const std::string& Key() const { return key_; }

private:
    platform::ProfileStore& settings_;
    const core::PanelSession& s_;
    const skin::TextStore& texts_;
    std::string item_;
    std::function<void()> refresh_;
    std::string key_;
};

}  // namespace channels
