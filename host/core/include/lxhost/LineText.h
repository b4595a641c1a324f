#pragma once
// Text echoed into one of the host's message lines (an option's value, a file's content, a
// plug-in's message), made safe to print as part of one line: a line end, a tab, any other
// control character and any byte that is not part of valid UTF-8 is written as an escape
// (\n, \t, \xHH), so a message stays one line and sends nothing to the terminal. Valid
// UTF-8 text (accents, CJK) is kept as it is.
#include <string>

namespace lxhost {

std::string escapedForLine(const std::string& text);

} // namespace lxhost
