#pragma once
// The render class of an effect whose render object does nothing but make its renderer and
// choose the call's options: the renderer draws everything. The effect's render class
// derives from it, names the renderer and the options, and opens its body with
// LX_RENDER_CLASS_IDENTITY as every render class does:
//
//   class cRoundCornerRender
//       : public LXRendererOnlyRender<cRoundCornerRenderer, RenderCallOptions{.fpsMeter = true, .noClear = false}> {
//       LX_RENDER_CLASS_IDENTITY(cRoundCornerRender)
//   };
//
// An effect whose options follow its parameters overrides callOptions; it is asked only
// when the call has parameters (without them the frame pipeline draws nothing), and the
// fixed options stand in otherwise.
#include "render/LXBasePluginRender.h"
#include "render/RenderCallOptions.h"

namespace allplugins {

template <class Renderer, RenderCallOptions kOptions = RenderCallOptions{}>
class LXRendererOnlyRender : public LXBasePluginRender {
public:
    void onRender(int frame, int lastFrame, int third) override
    {
        useRenderer<Renderer>();
        setCallOptions(m_Parameters ? callOptions(*m_Parameters) : kOptions);
        LXBasePluginRender::onRender(frame, lastFrame, third);
    }

protected:
    virtual RenderCallOptions callOptions(tplugin::iParameterSet&) const { return kOptions; }
};

} // namespace allplugins
