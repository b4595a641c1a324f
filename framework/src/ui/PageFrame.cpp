// The page frame and the information page, as the page base offers them to effects.
#include "ui/PageFrame.h"

#include "ui/BuiltinPictures.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

using tplugin::cRect;

namespace {
constexpr float kTabColumn = 1.0f;
constexpr float kTabWidth = 7.0f;
constexpr float kTabHeight = 1.0f;

// Overrides the tab's page rectangle only when one is given, so an absent value leaves the default
// that PageTab itself carries.
PageTab withPageRect(PageTab tab, const std::optional<cRect>& pageRect)
{
    if (pageRect)
        tab.pageRect = *pageRect;
    return tab;
}
} // namespace

PageTab masterTab(const MasterTab& tab)
{
    return withPageRect({.button = L"master",
                         .key = tab.key,
                         .caption = tab.caption,
                         .page = L"Page1W",
                         .rect = {kTabColumn, 1.5f, kTabWidth, kTabHeight},
                         .flag = 1},
                        tab.pageRect);
}

PageTab numberedTab(const NumberedTab& tab)
{
    // Button and page box share the number: 3 gives the button "Page3B" and the box "Page3W".
    const std::wstring number = std::to_wstring(tab.number);
    return withPageRect({.button = L"Page" + number + L"B",
                         .key = tab.key,
                         .caption = tab.caption,
                         .page = L"Page" + number + L"W",
                         .rect = {kTabColumn, tab.row, kTabWidth, kTabHeight},
                         .flag = tab.flag},
                        tab.pageRect);
}

PageTab infoTab(const InfoTab& tab)
{
    return numberedTab(
        {.number = tab.number, .key = tab.key, .caption = L"info", .row = tab.row, .pageRect = tab.pageRect});
}

std::vector<PageTab> masterAndInfoTabs(const MasterTab& master, const InfoTab& info)
{
    return {masterTab(master), infoTab(info)};
}

// Makes the measuring box first, then the backdrop, the tabs and the page boxes. The order matters
// where boxes overlap, since the measuring box spans the whole 40 by 40 area.
void LXBasePluginUI::addPageFrame(LXPage& page, const PageFrame& frame)
{
    page.box({.name = L"MeasureMe", .rect = {0.0f, 0.0f, 40.0f, 40.0f}, .colour = cColour::kDarkGrey});
    if (frame.backdrop.w > 0.0f)
        page.box({.name = frame.backdropName, .rect = frame.backdrop, .colour = frame.backdropColour});
    // The initial flag is read from tabs.empty() before the new entry is pushed, so it is true for
    // the first tab and false for those after it.
    std::vector<LXPage::Toggle> tabs;
    for (const PageTab& tab : frame.tabs)
        tabs.push_back({.control = tab.button,
                        .key = tab.key,
                        .initial = tabs.empty(),
                        .page = tab.page,
                        .rect = tab.rect,
                        .caption = tab.caption,
                        .flag = tab.flag});
    // Without this check a frame that has no tabs would call front() on an empty vector.
    if (!tabs.empty())
        page.radioGroup(tabs, frame.group.empty() ? tabs.front().control : frame.group);
    // A listed set of boxes replaces the one-box-per-tab loop below; the return keeps both sets
    // from being made.
    if (!frame.pages.empty()) {
        for (const LXPage::Box& box : frame.pages)
            page.box(box);
        return;
    }
    for (const PageTab& tab : frame.tabs)
        page.box({.name = tab.page, .rect = tab.pageRect, .colour = frame.pageColour});
}

void LXBasePluginUI::addInfoLabels(LXPage& page, const InfoLabels& labels)
{
    // With page "Page2W" this gives "Page2W_spare1" in row 1, "Page2W_spare2" in row 2 and
    // "Page2W_version" in row 3.
    float row = 1.0f;
    for (const wchar_t* key : {kSpare1Key, kSpare2Key, kVersionKey}) {
        page.label(
            {.control = labels.page + L"_" + key, .key = key, .rect = cRect{labels.column, row, labels.width, 1.0f}});
        row += 1.0f;
    }
}

void LXBasePluginUI::addInfoLogo(LXPage& page, const std::wstring& infoPage)
{
    // The picture goes into a box that already has the name infoPage, so addPageFrame has to make
    // that page box beforehand.
    page.picture(
        {.picture = logoBitmap(), .name = infoPage, .rect = {0.0f, 0.0f, 3.0f, 1.0f}, .intoExistingBox = true});
}

void LXBasePluginUI::setInfoTexts(const InfoTexts& texts)
{
    if (!m_Params)
        return;
    // Presence is tested, not content: an empty string that is given is still written and replaces
    // the earlier text.
    if (texts.spare1)
        m_Params->setString(kSpare1Key, *texts.spare1);
    if (texts.spare2)
        m_Params->setString(kSpare2Key, *texts.spare2);
    if (texts.version)
        m_Params->setString(kVersionKey, *texts.version);
}

} // namespace allplugins
