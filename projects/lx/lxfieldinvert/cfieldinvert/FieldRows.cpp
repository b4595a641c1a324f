#include "FieldRows.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace allplugins {

void swapFieldRows(unsigned char* pixels, int height, int pitch)
{
    if (!pixels || height < 2 || pitch <= 0)
        return;
    const size_t bytes = static_cast<size_t>(pitch);
    std::vector<unsigned char> spare(bytes);
    for (int k = 0; k + 1 < height; k += 2) {
        unsigned char* upper = pixels + static_cast<ptrdiff_t>(k) * pitch;
        unsigned char* lower = upper + pitch;
        std::memcpy(spare.data(), upper, bytes);
        std::memcpy(upper, lower, bytes);
        std::memcpy(lower, spare.data(), bytes);
    }
}

void shiftRowsUp(unsigned char* pixels, int height, int pitch)
{
    if (!pixels || height < 2 || pitch <= 0)
        return;
    // One block move of every row but the first: the same as copying row k + 1 into row k
    // for k upward, the last row left where it was.
    std::memmove(pixels, pixels + pitch, static_cast<size_t>(height - 1) * static_cast<size_t>(pitch));
}

} // namespace allplugins
