#pragma once

namespace torvane {

// A host colour: red, green, blue and alpha as floats, nominally 0..1 (values outside
// that range are kept; consumers clamp). The host holds its colours in RGB, so toRGB
// leaves the value as it is; callers still convert before reading the components.
class cColour {
public:
    constexpr cColour() noexcept = default;
    constexpr cColour(float red, float green, float blue, float alpha = 1.0f) noexcept
        : m_Red(red), m_Green(green), m_Blue(blue), m_Alpha(alpha)
    {}

    cColour& toRGB() noexcept { return *this; }

    constexpr float red() const noexcept { return m_Red; }
    constexpr float green() const noexcept { return m_Green; }
    constexpr float blue() const noexcept { return m_Blue; }
    constexpr float alpha() const noexcept { return m_Alpha; }

    constexpr bool operator==(const cColour& o) const noexcept
    {
        return m_Red == o.m_Red && m_Green == o.m_Green && m_Blue == o.m_Blue && m_Alpha == o.m_Alpha;
    }
    constexpr bool operator!=(const cColour& o) const noexcept { return !(*this == o); }

    // Named colours of the host's pages and overlays (all opaque).
    static const cColour kBlack;     // 0, 0, 0
    static const cColour kWhite;     // 1, 1, 1
    static const cColour kDarkGrey;  // 0.25 grey: page backgrounds
    static const cColour kMidGrey;   // 0.5 grey
    static const cColour kRed;       // 1, 0, 0
    static const cColour kGreen;     // 0, 1, 0
    static const cColour kBlue;      // 0, 0, 1
    static const cColour kMenuBkgnd; // 0.18 grey: the host's menu and panel background

private:
    float m_Red = 0.0f;
    float m_Green = 0.0f;
    float m_Blue = 0.0f;
    float m_Alpha = 1.0f;
};

inline constexpr cColour cColour::kBlack{0.0f, 0.0f, 0.0f};
inline constexpr cColour cColour::kWhite{1.0f, 1.0f, 1.0f};
inline constexpr cColour cColour::kDarkGrey{0.25f, 0.25f, 0.25f};
inline constexpr cColour cColour::kMidGrey{0.5f, 0.5f, 0.5f};
inline constexpr cColour cColour::kRed{1.0f, 0.0f, 0.0f};
inline constexpr cColour cColour::kGreen{0.0f, 1.0f, 0.0f};
inline constexpr cColour cColour::kBlue{0.0f, 0.0f, 1.0f};
inline constexpr cColour cColour::kMenuBkgnd{0.18f, 0.18f, 0.18f};

} // namespace torvane
