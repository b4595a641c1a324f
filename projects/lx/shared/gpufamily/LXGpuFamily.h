#pragma once
// The frame of the GPU shader plug-ins. A member plug-in links `lxgpufamily` and states
// only what is its own, its shader text, its uniforms and its controls:
//
//   - its render class derives from LXGpuEffectRender and answers fragmentShaderText()
//     with its fragment text and setEffectUniforms(renderer) with its uniforms, read from
//     the renderer's parameters; it overrides vertexShaderText() only when it has a vertex
//     shader of its own, chooseCallSettings() only when its per-call choices differ
//     (frame-rate meter, clear colour, no-clear flag) and runsPass2D() for the renderer
//     variant with the 2-D pass. The family renderer (LXGpuRenderer) draws for all;
//   - its user-interface class derives from LXGpuEffectUI (the family page) and adds its
//     controls to "Page1W" in addEffectControls(); pageTabs() names the tabs, most members
//     with familyTabs(title).
//
// Each class body starts with LX_UI_CLASS_IDENTITY / LX_RENDER_CLASS_IDENTITY, and one
// source file says LX_PLUGIN_MODULE(UIClass, RenderClass, identity).
#include "GpuFamilyShaders.h"
#include "LXGpuEffectRender.h"
#include "LXGpuEffectUI.h"
#include "LXGpuRenderer.h"
