#pragma once

namespace tplugin {

// A point in a widget's or the monitor's pixels.
struct cPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A rectangle of the page grid: column, row, width in columns, height in rows.
struct cRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

} // namespace tplugin
