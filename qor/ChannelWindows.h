// The channel features' views on Win32: the LCD through the skin, the
// channel list window (a small-icon list view, a popup owned by the panel)
// with its notifications, the panel's change of shape around it, and the
// scan confirmations.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "channels/Channels.h"
#include "channels/Scanning.h"
#include "core/PanelContext.h"
#include "core/PanelEvents.h"
#include "skin/PanelSkin.h"

namespace qor {

class Win32PanelHost;

class ChannelWindows final : public channels::ChannelDisplay,
                             public channels::ChannelListView,
                             public channels::ChannelListPanel,
                             public channels::ScanUi {
public:
    ChannelWindows(Win32PanelHost& host, core::PanelSession& session) : host_(host), s_(session) {}
    ~ChannelWindows() override;
    ChannelWindows(const ChannelWindows&) = delete;
    ChannelWindows& operator=(const ChannelWindows&) = delete;

    // The skin and the core, as soon as the program has them.
    void Attach(skin::PanelSkin& skin, core::PanelContext& ctx, core::PanelEvents& events) {
        skin_ = &skin;
        ctx_ = &ctx;
        events_ = &events;
    }

    // ChannelDisplay.
    void DrawChannelNumber(int channel) override;
    void DrawFmFrequency(int frequency, int places) override;

    // ChannelListView.
    bool Exists() override { return list_ != nullptr; }
    void Create() override;
    void Show(bool shown) override;
    void Destroy() override;
    void Fill(int icon, const std::vector<std::string>& items) override;

    // ChannelListPanel.
    void ChannelListOpenChanged(bool open) override;

    // ScanUi.
    const skin::TextStore& Texts() override;
    bool Confirm(const std::string& text, const std::string& caption) override;

    // Keeps the list window beside the panel (after a move or a repaint).
    void Place();
    // WM_NOTIFY to the panel: true when it came from the channel list.
    bool HandleNotify(const NMHDR& header, LRESULT& result);

private:
    std::string ItemText(int index);

    Win32PanelHost& host_;
    core::PanelSession& s_;
    skin::PanelSkin* skin_ = nullptr;
    core::PanelContext* ctx_ = nullptr;
    core::PanelEvents* events_ = nullptr;
    HWND list_ = nullptr;
    HIMAGELIST images_ = nullptr;
    int imageIcon_ = 0;  // the icon the image list holds
    skin::TextStore defaults_;  // the English texts, before the skin exists
};

}  // namespace qor
