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
    // Boxes and tabs by hand rather than as a page frame: the info page box comes after the
    // illustration boxes, so that it covers them while the info tab is up.
    page.box({.name = L"MeasureMe", .rect = {0, 0, 40, 40}, .colour = cColour::kDarkGrey});
    page.box({.name = L"masterBG", .rect = {0, 0, 9, 6}, .colour = cColour::kBlack});
    page.radioGroup(
        {{.control = L"master",
          .key = L"master",
          .initial = true,
          .page = kMainPage,
          .rect = {1, 1.5f, 7, 1},
          .caption = m_Page.mainCaption,
          .flag = 1},
         {.control = L"Page3B", .key = L"info", .page = kInfoPage, .rect = {1, 4.5f, 7, 1}, .caption = L"info"}},
        L"master");
    page.box({.name = kMainPage, .rect = {9, 0.5f, 20, 5}, .colour = cColour::kBlack});
    for (const wchar_t* name : kPictureBoxOrder)
        page.box({.name = name, .rect = kPictureRect, .colour = cColour::kRed});
    page.box({.name = kInfoPage, .rect = {9, 0.5f, 30.5f, 5}, .colour = cColour::kBlack});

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
