#pragma once
// The tube-gun user-interface object on the recording page host: an input of 640 x 360,
// a monitor with a page builder and an overlay, a parameter set, and keys the test holds.
#include "PageHostFixture.h"
#include "TubegunsUI.h"

namespace tubegunstest {
using namespace lxtest;
using torvane::cPtr;

using TubegunsPage = PageHostFixture<allplugins::cTubegunsUI>;

} // namespace tubegunstest
