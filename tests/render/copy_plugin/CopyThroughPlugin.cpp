// A test plug-in on the render road: it passes its input through, either without drawing
// (the CPU form: the pipeline's copy of the input is the picture) or with "useGL" on
// through OpenGL (the GPU form: a pass-through shader program draws the input frame as one
// full-frame rectangle textured with slot 0). "64BitColor" asks the host for 16-bit samples.
#include <memory>

#include "BarePluginUI.h"
#include "module/LXModuleEntry.h"
#include "opengl/LXRect.h"
#include "render/LXBasePluginRender.h"
#include "render/OpenglRenderer.h"
#include "torvane/cLock.h"

namespace allplugins {

namespace {
const char* const kVertexShader = "void main() {\n"
                                  "  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
                                  "  gl_Position = ftransform();\n"
                                  "}\n";
const char* const kFragmentShader = "#extension GL_EXT_gpu_shader4 : enable\n"
                                    "uniform sampler2D tex;\n"
                                    "void main() {\n"
                                    "  gl_FragColor = texture2D(tex, gl_TexCoord[0].st);\n"
                                    "}\n";

class CopyRenderer : public OpenglRenderer {
public:
    void doOpenglDrawing() override
    {
        addClipTexture(false, 0);
        enableTexture(0);
        LXRect frame;
        frame.setSize(m_Width, m_Height);
        frame.output(true);
    }
};
} // namespace

class cCopyThroughUI : public lxtest::BarePluginUI {
    LX_UI_CLASS_IDENTITY(cCopyThroughUI)
};

class cCopyThroughRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cCopyThroughRender)
public:
    void onRender(int frame, int lastFrame, int third) override
    {
        torvane::cLockScope lock(m_RenderLock);
        const bool useGL = m_Parameters && m_Parameters->getBool(L"useGL", false);
        if (useGL) {
            m_Renderer = std::make_unique<CopyRenderer>();
            addShader(L"my_vertex_shader", kVertexShader, false);
            addShader(L"my_fragment_shader", kFragmentShader, true);
            // Only the OpenGL picture makes the output.
            setNoClear(false);
        } else {
            m_Renderer = std::make_unique<OpenglRenderer>();
            m_Renderer->setUseGL(false);
        }
        m_Renderer->setOwner(this);
        setColourDepth64(m_Parameters && m_Parameters->getBool(L"64BitColor", false));
        LXBasePluginRender::onRender(frame, lastFrame, third);
    }

private:
    torvane::cLock m_RenderLock;
};

const LXPluginIdentity kCopyThroughIdentity = {
    .developerName = L"LX_Test",
    .effectName = L"CopyThrough",
    .uiGuid = "{28FE1D3E-6D02-487D-BC11-C162C4277BB5}",
    .renderGuid = "{20C822C7-254F-4D9C-97F4-8F5B68B30CD2}",
    .declarationPath = "tests/render/copy_plugin/CopyThroughPlugin.cpp",
    .uiDeclarationLine = 40,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::BuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cCopyThroughUI, allplugins::cCopyThroughRender, allplugins::kCopyThroughIdentity)
