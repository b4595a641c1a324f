#pragma once
// Whole-row moves that put the two fields of a frame right, in place: rows are pitch
// bytes, so anything past a row's last pixel moves with it. Frames of fewer than two rows
// are left alone.
namespace allplugins {

// Exchanges rows 2k and 2k + 1 (the two fields); with an odd height the last row stays.
void swapFieldRows(unsigned char* pixels, int height, int pitch);

// Moves the picture up one row: row k becomes row k + 1 and the last row keeps its
// content, so the last two rows end up equal.
void shiftRowsUp(unsigned char* pixels, int height, int pitch);

} // namespace allplugins
