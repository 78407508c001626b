// Recording, time-shift and playback as the panel shows them on Win32: the
// record state, the transport buttons' looks and the time-shift / playback
// bar through the skin, and the capture messages as message boxes.
#pragma once

#include <windows.h>

#include <string>

#include "skin/PanelSkin.h"
#include "tvlink/Capture.h"

namespace qor {

class Win32PanelHost;

class CaptureWindows final : public tvlink::CaptureView {
public:
    explicit CaptureWindows(Win32PanelHost& host) : host_(host) {}

    // The skin, as soon as the program has it.
    void Attach(skin::PanelSkin& skin) { skin_ = &skin; }

    void DrawRecordState(bool recording) override;
    void DrawTransport(tvlink::TransportLook look) override;
    void DrawEmptyBar() override;
    void DrawTimeShiftBar(int filledWidth) override;
    void DrawPlaybackBar(int knobX) override;
    void Message(const std::string& text, const std::string& caption, bool ownedByPanel) override;
    tvlink::BarGeometry Bar() override;

private:
    Win32PanelHost& host_;
    skin::PanelSkin* skin_ = nullptr;
};

}  // namespace qor
