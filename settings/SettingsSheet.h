// The settings sheet: the panel's modal property sheet of the TV, Video,
// Record, Misc and Fully Scan pages, owned by the panel window, captioned
// and titled from the text store, with OK and Cancel only.  Every page
// applies each change at once, so neither button undoes or applies
// anything.
#pragma once

#include <span>

#include "channels/Channels.h"
#include "core/PanelContext.h"
#include "platform/Dialog.h"
#include "platform/FolderChooser.h"
#include "settings/MiscPage.h"
#include "settings/PageServices.h"
#include "settings/RecordPage.h"
#include "settings/VideoPage.h"

namespace settings {

// Template ids of the pages the settings subsystem does not hold itself.
inline constexpr int kTvPageTemplate = 105;
inline constexpr int kFullyScanPageTemplate = 107;

// How the sheet shows `pages` (given in sheet order): the caption the scan
// state dialog finds it by, a tab title for each page by its template, no
// Apply and no context-help button.
platform::SheetOptions SettingsSheetOptions(const skin::TextStore& texts, std::span<platform::DialogLogic* const> pages);

// Runs the sheet of `pages` (TV, Video, Record, Misc, Fully Scan, in this
// order) modally, owned by `owner`; returns as the sheet ended.
int RunSettingsSheet(platform::DialogHost& dialogs, const skin::TextStore& texts,
                     std::span<platform::DialogLogic* const> pages, platform::WindowId owner);

// The sheet's pages of this subsystem, alive for one opening of the sheet.
struct SettingsPages {
    explicit SettingsPages(const PageServices& services) : video(services), record(services), misc(services) {}
    VideoPage video;
    RecordPage record;
    MiscPage misc;
};

// The panel's settings sheet (command 40043; the core keeps its gates): the
// TV settings, Video, Record, Misc and Fully Scan pages on the panel's
// state, with the folder browser the Browse buttons open and the LCD the
// channel pages draw on.
int RunPanelSettingsSheet(core::PanelContext& c, const skin::TextStore& texts, platform::FolderChooser& folders,
                          channels::ChannelDisplay& display);

}  // namespace settings
