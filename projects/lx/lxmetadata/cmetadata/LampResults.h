#pragma once
// What each lamp found on the frame before, kept by the render object from frame to frame: a lamp whose value (the
// very text object the host handed over), search text and test are those it was last tested with is not searched
// again, so that a value of megabytes is searched once rather than on every frame. The host hands out another
// object once a value changes, and the object is held here, so that no other value can take its address meanwhile.
// One answer per lamp, replaced when anything it was worked out from changes, let go when the lamp tests no value.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "MetaDataKeys.h"

namespace allplugins {

class LampResults {
public:
    // Whether the test of lamp n (1 to kLamps) holds on the value, as lampLit answers it.
    bool lit(int lamp, const std::shared_ptr<const std::wstring>& value, const std::wstring& search, int test);
    // Lets lamp n's answer go, and the value it holds: for a lamp that tests no value of the record this frame, so
    // that a value the host has since replaced is not kept alive by a lamp that no longer looks at it.
    void forget(int lamp);

private:
    struct Answer {
        std::shared_ptr<const std::wstring> value;
        std::wstring search;
        int test = 0;
        bool lit = false;
    };
    std::array<std::optional<Answer>, metadata::kLamps> m_Answers;
};

} // namespace allplugins
