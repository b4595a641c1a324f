#pragma once
// The render class of every GPU shader plug-in. Each render call, under the object's own
// render lock: the member's renderer (owned by this object), its vertex shader
// "my_vertex_shader" and fragment shader "my_fragment_shader", the call's choices, then
// the frame pipeline, which compiles the two shaders, uploads the frame and lets the
// renderer draw. Between calls the object keeps only its lock.
#include <memory>

#include "render/LXBasePluginRender.h"
#include "render/OpenglRenderer.h"
#include "torvane/cLock.h"

namespace allplugins {

class LXGpuEffectRender : public LXBasePluginRender {
public:
    LXGpuEffectRender();
    ~LXGpuEffectRender() override;

    void onRender(int frame, int lastFrame, int third) override;

protected:
    // The member's renderer for one render call.
    virtual std::unique_ptr<OpenglRenderer> createRenderer() = 0;
    // The shader texts registered in every call; the vertex one is the family's unless a
    // member has its own.
    virtual const char* vertexShaderText() const;
    virtual const char* fragmentShaderText() const = 0;
    // The call's choices before the pipeline runs. The family's: frame-rate meter on, then
    // applyHostClearing().
    virtual void chooseCallSettings();

    // Clear colour black with the alpha of "BackAlpha" (default 0, truncated), no-clear
    // from "SourceON" (default true). No page of the family edits these keys, so unless
    // the host holds them the picture is drawn over the copied input.
    void applyHostClearing();
    // Reads of the call's parameter set that answer the fallback without one.
    float parameterFloat(const wchar_t* key, float fallback) const;
    bool parameterBool(const wchar_t* key, bool fallback) const;

    torvane::cLock m_RenderLock;
};

} // namespace allplugins
