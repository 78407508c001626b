/*
 * Builds the settings sheet's caption and tab titles from the text store and runs the sheet
 * modally over the pages. RunPanelSettingsSheet constructs this subsystem's pages and the TV and
 * Fully Scan pages on its own stack, so all of them live until the modal run returns.
 */
#include "settings/SettingsSheet.h"

#include <string_view>

#include "channels/FullyScanPage.h"
#include "channels/TvPage.h"
#include "platform/ini/SnapshotProfile.h"

namespace settings {

namespace {

struct PageTitle {
    int templateId;
    std::string_view key;   // the tab title's text
};

// Tab title keys by page template, looked up in the sheet's text group; a page whose template is
// not listed gets an empty title.
const PageTitle kTitles[] = {
    {kTvPageTemplate, "IDS_TVSETTING"},      {video_page::kTemplate, "IDS_VIDEOSETTING"},
    {record_page::kTemplate, "IDS_RECORDSETTING"}, {misc_page::kTemplate, "IDS_MISC"},
    {kFullyScanPageTemplate, "IDS_FUSCAN"},
};

}  // namespace

platform::SheetOptions SettingsSheetOptions(const skin::TextStore& texts, std::span<platform::DialogLogic* const> pages) {
    platform::SheetOptions options;
    options.caption = texts.Text(skin::TextGroup::SettingsSheet, "ALLSETTINGS");
    options.noApplyButton = true;
    options.noContextHelp = true;
    // Owned by the panel at the screen's edge, the sheet would hang off it.
    options.centred = true;
    // Titles are pushed in the order of `pages`, so the title at each index belongs to the page at
    // the same index.
    for (const platform::DialogLogic* page : pages) {
        std::string title;
        for (const PageTitle& t : kTitles) {
            if (t.templateId == page->TemplateId()) title = texts.Text(skin::TextGroup::SettingsSheet, t.key);
        }
        options.pageTitles.push_back(title);
    }
    return options;
}

int RunSettingsSheet(platform::DialogHost& dialogs, const skin::TextStore& texts,
                     std::span<platform::DialogLogic* const> pages, platform::WindowId owner) {
    return dialogs.RunSheet(SettingsSheetOptions(texts, pages), pages, owner);
}

int RunPanelSettingsSheet(core::PanelContext& c, const skin::TextStore& texts, platform::FolderChooser& folders,
                          channels::ChannelDisplay& display) {
    // The services follow PageServices' field order: settings INI, session, texts, TV link,
    // windows, folder browser, host and panel.
    SettingsPages pages({c.settings, c.s, texts, c.tv, c.windows, folders, c.host, c.panel});
    // One read of the panel INI for the country names of the TV page.
    platform::ini::SnapshotProfile panelIniCopy{c.panelIni,
                                                [&c] { return c.profiles.ReadWholeText(c.panelIniPath); }};
    auto showSource = [&c](core::Source source) { c.parts.DrawSourceIndicator(source); };
    channels::TvPage tvPage({c.s, c.settings, c.panelIni, c.tv, c.windows, c.clock, c.panel, c.tvPage, c.library,
                             c.countryCount, c.channels, display, showSource, c.dialogs, texts, c.tvKeypad,
                             &c.settingsCopy, &panelIniCopy});
    channels::FullyScanPage fullyScanPage(
        {c.s, c.settings, c.tv, c.windows, c.panel, c.dialogs, texts, display, showSource, &c.settingsCopy});
    // This array's order is the tab order: TV, Video, Record, Misc, Fully Scan.
    platform::DialogLogic* const sheetPages[] = {&tvPage, &pages.video, &pages.record, &pages.misc, &fullyScanPage};
    return RunSettingsSheet(c.dialogs, texts, sheetPages, c.panel);
}

}  // namespace settings
