#pragma once
// The styled-text generators' page tables: each control one row, in the order the page makes them. A row is any
// of the page's host controls, or the left-justification of the control made just before it; the row makers
// below give the kinds of row both pages are full of.
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "StyledTextKeys.h"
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

// A slider whose two steps are one (every slider of the counter's and the timer's pages).
inline LXPage::Slider stepped(LXPage::Slider slider, float step)
{
    slider.smallStep = step;
    slider.largeStep = step;
    return slider;
}

namespace pagerows {

inline LXPage::Label label(const wchar_t* control, const wchar_t* key, tplugin::cRect rect, const wchar_t* text)
{
    return {.control = control, .key = key, .rect = rect, .text = text};
}

inline LXPage::ColourPicker colour(const wchar_t* control, const wchar_t* key, float x, float y, cColour initial)
{
    return {.control = control, .key = key, .rect = {x, y, 8, 5}, .initial = initial};
}

// The opacity "a" over a colour column at x: 0 to 255.
inline LXPage::Slider opacity(const wchar_t* control, const wchar_t* key, float x, float step, const wchar_t* tag,
                              float initial = 255)
{
    return stepped({.control = control,
                    .key = key,
                    .rect = {x + 5.7f, 0, 2.3f, 1},
                    .tag = tag,
                    .caption = L"a",
                    .initial = initial,
                    .minimum = 0,
                    .maximum = 255,
                    .digits = 3},
                   step);
}

// A check toggle: no group, no page.
inline LXPage::Toggle check(const wchar_t* control, const wchar_t* key, tplugin::cRect rect, const wchar_t* caption,
                            int flag, bool initial = false)
{
    return {.control = control, .key = key, .initial = initial, .rect = rect, .caption = caption, .flag = flag};
}

// A radio member: the first of its group passes the group text its page table gives, the others the first's
// control.
inline LXPage::Toggle radio(const wchar_t* control, const wchar_t* key, const wchar_t* group, tplugin::cRect rect,
                            const wchar_t* caption, bool on, int flag = 0)
{
    return {
        .control = control, .key = key, .initial = on, .group = group, .rect = rect, .caption = caption, .flag = flag};
}

struct Range {
    float initial, minimum, maximum, step;
    int digits, decimals;
};

inline LXPage::Slider slider(const wchar_t* control, const wchar_t* key, tplugin::cRect rect, const wchar_t* caption,
                             Range r, const wchar_t* tag = L"", const wchar_t* unit = L"")
{
    return stepped({.control = control,
                    .key = key,
                    .rect = rect,
                    .tag = tag,
                    .caption = caption,
                    .unit = unit,
                    .initial = r.initial,
                    .minimum = r.minimum,
                    .maximum = r.maximum,
                    .digits = r.digits,
                    .decimals = r.decimals},
                   r.step);
}

// The four colour columns of the text, nine apart from x: face, shadow, outline and glow, each its label, its
// colour and its opacity. Both pages differ only in where they stand and the face's first colour.
inline void addTextColourColumns(LXPage& page, float x, cColour faceColour)
{
    auto at = [](float column) { return tplugin::cRect{column, 0, 5.7f, 1}; };
    const float shadow = x + 9, outline = x + 18, glow = x + 27;
    addRows(page, {label(L"Page1W_Clabel7", L"label7", at(x), L"text face"),
                   colour(L"Page1W_TextColor", styledtext::kTextColour, x, 1, faceColour),
                   opacity(L"Page1W_CTextAlpha", styledtext::kTextAlpha, x, 0.5f, L"LX"),
                   label(L"Page1W_Clabel8", L"label8", at(shadow), L"text shadow"),
                   colour(L"Page1W_CShadowColor", styledtext::kShadowColour, shadow, 1, cColour(0, 0, 0)),
                   opacity(L"Page1W_CTextShadowAlpha", styledtext::kShadowAlpha, shadow, 1, L"LX"),
                   label(L"Page1W_Clabel11", L"label11", at(outline), L"text outline"),
                   colour(L"Page1W_CBorderColor", styledtext::kOutlineColour, outline, 1, cColour(0, 0, 0)),
                   opacity(L"Page1W_CBorderAlpha", styledtext::kOutlineAlpha, outline, 1, L""),
                   label(L"Page1W_Clabel14", L"label14", at(glow), L"text glow"),
                   colour(L"Page1W_GlowColor", styledtext::kGlowColour, glow, 1, cColour(0.3f, 0.3f, 1)),
                   opacity(L"Page1W_CGlowAlpha", styledtext::kGlowAlpha, glow, 1, L"")});
}

} // namespace pagerows

} // namespace allplugins
