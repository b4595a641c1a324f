#pragma once
#include "torvane/Export.h"

namespace tplugin {

// One picture in one buffer format: top row first.
class TORVANE_API iImage {
public:
    virtual ~iImage();
    virtual void getSize(int& width, int& height) = 0;
    virtual int getPitch() = 0;             // bytes a row
    virtual unsigned char* getPixels() = 0; // null when there are none
};

} // namespace tplugin
