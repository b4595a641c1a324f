#pragma once

namespace tplugin {

// Class ids of the host interfaces, as the kit stores them (the first has seven digits
// in its first group).
inline constexpr const char* kInstanceIdText = "{8218E69-D1F2-4B4B-87C4-20F2D01F9C08} // iInstance";
inline constexpr const char* kTpluginUIIdText = "{260FF26F-E1F4-4EA4-AB7A-F90E7B6D3FB4} // Tplugin GUI Interface";
inline constexpr const char* kTpluginRenderIdText =
    "{80B61315-269F-4AC2-9CF6-CF5477ED5CD8} // Tplugin Render Interface";
inline constexpr const char* kTpluginIdText = "{2838A6F4-9B0E-4477-A32E-737EAD42D167} // iTplugin";

// Further identifiers the kit defines; nothing in the suite reads them.
inline constexpr const char* kCopyIdText = "{B4AEE8D3-94E3-4dd2-9A18-0B7C22CF9FC1} // copy";
inline constexpr const char* kAlphaFromGreenIdText = "{8BD10F84-160E-4700-A6A5-285032EBB525} // alpha from green";
inline constexpr const char* kConvertIdText = "{F7279F63-6E3D-4bcc-B395-BB94219CB2FA} // convert";
inline constexpr const char* kBlur3x3IdText = "{ACB800D6-F78B-438b-B2B0-B3C51BF65B8F} // blur 3x3";
inline constexpr const char* kTutilityUIIdText = "{CE283CB6-2762-4977-B2A4-C1CEA0B9FC84} // Tutility GUI Interface";

} // namespace tplugin
