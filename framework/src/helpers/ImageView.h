#pragma once
// The pixels of a host image with their size and pitch, held (with the image) while they
// are used. Empty when there is no image, it has no pixels, or its size is not positive.
#include <utility>

#include "torvane/cPtr.h"
#include "tplugin/iImage.h"
#include "tplugin/iSource.h"

namespace allplugins {

struct ImageView {
    torvane::cPtr<tplugin::iImage> image;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    // Set when the rows wait to be filled from the frame the output holds
    // (viewOutputFilledInBands): the band helpers fill each band before working on it.
    torvane::cPtr<tplugin::iResultRowFill> rowFill;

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

// The output of a render call, for an in-place effect run by runInBands or runTiled: each
// band's rows are copied from the frame the output holds (as copyInputCurrFrameToOutputTile
// left it) by the thread that works on the band, just before it does, while they are in its
// cache; the copy and the effect then cost one pass over memory rather than two. The rows
// of the view mean nothing until a band helper has filled them, so read or write its pixels
// only in that work; rows it never reaches are filled by the host. A host without the row
// fill hands out the output filled, as getImage does.
inline ImageView viewOutputFilledInBands(const torvane::cPtr<tplugin::iResult>& result, int format)
{
    if (!result)
        return {};
    torvane::cPtr<tplugin::iResultRowFill> rows = torvane::ptrCast<tplugin::iResultRowFill>(result);
    if (!rows)
        return viewImage(result->getImage(format));
    ImageView view = viewImage(rows->getImageRowsUnfilled(format));
    if (view)
        view.rowFill = std::move(rows);
    return view;
}

} // namespace allplugins
