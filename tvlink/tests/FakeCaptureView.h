// The program's view of recording, time-shift and playback, in memory: every
// drawing and message as text, in order ("record on", "playing", "bar 150",
// "knob 100", "Warning: ... (owned)"); the bar geometry is the test's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tvlink/Capture.h"

namespace tvlink::testing {

class FakeCaptureView final : public CaptureView {
public:
    std::vector<std::string> calls;
    BarGeometry bar{100, 140, 300, 8, 10};
    std::function<void(const std::string&)> log;  // sees every call too

    void DrawRecordState(bool r) override { Note(std::string("record ") + (r ? "on" : "off")); }
    void DrawTransport(TransportLook l) override {
        Note(l == TransportLook::Playing ? "playing" : l == TransportLook::Paused ? "paused" : "inactive");
    }
    void DrawEmptyBar() override { Note("empty bar"); }
    void DrawTimeShiftBar(int filled) override { Note("bar " + std::to_string(filled)); }
    void DrawPlaybackBar(int x) override { Note("knob " + std::to_string(x)); }
    void Message(const std::string& text, const std::string& caption, bool owned) override {
        Note(caption + ": " + text + (owned ? " (owned)" : ""));
    }
    BarGeometry Bar() override { return bar; }

private:
    void Note(const std::string& call) {
        calls.push_back(call);
        if (log) log(call);
    }
};

}  // namespace tvlink::testing
