#pragma once
// What the user probably meant by a name the host does not know: the known names closest
// to it by edit distance, for "did you mean ...?" in the error that refuses it. Used for
// parameter keys, plug-in names, options and commands alike, so every refusal suggests
// the same way.
#include <string>
#include <vector>

namespace lxhost {

// Edits (insert, delete, replace a character, swap two adjacent ones) that turn one text
// into the other, letters compared without case; texts are UTF-8, counted in characters.
size_t editDistance(const std::string& a, const std::string& b);

// The candidates near enough to `wanted` to be what was meant, nearest first (ties in the
// candidates' order, each name once), at most `most`. Near enough: at most a third of the
// wanted name's characters edited, and at least one edit allowed, so that a slip in a
// short name is still caught and an unrelated name is not offered.
std::vector<std::string> nearestNames(const std::string& wanted, const std::vector<std::string>& candidates,
                                      size_t most = 3);

// " (did you mean A, B or C?)" for the nearest names, or empty when none is near.
std::string didYouMean(const std::string& wanted, const std::vector<std::string>& candidates, size_t most = 3);

} // namespace lxhost
