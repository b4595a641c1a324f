#pragma once
// The tube-gun user-interface object on the recording page host: an input of 640 x 360,
// a monitor with a page builder and an overlay, a parameter set, and keys the test holds.
#include "GpuFamilyKeys.h"
#include "PageHostFixture.h"
#include "TubegunsKeys.h"
#include "TubegunsUI.h"
#include "ui/XYControl.h"

namespace tubegunstest {
using namespace lxtest;
using torvane::cPtr;
namespace gpufamily = allplugins::gpufamily;
namespace tubeguns = allplugins::tubeguns;
using allplugins::xyPadToggleKey;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;

using TubegunsPage = PageHostFixture<allplugins::cTubegunsUI>;

} // namespace tubegunstest
