#include "settings/SettingsSheet.h"

#include <string_view>

namespace settings {

namespace {

struct PageTitle {
    int templateId;
    std::string_view key;   // the tab title's text
};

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

}  // namespace settings
