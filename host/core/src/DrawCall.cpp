/*
 * Writes a draw call as one line of UTF-8 text, leaving out numbers, colours or text it does not
 * have.
 */
#include "lxhost/DrawCall.h"

#include "lxhost/ParameterValue.h"
#include "lxhost/WideText.h"

namespace lxhost {

std::string DrawCall::describe() const
{
    std::string out = op;
    // Numbers 1 and 2 after the operation "op" read "op 1,2".
    for (size_t i = 0; i < numbers.size(); ++i)
        out += (i == 0 ? " " : ",") + toUtf8(floatText(numbers[i]));
    for (const auto& c : colours)
        out += " (" + toUtf8(floatText(c.red())) + "," + toUtf8(floatText(c.green())) + "," +
               toUtf8(floatText(c.blue())) + "," + toUtf8(floatText(c.alpha())) + ")";
    if (!text.empty())
        out += " \"" + toUtf8(text) + "\"";
    return out;
}

} // namespace lxhost
