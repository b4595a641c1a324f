#pragma once
// The colour matrix's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::matrixrgb {

inline constexpr const wchar_t* kPreGamma = L"preGamma";
inline constexpr const wchar_t* kPostGamma = L"postGamma";
// The nine coefficients row by row: output red, green, blue; column by column: input red,
// green, blue.
inline constexpr const wchar_t* kCoefficients[9] = {L"cf_1", L"cf_2", L"cf_3", L"cf_4", L"cf_5",
                                                    L"cf_6", L"cf_7", L"cf_8", L"cf_9"};

// The sliders' ranges, which the renderer also holds stored values within: a gamma at 0
// would be an infinite exponent.
inline constexpr float kGammaMinimum = 0.01f;
inline constexpr float kGammaMaximum = 10.0f;
inline constexpr float kCoefficientMinimum = -99.0f;
inline constexpr float kCoefficientMaximum = 99.0f;

} // namespace allplugins::matrixrgb
