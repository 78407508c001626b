// The templates of the TV settings page and the Fully Scan page carry the
// control ids their logic uses.
#include "channels/FullyScanPage.h"
#include "channels/TvPage.h"
#include "qor/res/channelpages.h"

namespace qor {
namespace {

namespace tp = channels::tv_page;
// The build fails when a control id in the TV page's resource header differs from the constant its
// logic uses; the checks are grouped by area of the page.
static_assert(IDD_TVPAGE == tp::kTemplate && IDC_TV_BAND_GROUP == tp::kBandGroup && IDC_TV_AIR == tp::kAir &&
              IDC_TV_CABLE == tp::kCable && IDC_TV_COUNTRY_GROUP == tp::kCountryGroup &&
              IDC_TV_AUTODETECT == tp::kAutoDetect && IDC_TV_SELECTCOUNTRY == tp::kSelectCountry &&
              IDC_TV_COUNTRYCODE_LABEL == tp::kCountryCodeLabel && IDC_TV_COUNTRYCODE == tp::kCountryCode &&
              IDC_TV_COUNTRYLIST == tp::kCountryList);
// The channel editing controls and their labels.
static_assert(IDC_TV_EDIT_GROUP == tp::kEditGroup && IDC_TV_CHANNELNOW_LABEL == tp::kChannelNowLabel &&
              IDC_TV_CHANNELNOW == tp::kChannelNow && IDC_TV_NAME_LABEL == tp::kNameLabel &&
              IDC_TV_NAME == tp::kName && IDC_TV_INPUTNAME == tp::kInputName && IDC_TV_TYPED == tp::kTyped);
// Digits 3 to 9 are checked against kDigit2 plus an offset, so their ids must follow digit 2 one
// apart and in order, while digit 1 and digit 0 each match a constant of their own.
static_assert(IDC_TV_DIGIT1 == tp::kDigit1 && IDC_TV_DIGIT2 == tp::kDigit2 && IDC_TV_DIGIT3 == tp::kDigit2 + 1 &&
              IDC_TV_DIGIT4 == tp::kDigit2 + 2 && IDC_TV_DIGIT5 == tp::kDigit2 + 3 &&
              IDC_TV_DIGIT6 == tp::kDigit2 + 4 && IDC_TV_DIGIT7 == tp::kDigit2 + 5 &&
              IDC_TV_DIGIT8 == tp::kDigit2 + 6 && IDC_TV_DIGIT9 == tp::kDigit2 + 7 && IDC_TV_DIGIT0 == tp::kDigit0 &&
              IDC_TV_ENTER == tp::kEnter && IDC_TV_UP == tp::kUp && IDC_TV_DOWN == tp::kDown);
// The channel list, its add, delete and scan buttons, and the scan range fields.
static_assert(IDC_TV_LIST_LABEL == tp::kListLabel && IDC_TV_LIST == tp::kList && IDC_TV_ADD == tp::kAdd &&
              IDC_TV_DELETE == tp::kDelete && IDC_TV_AUTOSCAN == tp::kAutoScan &&
              IDC_TV_MIN_LABEL == tp::kMinLabel && IDC_TV_MIN == tp::kMin && IDC_TV_MAX_LABEL == tp::kMaxLabel &&
              IDC_TV_MAX == tp::kMax);
// The fine-tuning group: slider, step buttons, offset, save and default.
static_assert(IDC_TV_FINE_GROUP == tp::kFineGroup && IDC_TV_FINE_SLIDER == tp::kFineSlider &&
              IDC_TV_FINE_MINUS == tp::kFineMinus && IDC_TV_FINE_PLUS == tp::kFinePlus &&
              IDC_TV_FINE_OFFSET == tp::kFineOffset && IDC_TV_FINE_SAVE == tp::kFineSave &&
              IDC_TV_FINE_DEFAULT == tp::kFineDefault);

namespace fp = channels::fully_scan_page;
// The same check for the Fully Scan page: its template id, the list switch, the frequency range,
// the scan button and the edit group.
static_assert(IDD_FULLYSCANPAGE == fp::kTemplate && IDC_FS_USELIST == fp::kUseList &&
              IDC_FS_MIN_LABEL == fp::kMinLabel && IDC_FS_MIN == fp::kMinFreq && IDC_FS_MAX_LABEL == fp::kMaxLabel &&
              IDC_FS_MAX == fp::kMaxFreq && IDC_FS_SCAN == fp::kScan && IDC_FS_EDIT_GROUP == fp::kEditGroup);
// The list and the fields of the entry being edited, with their labels and the save and remove
// buttons.
static_assert(IDC_FS_LIST_LABEL == fp::kListLabel && IDC_FS_LIST == fp::kList &&
              IDC_FS_NUMBER_LABEL == fp::kNumberLabel && IDC_FS_NUMBER == fp::kNumber &&
              IDC_FS_NAME_LABEL == fp::kNameLabel && IDC_FS_NAME == fp::kName &&
              IDC_FS_FREQUENCY_LABEL == fp::kFrequencyLabel && IDC_FS_FREQUENCY == fp::kFrequency &&
              IDC_FS_SAVE == fp::kSave && IDC_FS_REMOVE == fp::kRemove);
// Each frequency step button, up and down, must keep the id its logic uses.
static_assert(IDC_FS_PLUS10K == fp::kPlus10k && IDC_FS_MINUS10K == fp::kMinus10k && IDC_FS_PLUS50K == fp::kPlus50k &&
              IDC_FS_MINUS50K == fp::kMinus50k && IDC_FS_PLUS250K == fp::kPlus250k &&
              IDC_FS_MINUS250K == fp::kMinus250k && IDC_FS_PLUS1250K == fp::kPlus1250k &&
              IDC_FS_MINUS1250K == fp::kMinus1250k);

}  // namespace
}  // namespace qor
