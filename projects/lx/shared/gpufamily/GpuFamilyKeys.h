#pragma once
// Keys every GPU family member reads and no page of the family makes: the host may hold
// them to clear the output before the shader's picture is drawn.
namespace allplugins::gpufamily {

inline constexpr const wchar_t* kBackAlpha = L"BackAlpha";
inline constexpr const wchar_t* kSourceOn = L"SourceON";

} // namespace allplugins::gpufamily
