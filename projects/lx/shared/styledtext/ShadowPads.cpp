/*
 * Keeps the two shadow pads at a fixed distance from the text pad. record must run before follow
 * is of use: until then the distances are 0 and follow would put both shadows on the text.
 */
#include "ShadowPads.h"

#include <string>

#include "ui/XYControl.h"

namespace allplugins {

void ShadowPads::record(tplugin::iParameterSet& p)
{
    const float x = p.getFloat(xyPadXKey(kTextPositionPad), 0.0f);
    const float y = p.getFloat(xyPadYKey(kTextPositionPad), 0.0f);
    m_TextX = p.getFloat(xyPadXKey(kTextShadowPad), 0.0f) - x;
    m_TextY = p.getFloat(xyPadYKey(kTextShadowPad), 0.0f) - y;
    m_BoxX = p.getFloat(xyPadXKey(kBoxShadowPad), 0.0f) - x;
    m_BoxY = p.getFloat(xyPadYKey(kBoxShadowPad), 0.0f) - y;
}

void ShadowPads::follow(tplugin::iParameterSet& p, const std::wstring& key) const
{
    // With the text at 0.5 and its shadow at 0.75, record keeps 0.25; moving the text to 0.25
    // writes the shadow at 0.5.
    if (key == xyPadXKey(kTextPositionPad)) {
        const float x = p.getFloat(key, 0.0f);
        p.setFloat(xyPadXKey(kTextShadowPad), x + m_TextX);
        p.setFloat(xyPadXKey(kBoxShadowPad), x + m_BoxX);
    } else if (key == xyPadYKey(kTextPositionPad)) {
        const float y = p.getFloat(key, 0.0f);
        p.setFloat(xyPadYKey(kTextShadowPad), y + m_TextY);
        p.setFloat(xyPadYKey(kBoxShadowPad), y + m_BoxY);
    }
}

} // namespace allplugins
