#pragma once
// Encodes a bitmap as PNG: 8-bit RGB or RGBA for the 8-bit formats, 16-bit for the 16-bit ones. The file is
// written beside its final name and renamed into place, so it appears whole or not at all.
#include <string>

#include <lx2d/Bitmap.h>

namespace lx2d::detail {

Status writePng(const Bitmap& bitmap, const std::string& path);

} // namespace lx2d::detail
