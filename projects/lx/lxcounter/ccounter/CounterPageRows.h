#pragma once
// The counter's page tables: each control one row, in the order the page makes them. A row is any of the page's
// host controls, or the left-justification of the control made just before it.
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "ui/LXPage.h"

namespace allplugins {

struct LeftJustify {
    std::wstring control;
};

using PageRow = std::variant<LXPage::Box, LXPage::Label, LXPage::Toggle, LXPage::Slider, LXPage::Menu,
                             LXPage::ColourPicker, LXPage::TextInput, LXPage::Button, LeftJustify>;

inline void addRows(LXPage& page, std::initializer_list<PageRow> rows)
{
    for (const PageRow& row : rows)
        std::visit(
            [&page](const auto& control) {
                using Kind = std::decay_t<decltype(control)>;
                if constexpr (std::is_same_v<Kind, LXPage::Box>)
                    page.box(control);
                else if constexpr (std::is_same_v<Kind, LXPage::Label>)
                    page.label(control);
                else if constexpr (std::is_same_v<Kind, LXPage::Toggle>)
                    page.toggle(control);
                else if constexpr (std::is_same_v<Kind, LXPage::Slider>)
                    page.slider(control);
                else if constexpr (std::is_same_v<Kind, LXPage::Menu>)
                    page.menu(control);
                else if constexpr (std::is_same_v<Kind, LXPage::ColourPicker>)
                    page.colour(control);
                else if constexpr (std::is_same_v<Kind, LXPage::TextInput>)
                    page.textInput(control);
                else if constexpr (std::is_same_v<Kind, LXPage::Button>)
                    page.button(control);
                else
                    page.builder().setProperty(control.control, L"text-justify", L"left");
            },
            row);
}

// A slider whose two steps are one (every slider of the counter's page).
inline LXPage::Slider stepped(LXPage::Slider slider, float step)
{
    slider.smallStep = step;
    slider.largeStep = step;
    return slider;
}

} // namespace allplugins
