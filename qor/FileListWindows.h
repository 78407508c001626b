// The captured files browser's view on Win32: the file list window (a
// list view of thumbnails, a popup owned by the panel, below it), its
// notifications and context menu, the save dialog, and the panel's change
// of shape when its lower area folds open or shut.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "capturefiles/CaptureFiles.h"
#include "core/PanelContext.h"
#include "core/PanelEvents.h"
#include "platform/PanelInput.h"
#include "skin/PanelSkin.h"

namespace qor {

class Win32PanelHost;

class FileListWindows final : public capturefiles::FileListView {
public:
    FileListWindows(Win32PanelHost& host, core::PanelSession& session) : host_(host), s_(session) {}
    ~FileListWindows() override;
    FileListWindows(const FileListWindows&) = delete;
    FileListWindows& operator=(const FileListWindows&) = delete;

    void Attach(skin::PanelSkin& skin, core::PanelContext& ctx, core::PanelEvents& events, platform::PanelInput& input) {
        skin_ = &skin;
        ctx_ = &ctx;
        events_ = &events;
        input_ = &input;
    }

    // FileListView.
    bool Exists() override { return list_ != nullptr; }
    void Create() override;
    void Show(bool shown) override;
    void Destroy() override;
    void Clear() override;
    void HoldRedraw(bool hold) override;
    void Add(int id, const capturefiles::FileItem& item) override;
    void Order(const std::vector<int>& ids) override;
    std::vector<int> Selected() override;
    void SetMode(capturefiles::ViewMode mode) override;
    std::optional<std::string> AskSavePath(const capturefiles::SaveRequest& request) override;
    void FileListOpenChanged(bool open) override;

    // Keeps the list window below the panel (after a move or a repaint).
    void Place();
    // WM_NOTIFY to the panel: true when it came from the file list.
    bool HandleNotify(const NMHDR& header, LRESULT& result);

private:
    void ToFront();

    Win32PanelHost& host_;
    core::PanelSession& s_;  // outlives the core's context
    skin::PanelSkin* skin_ = nullptr;
    core::PanelContext* ctx_ = nullptr;
    core::PanelEvents* events_ = nullptr;
    platform::PanelInput* input_ = nullptr;
    HWND list_ = nullptr;
    HIMAGELIST images_ = nullptr;  // the thumbnails, owned here
};

}  // namespace qor
