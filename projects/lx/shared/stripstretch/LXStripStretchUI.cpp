#include "LXStripStretchUI.h"

#include "StripStretchPictures.h"

namespace allplugins {

namespace {
constexpr const wchar_t* kMainPage = L"Page1W";
constexpr const wchar_t* kInfoPage = L"Page3W";

// The illustration boxes, in the order the page makes them, and the strip each one shows
// protected (the order they are filled in is alphabetical).
constexpr const wchar_t* kPictureBoxOrder[] = {L"PageCW", L"PageAW", L"PageBW", L"PageDW", L"PageEW"};
struct PictureBox {
    const wchar_t* name;
    int protectedStrip;
};
constexpr PictureBox kPictureBoxes[] = {
    {L"PageAW", 4}, {L"PageBW", 7}, {L"PageCW", 9}, {L"PageDW", 11}, {L"PageEW", 14},
};
constexpr tplugin::cRect kPictureRect{31.0f, 1.0f, 7.0f, 4.0f};
} // namespace

LXStripStretchUI::LXStripStretchUI(const StripStretchPage& page) : m_Page(page) {}

void LXStripStretchUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    if (!m_Params)
        return;
    if (LXPage page = settingsPage())
        buildPage(page);
    addMeasureAndBorders(m_Page.measureColour);
}

void LXStripStretchUI::buildPage(LXPage& page)
{
    // The page boxes are listed: the info page box comes after the illustration boxes, so
    // that it covers them while the info tab is up.
    std::vector<LXPage::Box> boxes = {{.name = kMainPage, .rect = {9, 0.5f, 20, 5}}};
    for (const wchar_t* name : kPictureBoxOrder)
        boxes.push_back({.name = name, .rect = kPictureRect, .colour = cColour::kRed});
    boxes.push_back({.name = kInfoPage, .rect = {9, 0.5f, 30.5f, 5}});
    addPageFrame(page, {.tabs = {masterTab({.caption = m_Page.mainCaption}), infoTab({.row = 4.5f, .number = 3})},
                        .pages = boxes});

    for (const PictureBox& box : kPictureBoxes)
        page.picture({.picture = stripStretchPicture(box.protectedStrip),
                      .name = box.name,
                      .rect = kPictureRect,
                      .intoExistingBox = true});

    for (const LXPage::Slider& slider : m_Page.sliders)
        page.slider(slider);
    for (const LXPage::Label& label : m_Page.labels)
        page.label(label);
    addInfoLogo(page, kInfoPage);
    page.radioGroup(m_Page.protectButtons);

    addInfoLabels(page, {.page = kInfoPage, .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply"});
}

} // namespace allplugins
