/*
 * Suggests the known names closest to a mistyped one. Names are lower-cased as wide text, so case
 * costs nothing, and ranked by edit distance up to a limit that grows with the length of the
 * wanted name. The best ones are returned as a list or worded as a question to append to an error
 * message.
 */
#include "lxhost/NearestNames.h"

#include <algorithm>
#include <cwctype>

#include "lxhost/WideText.h"

namespace lxhost {

namespace {
std::wstring folded(const std::string& text)
{
    std::wstring out = fromUtf8(text);
    for (wchar_t& c : out)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return out;
}

// Optimal string alignment: Levenshtein with the swap of two adjacent characters as one
// edit, the commonest slip of a typist ("CCRI" for "CCIR").
size_t distance(const std::wstring& a, const std::wstring& b)
{
    const size_t n = a.size();
    const size_t m = b.size();
    // d[i][j] is the number of edits that turn the first i characters of a into the first j of b;
    // row 0 and column 0 are pure insertions and deletions.
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
    for (size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // For "CCRI" and "CCIR" the last cell becomes d[2][2] + 1 = 1, where two substitutions
            // would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}
} // namespace

size_t editDistance(const std::string& a, const std::string& b) { return distance(folded(a), folded(b)); }

std::vector<std::string> nearestNames(const std::string& wanted, const std::vector<std::string>& candidates,
                                      size_t most)
{
    const std::wstring w = folded(wanted);
    // One edit up to five characters, two from six, three from nine.
    const size_t allowed = std::max<size_t>(1, w.size() / 3);
    struct Near {
        size_t distance;
        size_t order;
        const std::string* name;
    };
    std::vector<Near> near;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::string& c = candidates[i];
        // Repeated candidates are listed once; spellings that differ in case count as different
        // names.
        if (std::any_of(near.begin(), near.end(), [&](const Near& n) { return *n.name == c; }))
            continue;
        const size_t d = distance(w, folded(c));
        if (d <= allowed)
            near.push_back({d, i, &c});
    }
    // Stable, so names at equal distance keep the order of the candidates.
    std::stable_sort(near.begin(), near.end(), [](const Near& x, const Near& y) { return x.distance < y.distance; });
    std::vector<std::string> out;
    for (size_t i = 0; i < near.size() && i < most; ++i)
        out.push_back(*near[i].name);
    return out;
}

std::string didYouMean(const std::string& wanted, const std::vector<std::string>& candidates, size_t most)
{
    const std::vector<std::string> names = nearestNames(wanted, candidates, most);
    if (names.empty())
        return "";
    std::string text = " (did you mean ";
    // Gives "A", "A or B" or "A, B or C"; the first name is tested before the last, so a single
    // one gets no "or".
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text + "?)";
}

} // namespace lxhost
