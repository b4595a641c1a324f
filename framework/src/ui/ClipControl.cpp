/*
 * Holds a clip chooser's name and rectangle until create turns them into a selector; without a
 * builder, create adds nothing to the page.
 */
#include "ui/ClipControl.h"

namespace allplugins {

ClipControl::ClipControl(const std::wstring& name, float x, float y, float width, float height)
{
    m_Name = name;
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
}

void ClipControl::create(cPtr<tplugin::iUiBuilder> builder, int, int, const std::wstring&)
{
    if (!builder)
        return;
    builder->addClipSelector(m_Page + L"_" + m_Name, m_Name, rect(), m_Name);
}

} // namespace allplugins
