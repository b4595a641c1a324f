#pragma once
// The light burn-in has no settings: its page only says so, and keeps the studio-text colour that its fuller
// sibling shares with it in a project.
namespace allplugins::timecodelite {

inline constexpr const wchar_t* kTextColour = L"sTextColor";

} // namespace allplugins::timecodelite
