/*
 * Lists the built-in encoders from a constant table in two steps: GetImageEncodersSize gives the
 * count and the bytes needed, then GetImageEncoders fills a buffer of that size provided by the
 * caller. The records come first and their texts follow. The records point into that same buffer,
 * so their texts last only as long as it does.
 */
#include <lx2d/ImageCodec.h>

#include <cstring>
#include <cwchar>

#include "ImageEncoders.h"

namespace lx2d {

bool Clsid::operator==(const Clsid& other) const
{
    return Data1 == other.Data1 && Data2 == other.Data2 && Data3 == other.Data3 &&
           std::memcmp(Data4, other.Data4, sizeof(Data4)) == 0;
}

namespace {

struct EncoderText {
    Clsid id;
    const wchar_t* name;
    const wchar_t* description;
    const wchar_t* extension;
    const wchar_t* mime;
};

const EncoderText kEncoders[] = {
    {detail::kPngEncoderId, L"PNG encoder", L"PNG", L"*.PNG", L"image/png"},
};
constexpr unsigned kEncoderCount = sizeof(kEncoders) / sizeof(kEncoders[0]);

// Counts the terminating null: the text PNG takes four wchar_t.
std::size_t textBytes(const wchar_t* text) { return (std::wcslen(text) + 1) * sizeof(wchar_t); }

unsigned totalSize()
{
    // Must count the same four texts that GetImageEncoders places, or its copies would run past
    // the buffer.
    std::size_t size = kEncoderCount * sizeof(ImageCodecInfo);
    for (const EncoderText& e : kEncoders)
        size += textBytes(e.name) + textBytes(e.description) + textBytes(e.extension) + textBytes(e.mime);
    return unsigned(size);
}

} // namespace

Status GetImageEncodersSize(unsigned* numEncoders, unsigned* size)
{
    if (!numEncoders || !size)
        return InvalidParameter;
    *numEncoders = kEncoderCount;
    *size = totalSize();
    return Ok;
}

Status GetImageEncoders(unsigned numEncoders, unsigned size, ImageCodecInfo* encoders)
{
    // The count must match exactly, but a larger buffer is accepted.
    if (!encoders || numEncoders != kEncoderCount || size < totalSize())
        return InvalidParameter;
    // Texts follow the records in the caller's buffer (wchar_t alignment is that of the records' pointers or less).
    unsigned char* text = reinterpret_cast<unsigned char*>(encoders + kEncoderCount);
    // Copies a text with its terminator, moves the write position past it and returns the copy's
    // address.
    auto place = [&text](const wchar_t* s) {
        const std::size_t bytes = textBytes(s);
        std::memcpy(text, s, bytes);
        const wchar_t* placed = reinterpret_cast<const wchar_t*>(text);
        text += bytes;
        return placed;
    };
    for (unsigned i = 0; i < kEncoderCount; ++i) {
        ImageCodecInfo info;
        info.ClassId = kEncoders[i].id;
        info.CodecName = place(kEncoders[i].name);
        info.FormatDescription = place(kEncoders[i].description);
        info.FilenameExtension = place(kEncoders[i].extension);
        info.MimeType = place(kEncoders[i].mime);
        encoders[i] = info;
    }
    return Ok;
}

} // namespace lx2d
