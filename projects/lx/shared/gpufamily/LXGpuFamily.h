#pragma once
// The frame of the GPU shader plug-ins. A member plug-in links `lxgpufamily` and states
// only what is its own:
//
//   - its render class derives from LXGpuEffectRender (render lock and the family onRender)
//     and answers createRenderer() with its MyRenderer and fragmentShaderText() with its
//     fragment text; it overrides vertexShaderText() only when it has a vertex shader of
//     its own, and chooseCallSettings() only when its per-call choices differ (frame-rate
//     meter, clear colour, no-clear flag);
//   - its MyRenderer derives from LXGpuRenderer (the family draw: model-view identity,
//     light 0, the frame as texture 0, one full-frame rectangle) and sets its uniforms in
//     setEffectUniforms(); pass true to the constructor for the variant with the 2-D pass;
//   - its user-interface class derives from LXGpuEffectUI (the family page) and adds its
//     controls to "Page1W" in addEffectControls(); pageTabs() names the tabs, most members
//     with familyTabs(title).
//
// Each class body still starts with LX_UI_CLASS_IDENTITY / LX_RENDER_CLASS_IDENTITY, and
// one source file says LX_PLUGIN_MODULE(UIClass, RenderClass, identity).
#include "GpuFamilyShaders.h"
#include "LXGpuEffectRender.h"
#include "LXGpuEffectUI.h"
#include "LXGpuRenderer.h"
