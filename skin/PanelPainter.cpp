/*
 * Draws the panel and its LCD readouts by copying rectangles from the skin surfaces (normal,
 * pressed, hover and the strip) onto screen_, with every place and size taken from layout_. Most
 * drawing also writes into the normal surface, so that a later Paint, which copies normal to the
 * screen, keeps the current readouts and button faces. Panel places in the display keys get the
 * layout's content offset added to x. Time-shift bar places and knob positions are used as given.
 */
#include "skin/PanelPainter.h"

#include <algorithm>

namespace skin {
namespace {

// Top of the volume range: a volume of 220 fills the whole bar.
constexpr int kVolumeMax = 220;
// The largest value the eight file-size cells can show.
constexpr long long kFileSizeMax = 99999999;

// Digit k (0 = units) of a value that is never negative here.
int DigitOf(long long value, int k) {
    // Example: DigitOf(1234, 2) divides twice to 12 and returns 2.
    for (int i = 0; i < k; ++i) value /= 10;
    return static_cast<int>(value % 10);
}

}  // namespace

// Draws only to the screen, so the normal surface keeps its own look for the next Paint. An
// unknown look or a missing surface draws nothing.
void PanelPainter::DrawButton(int index, int look) {
    if (index < 0 || index >= kButtonCount) return;
    const platform::Surface* from = nullptr;
    switch (look) {
        case kLookNormal: from = surfaces_.normal.get(); break;
        case kLookPressed: from = surfaces_.pressed.get(); break;
        case kLookHover: from = surfaces_.hover.get(); break;
        default: return;
    }
    if (!from) return;
    const Rect r = layout_.ButtonRect(index);
    screen_.Blit(r.x, r.y, r.w, r.h, *from, r.x, r.y);
}

// Also writes into normal, so the copied look survives a Paint; when the source is normal itself,
// that second copy is skipped.
void PanelPainter::Copy(const platform::Surface* from, int x, int y, int w, int h) {
    if (!from || w <= 0 || h <= 0) return;
    screen_.Blit(x, y, w, h, *from, x, y);
    if (surfaces_.normal && from != surfaces_.normal.get()) surfaces_.normal->Blit(x, y, w, h, *from, x, y);
}

// A negative pressedIndex gives every button from play to stop the pressed look. Otherwise only
// that index is pressed and the rest take the hover look.
void PanelPainter::DrawTransport(int pressedIndex) {
    for (int i = kBtnPlay; i <= kBtnStop; ++i) {
        const bool pressed = pressedIndex < 0 || i == pressedIndex;
        const Rect r = layout_.ButtonRect(i);
        Copy(pressed ? surfaces_.pressed.get() : surfaces_.hover.get(), r.x, r.y, r.w, r.h);
    }
}

void PanelPainter::PutKnob(int x) {
    const DisplayKeys& d = layout_.Display();
    Put(x, d.timeShiftBar.y, d.sliderMark.w, d.sliderMark.h, d.sliderStrip.x, d.sliderStrip.y);
}

void PanelPainter::DrawEmptyBar() {
    const Rect& b = layout_.Display().timeShiftBar;
    Copy(surfaces_.pressed.get(), b.x, b.y, b.w, b.h);
}

// Draws the empty bar in the pressed look, then the first `filled` pixels in the hover look, then
// the knob last so it sits on top. Example: filled 400 on a 294-wide bar is clamped to 294.
void PanelPainter::DrawTimeShiftBar(int filled, int knobX) {
    const Rect& b = layout_.Display().timeShiftBar;
    Copy(surfaces_.pressed.get(), b.x, b.y, b.w, b.h);
    Copy(surfaces_.hover.get(), b.x, b.y, std::clamp(filled, 0, b.w), b.h);
    PutKnob(knobX);
}

void PanelPainter::DrawPlaybackBar(int knobX) {
    const Rect& b = layout_.Display().timeShiftBar;
    Copy(surfaces_.hover.get(), b.x, b.y, b.w, b.h);
    PutKnob(knobX);
}

// Copies a strip cell to the screen and into normal, so readouts outlast a repaint.
void PanelPainter::Put(int dx, int dy, int w, int h, int sx, int sy) {
    if (!surfaces_.strip) return;
    screen_.Blit(dx, dy, w, h, *surfaces_.strip, sx, sy);
    if (surfaces_.normal) surfaces_.normal->Blit(dx, dy, w, h, *surfaces_.strip, sx, sy);
}

// The strip holds digits side by side from digit 0. Example: digit 7 with step 9 reads from strip
// x 85 + 63 = 148.
void PanelPainter::PutDigit(At place, Size cell, At strip, int step, int digit) {
    Put(place.x + layout_.ContentOffset(), place.y, cell.w, cell.h, strip.x + digit * step, strip.y);
}

void PanelPainter::PutSixDigits(const std::array<At, 6>& places, Size cell, At strip, int step, int hours,
                                int minutes, int seconds) {
    // Seconds, minutes, hours; units before tens.
    const int values[3] = {seconds, minutes, hours};
    for (int field = 0; field < 3; ++field) {
        const int v = std::max(values[field], 0);
        // Example: 45 seconds puts 5 in cell 0 and 4 in cell 1. An hour of 123 shows only 23.
        PutDigit(places[static_cast<std::size_t>(2 * field)], cell, strip, step, v % 10);
        PutDigit(places[static_cast<std::size_t>(2 * field + 1)], cell, strip, step, (v / 10) % 10);
    }
}

void PanelPainter::DrawModeLabel(ModeLabel label) {
    const DisplayKeys& d = layout_.Display();
    At from = d.chLabelStrip;
    if (label == ModeLabel::Fm) from = d.fmLabelStrip;
    if (label == ModeLabel::VideoIn) from = d.avsvLabelStrip;
    Put(d.modeLabel.x + layout_.ContentOffset(), d.modeLabel.y, d.modeLabel.w, d.modeLabel.h, from.x, from.y);
}

void PanelPainter::DrawSourceIndicator(SourceIndicator indicator) {
    const DisplayKeys& d = layout_.Display();
    At from;
    switch (indicator) {
        case SourceIndicator::Air: from = d.airStrip; break;
        case SourceIndicator::Cable: from = d.cableStrip; break;
        case SourceIndicator::AvIn: from = d.avinStrip; break;
        case SourceIndicator::SVideo: from = d.svideoStrip; break;
        case SourceIndicator::Fm: from = d.fmStrip; break;
        default: return;
    }
    Put(d.sourcePlace.x + layout_.ContentOffset(), d.sourcePlace.y, d.source.w, d.source.h, from.x, from.y);
}

void PanelPainter::DrawChannelNumber(int channel) {
    const DisplayKeys& d = layout_.Display();
    // A negative number would pick cells left of the strip's digit 0.
    const long long n = std::max(channel, 0);
    for (int k = 0; k < 3; ++k) {
        const At place{d.chUnits.x - k * d.chDigitStep, d.chUnits.y};
        // The digit width serves as the strip step here, not chDigitStep, which only spaces the
        // cells. Channel 7 draws 007, and 1234 draws 234.
        PutDigit(place, d.chDigit, d.chStrip, d.chDigit.w, DigitOf(n, k));
    }
}

void PanelPainter::DrawFmFrequency(int frequency, int places) {
    const DisplayKeys& d = layout_.Display();
    const long long f = std::max(frequency, 0);
    const int count = std::clamp(places, 0, 4);
    // Digits are drawn from thousands down, so `places` counts from the high end. Example: places
    // 2 draws only thousands and hundreds, and places 0 draws nothing.
    for (int k = 3; k >= 4 - count; --k) {
        PutDigit(d.fm[static_cast<std::size_t>(k)], d.fmDigit, d.fmStripDigits, d.fmDigit.w, DigitOf(f, k));
    }
}

void PanelPainter::DrawClock(const ClockTime& now) {
    const DisplayKeys& d = layout_.Display();
    PutSixDigits(d.clock, d.clockDigit, d.clockStrip, d.clockStep, now.hour, now.minute, now.second);
}

void PanelPainter::DrawCaptureTime(int seconds) {
    const DisplayKeys& d = layout_.Display();
    const long long s = std::max(seconds, 0);
    // Example: 3725 s shows 01:02:05. Hours stop at 99.
    const long long hours = std::min(s / 3600, 99LL);
    PutSixDigits(d.capture, d.capDigit, d.capStrip, d.capStep, static_cast<int>(hours),
                 static_cast<int>((s / 60) % 60), static_cast<int>(s % 60));
}

void PanelPainter::DrawTimeShiftPosition(int seconds, const ClockTime& start) {
    const DisplayKeys& d = layout_.Display();
    const long long s = std::max(seconds, 0);
    // Shows the time of day reached by adding the offset to the start time, with carries passed
    // upward. Example: start 23:59:50 plus 20 s gives 70 s, 60 min and 24 h, which shows 00:00:10.
    const long long totalSeconds = std::max(start.second, 0) + s;
    const long long totalMinutes = std::max(start.minute, 0) + totalSeconds / 60;
    const long long totalHours = std::max(start.hour, 0) + totalMinutes / 60;
    PutSixDigits(d.capture, d.capDigit, d.capStrip, d.capStep, static_cast<int>(totalHours % 24),
                 static_cast<int>(totalMinutes % 60), static_cast<int>(totalSeconds % 60));
}

void PanelPainter::DrawFileSize(long long value) {
    const DisplayKeys& d = layout_.Display();
    const long long v = std::clamp(value, 0LL, kFileSizeMax);
    for (int k = 0; k < 8; ++k) {
        PutDigit(d.fileSize[static_cast<std::size_t>(k)], d.sizeDigit, d.sizeStrip, d.sizeStep, DigitOf(v, k));
    }
}

void PanelPainter::DrawRecordState(bool recording) {
    const DisplayKeys& d = layout_.Display();
    const At from = recording ? d.recOnStrip : d.recOffStrip;
    Put(d.recPlace.x + layout_.ContentOffset(), d.recPlace.y, d.recState.w, d.recState.h, from.x, from.y);
}

void PanelPainter::DrawVolumeBar(int volume) {
    if (!surfaces_.pressed || !surfaces_.hover) return;
    const DisplayKeys& d = layout_.Display();
    const Rect bar{d.volumeBar.x + layout_.ContentOffset(), d.volumeBar.y, d.volumeBar.w, d.volumeBar.h};
    // A value beyond the range would spill the filled part over the bar's end.
    const long long v = std::clamp(volume, 0, kVolumeMax);

    auto copy = [&](const platform::Surface& from, int x, int y, int w, int h) {
        screen_.Blit(x, y, w, h, from, x, y);
        if (surfaces_.normal) surfaces_.normal->Blit(x, y, w, h, from, x, y);
    };
    copy(*surfaces_.pressed, bar.x, bar.y, bar.w, bar.h);
    if (d.volumeVertical == 1) {
        // Fills upward from the bottom edge. Example: volume 110 on a 31-high bar gives fill 15,
        // drawn from y + 16.
        const int fill = static_cast<int>(v * std::max(bar.h, 0) / kVolumeMax);
        copy(*surfaces_.hover, bar.x, bar.y + bar.h - fill, bar.w, fill);
    } else {
        // Example: volume 110 on the default 220-wide bar fills 110 pixels.
        const int fill = static_cast<int>(v * std::max(bar.w, 0) / kVolumeMax);
        copy(*surfaces_.hover, bar.x, bar.y, fill, bar.h);
    }
}

void PanelPainter::DrawMuteButton(bool muted) {
    if (!surfaces_.strip) return;
    const DisplayKeys& d = layout_.Display();
    // The strip holds three faces side by side for each mute state. With the default muteOff at x
    // 222, width 28, normal reads from 222, pressed from 250 and hover from 278. All three
    // surfaces are updated so DrawButton shows the new state in any look.
    const Rect face = muted ? d.muteOff : d.muteOn;
    const Rect to = layout_.ButtonRect(kBtnMute);
    const platform::Surface& strip = *surfaces_.strip;
    screen_.Blit(to.x, to.y, to.w, to.h, strip, face.x, face.y);
    if (surfaces_.normal) surfaces_.normal->Blit(to.x, to.y, to.w, to.h, strip, face.x, face.y);
    if (surfaces_.pressed) surfaces_.pressed->Blit(to.x, to.y, to.w, to.h, strip, face.x + face.w, face.y);
    if (surfaces_.hover) surfaces_.hover->Blit(to.x, to.y, to.w, to.h, strip, face.x + 2 * face.w, face.y);
}

void PanelPainter::Paint(int state, bool snapshotBand) {
    if (!surfaces_.normal) return;
    const platform::Surface& normal = *surfaces_.normal;
    // With the file list open, only the band from downRepaintY to openListH is redrawn. With the
    // defaults that is rows 128 to 356, 228 rows high.
    if (state == kStateDown && snapshotBand) {
        const PanelGeometry& g = layout_.Geometry();
        screen_.Blit(0, g.downRepaintY, g.openListW, g.openListH - g.downRepaintY, normal, 0, g.downRepaintY);
        return;
    }
    const Size size = layout_.StateSize(state);
    screen_.Blit(0, 0, size.w, size.h, normal, 0, 0);
}

}  // namespace skin
