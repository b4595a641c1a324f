// Out-of-line destructors: each interface's type information lives once, in the kernel
// library, so that every module of the process agrees on it.
#include "tplugin/cFactory.h"
#include "tplugin/cTpluginTimeLineEvent.h"
#include "tplugin/iFormatInfo.h"
#include "tplugin/iImage.h"
#include "tplugin/iModuleHost.h"
#include "tplugin/iMonitor.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iSource.h"
#include "tplugin/iTplugin.h"
#include "tplugin/iTpluginRender.h"
#include "tplugin/iTpluginUI.h"
#include "tplugin/iUiBuilder.h"
#include "tplugin/iWidget.h"

namespace tplugin {

// The last step of destroying any instance: report its end to the process's factory.
iInstance::~iInstance()
{
    if (cKernel::m_Factory)
        cKernel::m_Factory->instanceDestroyed(this);
}

iClassInfo::~iClassInfo() = default;
iConstructor::~iConstructor() = default;
iModuleHost::~iModuleHost() = default;
iJobHandle::~iJobHandle() = default;
iTplugin::~iTplugin() = default;
iFormatInfo::~iFormatInfo() = default;
iImage::~iImage() = default;
iSource::~iSource() = default;
iSourceSharedMetadata::~iSourceSharedMetadata() = default;
iSourceContext::~iSourceContext() = default;
iResult::~iResult() = default;
iResultRowFill::~iResultRowFill() = default;
iParameterSet::~iParameterSet() = default;
iWidget::~iWidget() = default;
iUiBuilder::~iUiBuilder() = default;
iMonitor::~iMonitor() = default;
iTpluginRender::~iTpluginRender() = default;
iTpluginPreRender::~iTpluginPreRender() = default;
iTpluginUI::~iTpluginUI() = default;
iTpluginUI4::~iTpluginUI4() = default;
iTpluginUI6::~iTpluginUI6() = default;
cTpluginTimeLineEvent::~cTpluginTimeLineEvent() = default;

} // namespace tplugin
