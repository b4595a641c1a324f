#pragma once
// Font and image-encoder helpers on the 2-D drawing layer: the installed families for the font menus, the
// default family of the text effects, text with a one-pixel shadow, and encoder lookup by MIME type.
#include <string>

#include <lx2d/Color.h>
#include <lx2d/Font.h>
#include <lx2d/Geometry.h>
#include <lx2d/Graphics.h>
#include <lx2d/ImageCodec.h>

#include "helpers/StringList.h"

namespace allplugins {

// Filter "?": appends only " <<--- select initial please". Otherwise appends "select font..." and then, in the
// order of the installed collection, every family name (at most 31 characters) that begins with the filter
// (case-sensitive; an empty filter takes every family).
void listFontFamilies(StringList& list, const std::wstring& filter);

// The first of "Gulim" and "Times New Roman" installed under exactly that name. Found once, it is kept for the
// process (safe against concurrent first calls); when neither is installed the result is empty and the next
// call looks again.
std::wstring defaultFontName();

// Sets the text-rendering hint to the system default and the compositing mode to source copy (both stay set),
// draws the text in opaque black at the origin, moves the origin by (-1, -1) (it stays moved for the caller) and
// draws the text again in the colour: coloured text with a shadow one pixel below and to the right.
void drawShadowText(lx2d::Graphics& graphics, const std::wstring& text, lx2d::PointF& origin, lx2d::ARGB colour,
                    const lx2d::Font& font);

// Index of the first image encoder whose MIME type equals mimeType exactly, with its class identity written to
// clsid; -1 when there are no encoders, their list cannot be had, or none matches.
int encoderClsid(const wchar_t* mimeType, lx2d::Clsid* clsid);

} // namespace allplugins
