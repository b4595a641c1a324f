#pragma once
// The metadata overlay's parameter keys and metadata sets: its page makes the keys, its render reads them. The
// five metadata rows and the five lamps are numbered from 1 ("MD1TextSize", "LED1"); the eight overlay rows in
// page order are 0 time code, 1 clip details, 2 user text, 3 to 7 metadata rows 1 to 5.
#include <string>

namespace allplugins::metadata {

// Metadata sets of the clip. The user set holds "allKeys" and every key the user can show; its text is also
// written for the host as "MDencryptionKey".
inline constexpr const char* kUserSetText = "{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}";
inline constexpr const wchar_t* kUserSetWideText = L"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}";
inline constexpr const char* kOriginatorSetText = "{08CD10AE-375E-47c5-9801-E89E24CFC619}";
inline constexpr const wchar_t* kAllKeys = L"allKeys";
inline constexpr const wchar_t* kOriginator = L"Originator";
inline constexpr const wchar_t* kSetKey = L"MDencryptionKey";

// The page hands the render the names of the clip's keys in these hidden fields; the record carries the values
// of all twenty, the page writes the first kKeyFieldsOnPage.
inline constexpr int kKeyFields = 20;
inline constexpr int kKeyFieldsOnPage = 17;
inline std::wstring keyFieldKey(int n) { return L"metadataField" + std::to_wstring(n); } // n = 1..20
inline constexpr const wchar_t* kNoKeyName = L"no_data";

// Row switches and colours count the eight rows from 1 ("enable1" time code ... "enable8" metadata 5).
inline std::wstring rowSwitchKey(int n) { return L"enable" + std::to_wstring(n); }
inline std::wstring rowColourKey(int n) { return L"line" + std::to_wstring(n); }
inline std::wstring rowColourChoiceKey(int n) { return L"vColor" + std::to_wstring(n); }

// The time-code box.
inline constexpr const wchar_t* kTimeCodePrefix = L"TC1addF";
inline constexpr const wchar_t* kTimeCodeSize = L"TcSize";
inline constexpr const wchar_t* kTimeCodeTextOpacity = L"TTransparency"; // percent
inline constexpr const wchar_t* kTimeCodeBoxOpacity = L"BTransparency";  // percent
inline constexpr const wchar_t* kInvert = L"Invert";
inline constexpr const wchar_t* kFrames = L"Frames";
inline constexpr const wchar_t* kShowSource = L"showSource";
inline constexpr const wchar_t* kShowDest = L"showDest";
inline constexpr const wchar_t* kTimeCodePad = L"timecode";

// Clip details and user text.
inline constexpr const wchar_t* kAllDetails = L"CDNameOnly"; // on: every detail, off: the clip name alone
inline constexpr const wchar_t* kDetailsPad = L"details";
inline constexpr const wchar_t* kUserText = L"UserText1";
inline constexpr const wchar_t* kUserTextPad = L"userText1pos";

// The rows' tags: sizes, opacities, justification and prefix keys are the tag and a suffix ("MD2TextSize").
inline constexpr const wchar_t* kRowTags[8] = {L"TC1", L"CD1", L"UT1", L"MD1", L"MD2", L"MD3", L"MD4", L"MD5"};
inline std::wstring rowKey(int row, const wchar_t* suffix) { return std::wstring(kRowTags[row]) + suffix; }

// Metadata row k = 1..5.
inline std::wstring slotChoiceKey(int k) { return L"vMetadataToSlot" + std::to_wstring(k); }
inline std::wstring metadataPad(int k) { return L"metadata" + std::to_wstring(k); }

// Lamp n = 1..kLamps.
inline constexpr int kLamps = 5;
inline std::wstring lampSwitchKey(int n) { return L"LED" + std::to_wstring(n); }
inline std::wstring lampSlotKey(int n) { return L"MetadataSlot" + std::to_wstring(n) + L"Search"; }
inline std::wstring lampTestKey(int n) { return L"vContains" + std::to_wstring(n); } // 0 contains, 1 equals
inline std::wstring lampSearchKey(int n) { return L"search" + std::to_wstring(n); }
inline std::wstring lampPictureKey(int n) { return L"vLED" + std::to_wstring(n); }
inline std::wstring lampPad(int n) { return L"led" + std::to_wstring(n); }

// Host property: "right" when the host renders the right eye of a stereo pair.
inline constexpr const wchar_t* kEyeState = L"processEyeState";
inline constexpr const wchar_t* kDisparity = L"disparity";
inline constexpr const wchar_t* kLampSize = L"LED_Size";
inline constexpr const wchar_t* kLogoSize = L"Logo_Size";

} // namespace allplugins::metadata
