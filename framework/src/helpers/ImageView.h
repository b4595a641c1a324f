#pragma once
// The pixels of a host image with their size and pitch, held (with the image) while they
// are used. Empty when there is no image, it has no pixels, or its size is not positive.
#include <utility>

#include "torvane/cPtr.h"
#include "tplugin/iImage.h"

namespace allplugins {

struct ImageView {
    torvane::cPtr<tplugin::iImage> image;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    explicit operator bool() const { return pixels != nullptr; }
};

inline ImageView viewImage(torvane::cPtr<tplugin::iImage> image)
{
    ImageView view;
    if (!image)
        return view;
    unsigned char* pixels = image->getPixels();
    int width = 0, height = 0;
    image->getSize(width, height);
    if (!pixels || width <= 0 || height <= 0)
        return view;
    view.pitch = image->getPitch();
    view.width = width;
    view.height = height;
    view.pixels = pixels;
    view.image = std::move(image);
    return view;
}

} // namespace allplugins
