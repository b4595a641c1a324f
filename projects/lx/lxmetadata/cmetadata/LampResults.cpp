/*
 * Reuses a lamp's last answer while its inputs are unchanged, and runs lampLit again otherwise.
 */
#include "LampResults.h"

#include <cstddef>

#include "ValueChoices.h"

namespace allplugins {

bool LampResults::lit(int lamp, const std::shared_ptr<const std::wstring>& value, const std::wstring& search, int test)
{
    std::optional<Answer>& answer = m_Answers.at(static_cast<std::size_t>(lamp - 1));
    // The value is compared by pointer, so its length costs nothing; it must not be null, since a
    // new test dereferences it.
    if (!answer || answer->value != value || answer->test != test || answer->search != search)
        answer = Answer{.value = value, .search = search, .test = test, .lit = lampLit(*value, search, test)};
    return answer->lit;
}

void LampResults::forget(int lamp) { m_Answers.at(static_cast<std::size_t>(lamp - 1)).reset(); }

} // namespace allplugins
