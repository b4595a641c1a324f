#pragma once
// The three XY pads of the styled-text generators: the text's layout point and the points of its shadow and of
// the box's shadow. The two shadow pads keep their distance from the text pad: moving the text moves them too.
#include "tplugin/iParameterSet.h"

namespace allplugins {

inline constexpr const wchar_t* kTextPositionPad = L"TextPosition";
inline constexpr const wchar_t* kTextShadowPad = L"TextShadow";
inline constexpr const wchar_t* kBoxShadowPad = L"BoxShadow";

class ShadowPads {
public:
    // Takes the shadow pads' distances from the text pad as they are now.
    void record(tplugin::iParameterSet& parameters);
    // After a change of a key: when it is the text pad's X (or Y), writes both shadow pads' X (or Y) at the
    // text pad's plus the distance last recorded. Other keys change nothing.
    void follow(tplugin::iParameterSet& parameters, const std::wstring& key) const;

private:
    float m_TextX = 0.0f, m_TextY = 0.0f;
    float m_BoxX = 0.0f, m_BoxY = 0.0f;
};

} // namespace allplugins
