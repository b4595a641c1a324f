/*
 * Stands between the host and the controls of a settings page: it stores the input, monitor and
 * parameter set as they arrive, passes events on to the controls and repaints the monitor overlay.
 * A page build starts in onSetSettings, which drops the controls of the previous build; the add
 * functions then store new ones and the attach functions make their host widgets. Hovering picks
 * the selected pad, moving with the button held drags it, and both lead to redrawOverlay.
 * Controls, pictures and renderers live in this object's containers, so pointers handed out
 * earlier die with the next build.
 */
#include "ui/LXBasePluginUI.h"

#include <algorithm>

#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "helpers/ImageView.h"
#include "lx2d/Startup.h"
#include "ui/HostOptions.h"

namespace allplugins {

LXBasePluginUI::LXBasePluginUI()
{
    logDebug(L"GdiplusStartup in UI");
    // A base constructor runs before the effect's own members are set up, so the drawing layer is
    // already started when they are made. The token goes back to shutdown() in the destructor.
    lx2d::startup(&m_GdiToken);
}

LXBasePluginUI::~LXBasePluginUI()
{
    // Everything drawn with the 2-D layer goes before the layer is shut down.
    m_Pictures.clear();
    m_GenericControls.clear();
    logDebug(L"GdiplusShutdown in UI");
    lx2d::shutdown(m_GdiToken);
    m_XYControls.clear();
    m_ImageControls.clear();
    m_ClipControls.clear();
    m_PadRenderers.clear();
    m_Monitor = nullptr;
    m_Params = nullptr;
    m_Input = nullptr;
}

std::wstring LXBasePluginUI::getModuleText() { return std::wstring(); }

void LXBasePluginUI::attachInput(cPtr<tplugin::iSourceContext> context)
{
    // A null context drops the stored input, which turns off mouse moves and overlay drawing until
    // another input comes.
    m_Input = context ? context->getMainInput() : cPtr<tplugin::iSource>();
    if (!m_Input)
        return;
    cPtr<tplugin::iFormatInfo> info = m_Input->getInfo();
    if (!info)
        return;
    // The attach functions pass this size to create(), so the input has to be attached before a
    // page is built; until then they pass 0 by 0.
    info->getImageSize(m_PageWidth, m_PageHeight);
    moduleSharedData().setInputInfo(info);
}

void LXBasePluginUI::attachMonitor(cPtr<tplugin::iMonitor> monitor)
{
    m_Monitor = std::move(monitor);
    if (!m_Monitor)
        return;
    if (cPtr<tplugin::iFormatInfo> info = m_Monitor->getInfo())
        moduleSharedData().setOutputInfo(info);
}

cPtr<tplugin::iUiBuilder> LXBasePluginUI::pageBuilder()
{
    if (!m_Params || !m_Monitor)
        return cPtr<tplugin::iUiBuilder>();
    return m_Monitor->getUiBuilder();
}

LXPage LXBasePluginUI::settingsPage() { return LXPage(*this, pageBuilder()); }

void LXBasePluginUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    m_Params = std::move(parameters);
    if (m_Monitor && m_Params) {
        // Both options are written again on each call, before the effect adds its controls,
        // because the set that has just arrived may be a different one.
        m_Params->setBool(kForceSingleRenderProcess, true);
        m_Params->setBool(kResultHasKey, true);
    }
    if (m_Monitor && m_Params && m_Monitor->getCurrent()) {
        if (cPtr<tplugin::iFormatInfo> info = m_Monitor->getInfo()) {
            // The reset touches only shared data that exists already, and comes before
            // setOutputInfo so that it cannot undo the format stored next.
            if (LXSharedData* shared = existingModuleSharedData())
                shared->reset();
            moduleSharedData().setOutputInfo(info);
        }
    }
    if (pageBuilder()) {
        if (!m_XYControls.empty()) {
            // The new pads take their selection from the toggle keys in the host, so the old pads
            // settle it before they are dropped. With pads A, B and C and none selected, A is
            // chosen; if B and C are both selected, B wins as the first in the list.
            auto chosen = std::find_if(m_XYControls.begin(), m_XYControls.end(),
                                       [](const XYControl& pad) { return pad.m_Selected; });
            if (chosen == m_XYControls.end())
                chosen = m_XYControls.begin();
            const std::wstring toggleKey = chosen->m_ToggleKey;
            selectXYControl(toggleKey);
        }
        // The effect builds its page again after this call; the controls of the earlier
        // build would otherwise stay beside the new ones, answer hover and clicks twice
        // and draw their markers twice.
        discardPage();
    }
}

// Pointers returned by the add functions are invalid after this, and so are attached generic
// controls. Image controls hold plain pointers to pictures that are deleted first here, so nothing
// may draw between these calls.
void LXBasePluginUI::discardPage()
{
    m_Pictures.clear();
    m_GenericControls.clear();
    m_XYControls.clear();
    m_ImageControls.clear();
    m_ClipControls.clear();
    m_PadRenderers.clear();
}

LXSharedData* LXBasePluginUI::getSharedData()
{
    if (m_Monitor && m_Params && m_Monitor->getCurrent()) {
        if (cPtr<tplugin::iFormatInfo> info = m_Monitor->getInfo())
            moduleSharedData().setOutputInfo(info);
    }
    return existingModuleSharedData();
}

void LXBasePluginUI::setCurrentFrame(int frame) { m_CurrentFrame = frame; }

void LXBasePluginUI::setFrameValue2(int value) { m_FrameValue2 = value; }

void LXBasePluginUI::selectXYControl(const std::wstring& name)
{
    // onParamChange passes in whatever key has changed. Without this test a slider's key would
    // match no pad and the loop below would deselect them all.
    const bool known = std::any_of(m_XYControls.begin(), m_XYControls.end(),
                                   [&](const XYControl& pad) { return pad.m_ToggleKey == name; });
    if (!known)
        return;
    for (XYControl& pad : m_XYControls)
        pad.select(m_Params, pad.m_ToggleKey == name);
}

void LXBasePluginUI::refreshXYControls(const std::wstring& name)
{
    for (XYControl& pad : m_XYControls) {
        if (name.empty() || pad.m_XKey == name || pad.m_YKey == name)
            pad.readValues(m_Params);
    }
}

// Pads come first, so that selection and values are up to date before the monitor is asked to
// refresh and before the generic controls react.
void LXBasePluginUI::onParamChange(const std::wstring& key)
{
    selectXYControl(key);
    refreshXYControls(key);
    if (m_Monitor)
        m_Monitor->refresh();
    // By index: an effect reacting to a change may attach further controls.
    for (size_t i = 0; i < m_GenericControls.size(); ++i)
        m_GenericControls[i]->onParamChange(key);
}

// A press moves no pad by itself. It sets m_MouseDown, and the next onMouseMove drags the pad that
// hovering had selected before the press.
void LXBasePluginUI::onMouseDown(const tplugin::cPoint& point)
{
    m_PressPoint = point;
    m_MouseDown = true;
    for (size_t i = 0; i < m_GenericControls.size(); ++i)
        m_GenericControls[i]->onMouseDown(point);
}

void LXBasePluginUI::onMouseUp(int argument)
{
    m_MouseDown = false;
    for (size_t i = 0; i < m_GenericControls.size(); ++i)
        m_GenericControls[i]->onMouseUp(argument);
    if (m_Monitor)
        m_Monitor->refresh();
}

void LXBasePluginUI::onMouseMove(float x, float y)
{
    if (!m_Input)
        return;
    for (size_t i = 0; i < m_GenericControls.size(); ++i)
        m_GenericControls[i]->onMouseMove(x, y);
    // The cast cuts towards zero: 12.9 becomes 12 and -0.5 becomes 0. Generic controls have
    // already received the uncut position.
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (m_MouseDown) {
        for (XYControl& pad : m_XYControls)
            pad.setDragging(false);
        // The selection is left alone while the button is down, so a drag that crosses another pad
        // keeps hold of the one it started with.
        auto dragged = std::find_if(m_XYControls.begin(), m_XYControls.end(),
                                    [](const XYControl& pad) { return pad.m_Selected; });
        if (dragged != m_XYControls.end()) {
            dragged->setValueFromPointer(this, m_Params, m_Input, px, py);
            dragged->setDragging(true);
        }
        if (m_Monitor)
            m_Monitor->refresh();
    } else {
        // Deselecting all pads first means that a pointer over none of them leaves none selected.
        // Where pads overlap, the break gives the hit to the one added first.
        for (XYControl& pad : m_XYControls)
            pad.select(m_Params, false);
        for (XYControl& pad : m_XYControls) {
            if (pad.hitTest(m_Params, m_Input, px, py)) {
                pad.select(m_Params, true);
                break;
            }
        }
    }
    redrawOverlay();
    refreshXYControls(std::wstring());
}

void LXBasePluginUI::onMonitorEvent(int) {}

void LXBasePluginUI::onRedraw()
{
    // Values are read again before drawing, so the markers show what the parameter set holds now.
    refreshXYControls(std::wstring());
    redrawOverlay();
}

void LXBasePluginUI::onMouseLeave()
{
    refreshXYControls(std::wstring());
    // Leaving the monitor ends a drag: if the pointer comes back without a new press, moves count
    // as hovering again.
    m_MouseDown = false;
}

void LXBasePluginUI::redrawOverlay()
{
    if (!m_Input || !m_Monitor)
        return;
    cPtr<tplugin::iWidget> overlay = m_Monitor->getOverlay();
    if (!overlay)
        return;
    overlay->clear(true, true);
    // Pads draw in two passes, on the widget before update() and on its image after it. The
    // effect's widget hook closes the first pass, and the generic controls with the graphics hook
    // close the second.
    for (XYControl& pad : m_XYControls)
        pad.drawOnOverlay(overlay, m_Input, m_CurrentFrame);
    drawOverlayWidget(overlay);
    overlay->update();
    for (XYControl& pad : m_XYControls)
        pad.drawOnImage(overlay, m_Input, m_CurrentFrame);
    drawOverlayPicture(overlay);
}

void LXBasePluginUI::drawOverlayPicture(const cPtr<tplugin::iWidget>& overlay)
{
    const ImageView picture = viewImage(overlay->getImage());
    if (!picture)
        return;
    const int width = picture.width, height = picture.height;
    // Nothing is copied back afterwards: drawings reach the overlay because the bitmap is laid
    // over its pixels. Graphics is declared after the surface and is therefore destroyed before
    // it.
    lx2d::Bitmap surface(width, height, picture.pitch, lx2d::PixelFormat32bppARGB, picture.pixels);
    lx2d::Graphics graphics(&surface);

    // Without format information the controls receive 0 by 0 here, so draw() must not divide by
    // the input size.
    int inputWidth = 0, inputHeight = 0;
    // Square pixels unless the input says otherwise, so a control may divide by either.
    int aspect[2] = {1, 1};
    if (cPtr<tplugin::iFormatInfo> info = m_Input->getInfo()) {
        info->getImageSize(inputWidth, inputHeight);
        info->getAspect(aspect[0], aspect[1]);
    }
    for (size_t i = 0; i < m_GenericControls.size(); ++i)
        m_GenericControls[i]->draw(&graphics, width, height, m_CurrentFrame, inputWidth, inputHeight, aspect);
    drawOverlayGraphics(&graphics, width, height);
}

void LXBasePluginUI::drawOverlayGraphics(lx2d::Graphics*, int, int) {}
void LXBasePluginUI::drawOverlayWidget(cPtr<tplugin::iWidget>) {}

namespace {
enum WidgetEventKind { kPress, kRelease, kEvent };
}

// All generic controls with this name get the event, not just the first. The kind travels as an
// int because the header does not know the enum, and a value other than press or release counts as
// a plain event.
void LXBasePluginUI::routeWidgetEvent(const std::wstring& widget, int value, int which)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    for (size_t i = 0; i < m_GenericControls.size(); ++i) {
        // The plain pointer stays good if a handler attaches another control: the vector may move
        // its unique_ptrs, but the control itself stays where it is.
        GenericControl* control = m_GenericControls[i].get();
        if (control->m_Name != widget)
            continue;
        cPtr<tplugin::iWidget> box = builder->getWidget(widget);
        if (!box)
            continue;
        switch (which) {
        case kPress: control->onWidgetPress(box, value); break;
        case kRelease: control->onWidgetRelease(box, value); break;
        default: control->onWidgetEvent(box, value); break;
        }
    }
}

void LXBasePluginUI::onWidgetPress(const std::wstring& widget, int value) { routeWidgetEvent(widget, value, kPress); }

void LXBasePluginUI::onWidgetRelease(const std::wstring& widget, int value)
{
    routeWidgetEvent(widget, value, kRelease);
}

void LXBasePluginUI::onWidgetEvent(const std::wstring& widget, int value) { routeWidgetEvent(widget, value, kEvent); }

void LXBasePluginUI::onWidgetNotify1(const std::wstring&, int) {}
void LXBasePluginUI::onWidgetNotify2(const std::wstring&, int) {}
void LXBasePluginUI::onWidgetNotify3(const std::wstring&, int) {}

void LXBasePluginUI::publishTimelineEvents(tplugin::tTimeLineEventList&, bool&) {}

ImageControl* LXBasePluginUI::addImageControl(lx2d::Bitmap* picture, const std::wstring& name, float x, float y,
                                              float width, float height, const cColour& background, bool stretch)
{
    // Hand in a given picture once only. A second call with the same pointer would create a second
    // owner, and the picture would be deleted twice.
    if (picture)
        m_Pictures.emplace_back(picture);
    // A std::list does not move its elements when it grows, so the returned address holds while
    // further controls are added.
    m_ImageControls.emplace_back(picture, name, x, y, width, height, background, stretch);
    return &m_ImageControls.back();
}

ImageControl* LXBasePluginUI::addImageToBox(lx2d::Bitmap* picture, const std::wstring& name, float x, float y,
                                            float width, float height, const cColour& background, bool stretch)
{
    ImageControl* control = addImageControl(picture, name, x, y, width, height, background, stretch);
    // The flag has to be set before the control is attached, since create() runs then.
    control->m_DrawIntoBox = true;
    return control;
}

ClipControl* LXBasePluginUI::addClipControl(const std::wstring& name, float x, float y, int width, int height)
{
    m_ClipControls.emplace_back(name, x, y, static_cast<float>(width), static_cast<float>(height));
    return &m_ClipControls.back();
}

XYControl* LXBasePluginUI::addXYControl(const std::wstring& name, float x, float y, int radius, int sliderDigits,
                                        int sliderDecimals, bool selected, bool centred, XYControlRenderer* renderer)
{
    if (renderer) {
        // Pads may share a renderer, but it must have one owner. If two pads pass the same
        // pointer, the first call stores it and the second finds it and adds nothing.
        const bool kept = std::any_of(m_PadRenderers.begin(), m_PadRenderers.end(),
                                      [&](const std::unique_ptr<XYControlRenderer>& r) { return r.get() == renderer; });
        if (!kept)
            m_PadRenderers.emplace_back(renderer);
    }
    m_XYControls.emplace_back(name, x, y, radius, sliderDigits, sliderDecimals, selected, centred, renderer);
    return &m_XYControls.back();
}

void LXBasePluginUI::attachImageControl(ImageControl* control)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!control || !builder)
        return;
    control->create(builder, m_PageWidth, m_PageHeight, getModuleText());
}

void LXBasePluginUI::attachClipControl(ClipControl* control)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!control || !builder)
        return;
    control->create(builder, m_PageWidth, m_PageHeight, getModuleText());
    // Names are added in the order of attaching, and a clip's place in that list decides which
    // texture slot it loads into. Swapping two attach calls therefore swaps their slots.
    if (LXSharedData* shared = existingModuleSharedData())
        shared->addClipName(control->m_Name);
}

void LXBasePluginUI::attachXYControl(XYControl* pad)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!pad || !builder)
        return;
    // A page built again finds the selection of the earlier build in the host: the new
    // pad follows it, so that pad and toggle key agree.
    if (m_Params->hasParameter(pad->m_ToggleKey))
        pad->m_Selected = m_Params->getBool(pad->m_ToggleKey, pad->m_Selected);
    pad->create(builder, m_PageWidth, m_PageHeight, std::wstring());
    // Reading after create() makes the pad start from the values in the parameter set.
    pad->readValues(m_Params);
}

void LXBasePluginUI::attachGenericControl(GenericControl* control)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!control || !builder)
        return;
    // Owner and parameter set are filled in before create(), so the control can use them while it
    // makes its widgets.
    control->m_Owner = this;
    control->setParameterSet(m_Params);
    control->create(builder, m_PageWidth, m_PageHeight, getModuleText());
    // Ownership passes here, so attach a control once only; a second entry would delete it again.
    m_GenericControls.emplace_back(control);
}

} // namespace allplugins
