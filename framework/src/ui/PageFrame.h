#pragma once
// The frame a settings page is built in, described once and added by the page base
// (LXBasePluginUI::addPageFrame): the grid-measuring box "MeasureMe", the backdrop of the
// tab column ("masterBG" on most pages), the tab buttons, which form one radio group and
// each show their page, and the page boxes they show. Controls named "<page box>_..." then
// lie on a page.
//
// The information page holds three labels bound to the keys below, one a row from row 1.
#include <optional>
#include <string>
#include <vector>

#include "torvane/cColour.h"
#include "tplugin/Geometry.h"
#include "ui/LXPage.h"

namespace allplugins {

// The keys of the information page's labels.
inline constexpr const wchar_t* kSpare1Key = L"spare1";
inline constexpr const wchar_t* kSpare2Key = L"spare2";
inline constexpr const wchar_t* kVersionKey = L"version";

struct PageTab {
    std::wstring button{}; // the tab button's control name: "master", "Page2B", ...
    std::wstring key{};
    std::wstring caption{};
    std::wstring page{}; // the page box it shows: "Page1W", ...
    tplugin::cRect rect{};
    int flag = 0;
    tplugin::cRect pageRect{9.0f, 0.5f, 31.0f, 5.0f};
};

// The tab most pages open with: the button "master", on at the start, showing the settings
// page "Page1W", at row 1.5 of the tab column.
struct MasterTab {
    std::wstring caption{};
    std::wstring key = L"master";
    std::optional<tplugin::cRect> pageRect{}; // PageTab's when none
};

// A further tab: the button "Page<n>B" showing "Page<n>W", at `row` of the tab column.
struct NumberedTab {
    int number = 2;
    std::wstring key{};
    std::wstring caption{};
    float row = 2.5f;
    std::optional<tplugin::cRect> pageRect{};
    int flag = 0;
};

// The tab of the information page: the button "Page2B" showing "Page2W", captioned "info".
struct InfoTab {
    float row = 4.5f;
    std::wstring key = L"info";
    int number = 2;
    std::optional<tplugin::cRect> pageRect{};
};

PageTab masterTab(const MasterTab& tab);
PageTab numberedTab(const NumberedTab& tab);
PageTab infoTab(const InfoTab& tab = {});
// The settings tab and the information tab, the pair most pages have.
std::vector<PageTab> masterAndInfoTabs(const MasterTab& master, const InfoTab& info = {});

struct PageFrame {
    // The first tab starts on and passes `group` as its group text (its own control name
    // when empty); the others join its group. The page boxes follow in the order of the
    // tabs, each in `pageColour`, unless `pages` lists them.
    std::vector<PageTab> tabs{};
    std::wstring group{};
    // The backdrop behind the tab column; none when its width is 0.
    tplugin::cRect backdrop{0.0f, 0.0f, 9.0f, 6.0f};
    std::wstring backdropName = L"masterBG";
    torvane::cColour backdropColour = torvane::cColour::kBlack;
    torvane::cColour pageColour = torvane::cColour::kBlack;
    // The page boxes in the order they are made, for a page whose boxes are not one for each
    // tab: a page box no tab shows, or boxes that a later page box must cover. Given, they
    // are made in place of the tabs' page boxes (the tabs' pageRects and pageColour are then
    // not read), also when there are no tabs.
    std::vector<LXPage::Box> pages{};
};

// The labels "<page>_spare1", "<page>_spare2" and "<page>_version" at (column, 1), (column,
// 2) and (column, 3), `width` columns wide and one row high, with empty texts.
struct InfoLabels {
    std::wstring page{};
    float column = 0.0f;
    float width = 29.5f;
};

// The texts the information page's keys take; a text left out is not written.
struct InfoTexts {
    std::optional<std::wstring> spare1{};
    std::optional<std::wstring> spare2{};
    std::optional<std::wstring> version{};
};

} // namespace allplugins
