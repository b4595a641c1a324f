/*
 * Writes a module's start lines to the info log, the identity's form choosing which of two fixed
 * texts appear and in what order.
 */
#include "module/LXModuleEntry.h"

#include "logging/LXLog.h"

namespace allplugins {

namespace {
const wchar_t* const kBuildDateLine = L"Build date:27 June 2015 Build time: 21:31";
const wchar_t* const kHostVersionLine = L"this plugin has been compiled to run KASO v3 (64-bit)";
} // namespace

void writeModuleInfoLines(LXInfoForm form)
{
    // A value outside the three forms matches no case and logs nothing.
    switch (form) {
    case LXInfoForm::BuildDate: logInfo(L"%ls", kBuildDateLine); break;
    case LXInfoForm::HostVersion: logInfo(L"%ls", kHostVersionLine); break;
    case LXInfoForm::HostVersionThenBuildDate:
        logInfo(L"%ls", kHostVersionLine);
        logInfo(L"%ls", kBuildDateLine);
        break;
    }
}

} // namespace allplugins
