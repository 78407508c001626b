// A skin's panel INI, whatever it holds, through everything the panel does
// with it: the layout model (geometry, buttons, display keys, moved
// buttons), the window shapes of every state, the text table and tooltips,
// the pictures it names, and every LCD and button drawing on pixel
// surfaces, with values at and beyond their ranges.  Nothing may read or
// write outside a picture, loop, or divide by zero.
#include <climits>
#include <cstdint>
#include <string>

#include "skin/PanelSkin.h"
#include "skin/TextStore.h"
#include "skin/tests/SkinFixture.h"

namespace {

void DrawEverything(skin::test::SkinWorld& w) {
    skin::PanelSkin& s = w.skin;
    for (int index = 0; index < skin::kButtonCount; ++index) {
        for (int look = 0; look < 4; ++look) s.DrawButton(index, look);
    }
    s.ShowHover(skin::kNoButton, 0);
    s.ShowHover(0, skin::kButtonCount - 1);
    s.ShowReleased(skin::kBtnStop);
    for (int volume : {-1, 0, 110, 220, 255, 100000}) {
        w.session.Volume = volume;
        s.DrawVolumeBar();
    }
    s.DrawMuteButton(true);
    s.DrawMuteButton(false);
    for (int label = 0; label <= 4; ++label) s.DrawModeLabel(static_cast<skin::ModeLabel>(label));
    for (int source = 0; source <= 6; ++source) s.DrawSourceIndicator(static_cast<skin::SourceIndicator>(source));
    for (int value : {INT_MIN, -1, 0, 7, 999, 1000, INT_MAX}) {
        s.DrawChannelNumber(value);
        s.DrawFmFrequency(value);
        s.DrawFmFrequency(value, 3);
        s.DrawCaptureTime(value);
        s.DrawFileSize(value);
        s.DrawTransport(value);
        w.session.SliderX = value;
        s.DrawEmptyBar();
        s.DrawTimeShiftBar(value);
        s.DrawPlaybackBar(value);
    }
    s.DrawFileSize(LLONG_MAX);
    s.DrawRecordState(true);
    s.DrawRecordState(false);
    s.DrawClock();
    s.RedrawDynamicParts();
    s.Paint();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    skin::test::SkinWorld w(std::string(reinterpret_cast<const char*>(data), size));
    w.Create();
    for (int number = 0; number <= 4; ++number) {
        for (int state = 0; state <= 5; ++state) (void)skin::ReadRegionPolygon(w.panelIni, number, state);
        (void)skin::ReadChannelTooltips(w.panelIni, number, true);
        (void)skin::ReadChannelTooltips(w.panelIni, number, false);
    }
    DrawEverything(w);
    // Every state of the window: the lists open and closed, buttons moved
    // beside them.
    for (int lists = 1; lists < 4; ++lists) {
        w.session.ChannelListOpen = lists & 1;
        w.session.FileListOpen = (lists >> 1) & 1;
        w.skin.SetChannelListOpen(w.session.ChannelListOpen != 0);
        w.skin.LoadMovedButtons(lists);
        w.skin.EnterCurrentState();
        DrawEverything(w);
    }
    w.skin.ChangeSkin();
    DrawEverything(w);
    w.skin.RecreateTooltips();
    w.skin.ReleaseSkin();
    return 0;
}
