/*
 * Keeps an on/off state in step with a stored parameter and the picture shown in its box. create
 * takes over the stored state before it draws; each release then flips the state through setState
 * and redraws.
 */
#include "ui/ToggleControl.h"

#include "lxos/KeyState.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

ToggleControl::ToggleControl(const std::wstring& name, float x, float y, bool state)
    : GenericControl(name, x, y), m_State(state)
{}

void ToggleControl::create(cPtr<tplugin::iUiBuilder> builder, int, int, const std::wstring& text)
{
    // Done before the builder check, so the state is taken over even when no box can be made.
    if (m_Params && m_Params->hasParameter(m_Name))
        m_State = m_Params->getBool(m_Name, m_State);
    m_BasePath = text;
    if (!builder)
        return;
    builder->addBox(m_Name, rect(), cColour(0.0f, 0.0f, 0.0f));
    builder->enableBoxEvents(m_Name);
    if (cPtr<tplugin::iWidget> widget = builder->getWidget(m_Name))
        drawState(widget);
}

void ToggleControl::drawState(const cPtr<tplugin::iWidget>& widget)
{
    if (!widget)
        return;
    widget->clear(true, true);
    const std::wstring path = m_BasePath + (m_State ? m_OnPicture : m_OffPicture);
    int width = 0, height = 0;
    widget->getSize(width, height);
    widget->drawText(0, 0, width, height, path);
    widget->update();
}

void ToggleControl::onWidgetPress(cPtr<tplugin::iWidget>, int)
{
    // The state changes on release, so a press that is dragged off the box does nothing.
}

void ToggleControl::onWidgetRelease(cPtr<tplugin::iWidget> widget, int)
{
    setState(!m_State);
    drawState(widget);
}

void ToggleControl::setState(bool on)
{
    m_State = on;
    // Stored before the owner is told, so its handler can read the new value.
    if (m_Params)
        m_Params->setBool(m_Name, on);
    if (m_Owner)
        m_Owner->onParamChange(m_Name);
    lxos::beep();
}

} // namespace allplugins
