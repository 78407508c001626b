#include "core/Lifecycle.h"

#include <algorithm>
#include <string>

#include "core/Startup.h"
#include "common/Ids.h"

namespace core {

namespace {

std::int32_t ReadInt(platform::ProfileStore& ini, const char* section, const char* key, std::int32_t def) {
    return static_cast<std::int32_t>(ini.ReadInt(section, key, def));
}

// A picture value of 0 (or none) becomes "50".
std::int32_t SeedPictureValue(platform::ProfileStore& ini, const char* key) {
    std::int32_t v = ReadInt(ini, "VideoProcAmp", key, 0);
    if (v == 0) {
        ini.WriteText("VideoProcAmp", key, "50");
        v = 50;
    }
    return v;
}

// The panel's pictures, shape, layout, tooltips and tray icon for skin
// [Panel] PanelNow, the panel closed (state 1).
void LoadPanelSkin(PanelContext& ctx) {
    ctx.s.FileListOpen = 0;
    ReadInt(ctx.panelIni, "Panel", "HavePanel", 1);
    ctx.s.SkinNumber = ReadInt(ctx.panelIni, "Panel", "PanelNow", 1);
    ctx.parts.ApplyRegion(1);
    ctx.parts.LoadSkin(1);
    ctx.parts.LoadPanelLayout();
    ctx.parts.CreateTooltips();
    ctx.parts.AddTrayIcon();
}

// Missing picture values start in the middle.
void SeedPictureValues(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    s.Brightness = SeedPictureValue(ctx.settings, "BrightnessValue");
    s.Hue = SeedPictureValue(ctx.settings, "HueValue");
    s.Contrast = SeedPictureValue(ctx.settings, "ContrastValue");
    s.Saturation = SeedPictureValue(ctx.settings, "SaturationValue");
}

// The mixer rebuilds its two sections of the settings file; on the first
// run the user chooses the country, and the mixer is set up again for it.
void OpenMixerAndChooseCountry(PanelContext& ctx, platform::WindowId self) {
    platform::ProfileStore& ini = ctx.settings;
    ini.DeleteSection("AudioDevice");
    ini.DeleteSection("Audio");
    ctx.s.MixerAvailable = ctx.mixer.InitSoundCardMixer(self, false) ? 1 : 0;
    if (ReadInt(ini, "ZUNTO", "CountryCode", 0) == 0) {
        ctx.host.RunCountryDialog(ctx);
        ctx.mixer.InitSoundCardMixer(self, true);
    }
}

// Defaults of the multi-channel preview.
void SeedPreviewSettings(platform::ProfileStore& ini) {
    if (ini.ReadText("SURFING", "TIME", "FALSE", 260) == "FALSE") ini.WriteText("SURFING", "TIME", "4");
    if (ini.ReadText("SURFING", "WIN", "FALSE", 260) == "FALSE") ini.WriteText("SURFING", "WIN", "2 x 2");
}

// The stored volume (128 at first) goes to the mixer and the LCD, unmuted.
void RestoreVolume(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    s.Volume = ReadInt(ctx.settings, "AudioProcAmp", "VolumeValue", 128);
    ctx.settings.WriteText("AudioProcAmp", "VolumeValue", std::to_string(s.Volume));
    ctx.mixer.SetMixerVolume(s.Volume);
    ctx.parts.DrawVolumeBar();
    s.Muted = 0;
    ctx.parts.DrawMuteButton(false);
}

}  // namespace

void PostSourceCommand(PanelContext& ctx) {
    if (const std::uint16_t command = SourceCommandFor(ReadInputSource(ctx.settings))) ctx.PostToSelf(command);
}

void OnCreate(PanelContext& ctx, platform::WindowId self) {
    ctx.panel = self;
    LoadPanelSkin(ctx);
    SeedPictureValues(ctx);
    OpenMixerAndChooseCountry(ctx, self);
    SeedPreviewSettings(ctx.settings);
    // With the country known: the channel lists of its ranges, the FM band.
    ctx.channels.InitLists();
    RestoreVolume(ctx);
    // The stored source starts the TV window.
    PostSourceCommand(ctx);
    ctx.s.Standby = 0;
    ctx.windows.Show(self, platform::win::kSwShowNormal);
    ctx.s.PanelShown = 1;
    ctx.windows.SetForeground(self);
}

void OnDestroy(PanelContext& ctx) {
    if (ctx.destroyed) return;
    ctx.destroyed = true;
    ctx.timers.Stop(ctx.panel, ids::timer::kClock);
    ctx.captureFiles.DestroyWindow();
    ctx.parts.DestroyTooltipWindow();
    ctx.channels.DestroyListWindow();
    ctx.parts.RemoveTrayIcon();
    ctx.parts.ReleaseSkin();
    if (ctx.power) ctx.power->Restore();
    ctx.host.PostQuit(0);
}

}  // namespace core
