/*
 * Turns the small structs of a page table into controls. Host controls become a single call on the
 * page builder, while pads, picture toggles, clips and pictures are made as framework controls,
 * kept by LXBasePluginUI. Those are filled in first and attached last, because attaching creates
 * their widgets from the fields.
 */
#include "ui/LXPage.h"

#include "ui/LXBasePluginUI.h"
#include "ui/LXRadioGroup.h"
#include "ui/ToggleControl.h"

namespace allplugins {

// The builder may be null. The operations use it without a test, so the caller checks the page as
// a bool before adding anything.
LXPage::LXPage(LXBasePluginUI& ui, cPtr<tplugin::iUiBuilder> builder) : m_Ui(ui), m_Builder(std::move(builder)) {}

void LXPage::box(const Box& b) { m_Builder->addBox(b.name, b.rect, b.colour); }

void LXPage::label(const Label& l) { m_Builder->addLabel(l.control, l.key, l.rect, l.text); }

void LXPage::toggle(const Toggle& t)
{
    // Group and page are neighbouring strings, so the compiler would not notice if they were
    // swapped.
    m_Builder->addToggle(t.control, t.key, t.initial, t.group, t.page, t.rect, t.caption, t.flag);
}

void LXPage::radioGroup(const std::vector<Toggle>& toggles, const std::wstring& leaderGroup)
{
    // The first toggle added becomes the leader, so the order of the vector matters; an empty
    // vector adds nothing.
    LXRadioGroup group(*this, leaderGroup);
    for (const Toggle& member : toggles)
        group.add(member);
}

void LXPage::slider(const Slider& s)
{
    // Tag, caption and unit are all strings and the ranges are all floats: a changed order would
    // still compile and give a wrong slider.
    m_Builder->addSlider(s.control, s.key, s.rect, s.tag, s.caption, s.unit, s.initial, s.minimum, s.maximum, s.digits,
                         s.decimals, s.smallStep, s.largeStep);
}

void LXPage::menu(const Menu& m) { m_Builder->addMenu(m.control, m.key, m.rect, m.items, m.selected); }

void LXPage::colour(const ColourPicker& c) { m_Builder->addColour(c.control, c.key, c.rect, c.initial); }

void LXPage::clipSelector(const ClipSelector& c) { m_Builder->addClipSelector(c.control, c.key, c.rect, c.caption); }

void LXPage::textInput(const TextInput& t) { m_Builder->addTextInput(t.control, t.key, t.rect, t.initial); }

void LXPage::button(const Button& b) { m_Builder->addButton(b.control, b.key, b.rect, b.caption); }

XYControl* LXPage::xyPad(const XYPad& p)
{
    // The marker's ownership passes with this call, so the caller must not delete it.
    XYControl* pad = m_Ui.addXYControl(p.name, p.column, p.row, p.radius, p.digits, p.decimals, p.selected, p.centred,
                                       p.marker);
    pad->m_Page = p.page;
    pad->m_ToggleWidth = p.toggleWidth;
    pad->m_SliderWidth = p.fieldWidth;
    pad->m_AnimTag = p.tag;
    pad->m_DefaultX = p.defaultX;
    pad->m_DefaultY = p.defaultY;
    pad->m_DefaultsInPercent = p.defaultsInPercent;
    pad->m_Magnifier = p.magnifier;
    pad->m_MagnifierSize = p.magnifierSize;
    pad->m_Zoom = p.zoom;
    if (!p.displayName.empty())
        pad->m_DisplayName = p.displayName;
    // Attaching comes after the fields above are set. It also replaces p.selected with the host's
    // value when the toggle key already exists.
    m_Ui.attachXYControl(pad);
    return pad;
}

ToggleControl* LXPage::pictureToggle(const PictureToggle& t)
{
    // The constructor takes only the position; the size follows as fields and must be set before
    // attaching.
    auto* toggle = new ToggleControl(t.name, t.rect.x, t.rect.y, t.initial);
    toggle->m_Width = t.rect.w;
    toggle->m_Height = t.rect.h;
    toggle->m_OnPicture = t.onPicture;
    toggle->m_OffPicture = t.offPicture;
    // The page has a builder, so the user-interface object takes the toggle.
    m_Ui.attachGenericControl(toggle);
    return toggle;
}

ClipControl* LXPage::clip(const Clip& c)
{
    ClipControl* control = m_Ui.addClipControl(c.name, c.column, c.row, c.width, c.height);
    // The page is part of the chooser's name, so it is set before the widget is made: page "P1"
    // and name "Clip" give "P1_Clip".
    control->m_Page = c.page;
    m_Ui.attachClipControl(control);
    return control;
}

ImageControl* LXPage::picture(const Picture& p)
{
    // Both branches pass ownership of the picture on; they differ only in whether the control
    // draws into a box that is already there.
    ImageControl* control = p.intoExistingBox ? m_Ui.addImageToBox(p.picture, p.name, p.rect.x, p.rect.y, p.rect.w,
                                                                   p.rect.h, p.background, p.stretch)
                                              : m_Ui.addImageControl(p.picture, p.name, p.rect.x, p.rect.y, p.rect.w,
                                                                     p.rect.h, p.background, p.stretch);
    m_Ui.attachImageControl(control);
    return control;
}

} // namespace allplugins
