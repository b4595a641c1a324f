#pragma once
// The dilate effect's parameter key: its page makes it, its renderer reads it.
namespace allplugins::dilate {

inline constexpr const wchar_t* kSpacing = L"dilate";

} // namespace allplugins::dilate
