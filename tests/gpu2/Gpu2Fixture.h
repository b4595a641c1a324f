#pragma once
// The GPU plug-in host of the first GPU tests (tests/gpu), with one more step: start a
// plug-in with its page built, so that every key holds its page default, and apply
// "KEY=VALUE" texts as lxhost's --set does.
#include <string>
#include <vector>

#include "GpuPluginHost.h"

namespace gpu2test {
using namespace gputest;

class Gpu2PluginTest : public GpuPluginTest {
protected:
    EffectSession& startWithPage(const std::string& deliverable, Picture input,
                                 const std::vector<std::string>& assignments = {})
    {
        return start(deliverable, std::move(input), true, assignments);
    }
};

} // namespace gpu2test
