#pragma once
// The graduated filter's seventeen built-in looks, named "0" to "16" after their place in
// the page's menu. Each sets the blend mode and the four band colours with their alphas;
// the line positions and the strength are the user's and no look touches them. Look "0",
// the menu's "select filter..." entry, is a full look (the same as look "14").
#include <string>
#include <vector>

#include "presets/BasePresets.h"

namespace allplugins {

class GradFilterLooks : public BasePresets {
public:
    // Registers the looks "0" to "16" in order and fills them.
    GradFilterLooks();

    void fill() override;

    // The menu texts, in index order.
    static const std::vector<std::wstring>& menuTexts();
};

} // namespace allplugins
