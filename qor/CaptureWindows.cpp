/*
 * Passes the capture view's drawing calls to the attached skin and shows capture messages in
 * message boxes; until Attach is called each drawing call does nothing and Bar returns an empty
 * geometry.
 */
#include "qor/CaptureWindows.h"

#include "qor/Win32PanelHost.h"

namespace qor {

void CaptureWindows::DrawRecordState(bool recording) {
    if (skin_ != nullptr) skin_->DrawRecordState(recording);
}

void CaptureWindows::DrawTransport(tvlink::TransportLook look) {
    if (skin_ == nullptr) return;
    switch (look) {
        case tvlink::TransportLook::Playing: skin_->DrawTransport(skin::kBtnPlay); break;
        case tvlink::TransportLook::Paused: skin_->DrawTransport(skin::kBtnPause); break;
        // -1 is passed in place of a button id.
        case tvlink::TransportLook::Inactive: skin_->DrawTransport(-1); break;
    }
}

void CaptureWindows::DrawEmptyBar() {
    if (skin_ != nullptr) skin_->DrawEmptyBar();
}

void CaptureWindows::DrawTimeShiftBar(int filledWidth) {
    if (skin_ != nullptr) skin_->DrawTimeShiftBar(filledWidth);
}

void CaptureWindows::DrawPlaybackBar(int knobX) {
    if (skin_ != nullptr) skin_->DrawPlaybackBar(knobX);
}

void CaptureWindows::Message(const std::string& text, const std::string& caption, bool ownedByPanel) {
    // The panel owns the box only when asked; otherwise it has no owner.
    MessageBoxA(ownedByPanel ? host_.Panel() : nullptr, text.c_str(), caption.c_str(), MB_OK);
}

tvlink::BarGeometry CaptureWindows::Bar() {
    if (skin_ == nullptr) return {};
    const skin::DisplayKeys& d = skin_->Layout().Display();
    // Position and size come from the time-shift bar, the last field from the slider mark's width.
    return {d.timeShiftBar.x, d.timeShiftBar.y, d.timeShiftBar.w, d.timeShiftBar.h, d.sliderMark.w};
}

}  // namespace qor
