#pragma once
#include <set>

#include "tplugin/iInstance.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iSource.h"

namespace tplugin {

// The render object of an effect, called once per output frame.
class TORVANE_API iTpluginRender : public iInstance {
public:
    ~iTpluginRender() override;
    virtual cGuid getClassGuid() = 0;
    virtual void onSetResult(cPtr<iResult> result) = 0;
    virtual void setParameters(cPtr<iParameterSet> parameters) = 0;
    virtual void renderFrame(int frame, int lastFrame, int third, cPtr<iSourceContext> context) = 0;

    class cClassInfo; // defined in ClassInfos.h
};

// Second interface of a render object: which source frames an output frame needs.
class TORVANE_API iTpluginPreRender {
public:
    virtual ~iTpluginPreRender();
    virtual void preRender(int frame, int lastFrame, std::set<int>& frames) = 0;
};

} // namespace tplugin
