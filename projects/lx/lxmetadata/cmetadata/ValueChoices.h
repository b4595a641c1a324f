#pragma once
// What a metadata row or a lamp search shows for the item chosen in its drop-down. The drop-downs list "", "-date",
// "-SRC Fr#", "-DST Fr#", "-range", "-originator" and then the clip's keys, so the index picks one of the texts
// below; every discovered key the record carries a value for is reached (index 6 to 25).
#include <array>
#include <optional>
#include <string>

#include "MetaDataRecord.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

struct ValueTexts {
    std::wstring date;              // index 1
    std::wstring sourceFrame;       // 2: "%6.6d" of the source time code's frames since midnight
    std::wstring destinationFrame;  // 3: the same of the destination time code's, plus one
    std::wstring range;             // 4: " %d - %d", the frame number and the last frame
    const MetaDataRecord* record{}; // 5: the originator; 6 to 25: the key values
};

inline constexpr int kOriginatorItem = 5;
inline constexpr int kFirstKeyItem = 6;
inline constexpr int kLastValueItem = kFirstKeyItem + metadata::kKeyFields - 1;

// The text of an index 1 to 25; none for any other index (the item's own text, or nothing, stands).
std::optional<std::wstring> valueText(int index, const ValueTexts& texts);

// A lamp's test: "contains" (test 0) finds the search text anywhere in the searched text, case and all (an empty
// search text is always found); any other test wants the two texts equal. The time grows with the searched text
// alone, whatever the search text (a value of megabytes may be searched: LampResults keeps the answer for an
// unchanged one).
bool lampLit(const std::wstring& searched, const std::wstring& search, int test);

// What a lamp that is on tests: the item its drop-down picks to search in, its search text and its test.
struct LampTest {
    int item = 0;
    std::wstring search;
    int test = 0;
};
// The tests of lamps 1 to kLamps; none for a lamp that is off.
std::array<std::optional<LampTest>, metadata::kLamps> readLampTests(tplugin::iParameterSet& parameters);

// Whether an item is one of the record's values (the originator or a key's value).
bool isRecordItem(int item);

} // namespace allplugins
