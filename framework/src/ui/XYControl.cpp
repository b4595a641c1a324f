/*
 * Lets a point be edited through two sliders or by pointer on the picture, and draws its marker,
 * label and magnifier. create lays out the widgets while m_X and m_Y still hold a grid position;
 * readValues and setValueFromPointer then reuse the same two members for the point's value. For
 * centred pads, pointerToPicture and markerPosition convert between picture pixels and offsets
 * from the picture's centre, and the hit test, pointer edits and drawing go through them.
 */
#include "ui/XYControl.h"

#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "helpers/ImageView.h"
#include "lxos/KeyState.h"
#include "tplugin/BufferFormat.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

namespace {
// Painter of the pads that were given none; it has no state, so all share it.
XYControlRenderer* plainRenderer()
{
    static XYControlRenderer renderer;
    return &renderer;
}

// The input must not be null; both callers check that first. On false, width and height are left
// as they were.
bool inputImageSize(const cPtr<tplugin::iSource>& input, int& width, int& height)
{
    cPtr<tplugin::iFormatInfo> info = input->getInfo();
    if (!info)
        return false;
    info->getImageSize(width, height);
    return true;
}
} // namespace

// The renderer falls back to the shared plain one, so m_Renderer is never null here and the
// drawing methods call it unchecked.
XYControl::XYControl(const std::wstring& name, float x, float y, int radius, int sliderDigits, int sliderDecimals,
                     bool selected, bool centred, XYControlRenderer* renderer)
    : m_Selected(selected), m_Centred(centred), m_Renderer(renderer ? renderer : plainRenderer()), m_Radius(radius),
      m_XKey(xyPadXKey(name)), m_YKey(xyPadYKey(name)), m_ToggleKey(xyPadToggleKey(name)), m_SliderDigits(sliderDigits),
      m_SliderDecimals(sliderDecimals), m_DisplayName(name)
{
    m_Name = name;
    m_X = x;
    m_Y = y;
}

void XYControl::create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring&)
{
    if (!builder)
        return;
    // Only widget names take the page prefix. The parameter keys stay bare, so the stored values
    // do not depend on the page that shows them.
    const bool paged = !m_Page.empty();
    const std::wstring toggleWidget = paged ? m_Page + L"_" + m_ToggleKey : m_ToggleKey;
    const std::wstring xWidget = paged ? m_Page + L"_" + m_XKey : m_XKey;
    const std::wstring yWidget = paged ? m_Page + L"_" + m_YKey : m_YKey;
    logDebug(L"nameXWidget %ls %ls", xWidget.c_str(), toggleWidget.c_str());

    // The column is cut to a whole unit, so 2.7 becomes 2, while the row keeps its fraction.
    float column = static_cast<float>(static_cast<int>(m_X));
    const float row = m_Y;
    builder->addToggle(toggleWidget, m_ToggleKey, false, L"", L"",
                       tplugin::cRect{column, row, static_cast<float>(m_ToggleWidth), 1.0f}, m_DisplayName, 0);

    // Turns percentages into pixels of the page size before the sliders take them as defaults: 50
    // on a width of 1920 becomes 960.
    if (m_DefaultsInPercent) {
        m_DefaultX = static_cast<float>(static_cast<double>(pageWidth) * m_DefaultX / 100.0);
        m_DefaultY = static_cast<float>(static_cast<double>(pageHeight) * m_DefaultY / 100.0);
    }

    // Moves past the toggle, and later past the X slider, so the three widgets sit side by side
    // without gaps.
    column += static_cast<float>(m_ToggleWidth);
    builder->addSlider(xWidget, m_XKey, tplugin::cRect{column, row, static_cast<float>(m_SliderWidth), 1.0f}, m_AnimTag,
                       L"X", L"", m_DefaultX, -8000.0f, 8000.0f, m_SliderDigits, m_SliderDecimals, 0.1f, 0.1f);
    column += static_cast<float>(m_SliderWidth);
    builder->addSlider(yWidget, m_YKey, tplugin::cRect{column, row, static_cast<float>(m_SliderWidth), 1.0f}, m_AnimTag,
                       L"Y", L"", m_DefaultY, -8000.0f, 8000.0f, m_SliderDigits, m_SliderDecimals, 0.1f, 0.1f);
}

// The member is updated even without a parameter set, so the marker's look still follows the
// selection.
void XYControl::select(const cPtr<tplugin::iParameterSet>& parameters, bool on)
{
    if (parameters)
        parameters->setBool(m_ToggleKey, on);
    m_Selected = on;
}

void XYControl::readValues(const cPtr<tplugin::iParameterSet>& parameters)
{
    if (!parameters)
        return;
    // From here on m_X and m_Y are the point's value and no longer a grid position, so create has
    // to come earlier.
    m_X = parameters->getFloat(m_XKey, m_X);
    m_Y = parameters->getFloat(m_YKey, m_Y);
}

// For a centred pad on a 1920 by 1080 picture, pointer (1000, 500) becomes (40, -40). A missing
// input fails, but an input without format info succeeds with the pointer position unchanged.
bool XYControl::pointerToPicture(const cPtr<tplugin::iSource>& input, int pointerX, int pointerY, int& px, int& py,
                                 const wchar_t* context) const
{
    px = pointerX;
    py = pointerY;
    if (!m_Centred)
        return true;
    if (!input) {
        logInfo(L"%ls:main input invalid", context);
        return false;
    }
    int width = 0, height = 0;
    if (inputImageSize(input, width, height)) {
        px = pointerX - width / 2;
        py = pointerY - height / 2;
    }
    return true;
}

// The inverse of pointerToPicture: (40, -40) on 1920 by 1080 gives (1000, 500). Both use the same
// integer half, so odd sizes convert back exactly too.
bool XYControl::markerPosition(const cPtr<tplugin::iSource>& input, int& mx, int& my, const wchar_t* context) const
{
    if (!m_Centred) {
        mx = static_cast<int>(m_X);
        my = static_cast<int>(m_Y);
        return true;
    }
    if (!input) {
        // A null context means the caller wants no log entry.
        if (context)
            logInfo(L"%ls:main input invalid", context);
        return false;
    }
    int width = 0, height = 0;
    float x = m_X, y = m_Y;
    if (inputImageSize(input, width, height)) {
        x += static_cast<float>(width / 2);
        y += static_cast<float>(height / 2);
    }
    // The fraction is cut after the centre is added: -0.5 + 960 gives 959.
    mx = static_cast<int>(x);
    my = static_cast<int>(y);
    return true;
}

bool XYControl::hitTest(const cPtr<tplugin::iParameterSet>&, const cPtr<tplugin::iSource>& input, int pointerX,
                        int pointerY)
{
    int px = 0, py = 0;
    if (!pointerToPicture(input, pointerX, pointerY, px, py, L"setValue"))
        return false;
    const float dx = m_X - static_cast<float>(px);
    const float dy = m_Y - static_cast<float>(py);
    // Compares squares, which avoids a root. The edge itself does not count: with radius 10, an
    // offset of (6, 8) gives 100 against 100 and misses.
    return static_cast<float>(m_Radius * m_Radius) > dx * dx + dy * dy;
}

void XYControl::setValueFromPointer(LXBasePluginUI* owner, const cPtr<tplugin::iParameterSet>& parameters,
                                    const cPtr<tplugin::iSource>& input, int pointerX, int pointerY)
{
    int px = 0, py = 0;
    // A centred pad without an input leaves parameters and members untouched and tells the owner
    // nothing.
    if (!pointerToPicture(input, pointerX, pointerY, px, py, L"setValue"))
        return;
    // Each key is stored before its own notification, so the owner hears of X while the Y
    // parameter still has its earlier value; the members follow last.
    if (parameters)
        parameters->setFloat(m_XKey, static_cast<float>(px));
    if (owner)
        owner->onParamChange(m_XKey);
    if (parameters)
        parameters->setFloat(m_YKey, static_cast<float>(py));
    if (owner)
        owner->onParamChange(m_YKey);
    m_X = static_cast<float>(px);
    m_Y = static_cast<float>(py);
}

void XYControl::drawOnOverlay(const cPtr<tplugin::iWidget>& overlay, const cPtr<tplugin::iSource>& input, int)
{
    int mx = 0, my = 0;
    if (!markerPosition(input, mx, my, L"draw"))
        return;
    m_Renderer->drawMarker(overlay, mx, my, m_Selected);
}

void XYControl::drawOnImage(const cPtr<tplugin::iWidget>& overlay, const cPtr<tplugin::iSource>& input, int frame)
{
    if (!overlay)
        return;
    const ImageView picture = viewImage(overlay->getImage());
    if (!picture)
        return;
    // The surface is built on the overlay image's own pixel pointer, so the image view must stay
    // valid until the flush at the end.
    lx2d::Bitmap surface(picture.width, picture.height, picture.pitch, lx2d::PixelFormat32bppARGB, picture.pixels);
    lx2d::Graphics graphics(&surface);
    // The label gets the raw value, not the marker position, so a centred pad passes its offset
    // from the centre.
    m_Renderer->drawLabel(&graphics, static_cast<int>(m_X), static_cast<int>(m_Y), m_Selected);
    const bool keyHeld = lxos::isKeyDown(lxos::eKey::F11) || lxos::isKeyDown(lxos::eKey::Z);
    int mx = 0, my = 0;
    // The position is asked for last and without a context, so a missing input is not logged on
    // each draw while the key is held.
    if (m_Selected && m_Magnifier && keyHeld && markerPosition(input, mx, my, nullptr))
        drawMagnifier(&graphics, input, frame, mx, my);
    graphics.Flush(lx2d::FlushIntentionSync);
}

void XYControl::drawMagnifier(lx2d::Graphics* graphics, const cPtr<tplugin::iSource>& input, int frame, int x, int y)
{
    if (!graphics || !input)
        return;
    const ImageView picture = viewImage(input->getImage(frame, tplugin::kBufferRGB8));
    if (!picture)
        return;
    const int width = picture.width, height = picture.height;
    lx2d::Bitmap source(width, height, picture.pitch, lx2d::PixelFormat24bppRGB, picture.pixels);

    const lx2d::Color frameColour(m_Renderer->markerColour());
    // With n 21 and zoom 8, side is 168, half is 10 and centre is 90. That leaves ten source
    // pixels, 80 on screen, on either side of the marked cell.
    const int n = m_MagnifierSize;
    const float zoom = m_Zoom;
    const int side = static_cast<int>(static_cast<float>(n) * zoom);
    const int half = n / 2;
    // The square shows source pixel i at 10 + i * zoom, so the pixel under the marker
    // (index half) starts at 10 + half * zoom.
    const int centre = static_cast<int>(static_cast<float>(half) * zoom + 10.0f);
    const int cell = static_cast<int>(zoom);

    // Nearest neighbour keeps each source pixel a flat block, so the cell outline matches one
    // pixel.
    graphics->SetInterpolationMode(lx2d::InterpolationModeNearestNeighbor);
    // Drawn before the picture, which then covers the inner part and leaves the shadow at the
    // right and bottom.
    const lx2d::Pen shadow(lx2d::Color(80, 0, 0, 0), 12.0f);
    graphics->DrawRectangle(&shadow, 18, 18, side, side);
    // Starting half a square before the marker puts the marked pixel at index half, where the cell
    // outline is drawn.
    graphics->DrawImage(&source, lx2d::Rect(10, 10, side, side), x - half, y - half, n, n, lx2d::UnitPixel);
    const lx2d::Pen rim(lx2d::Color(255, 111, 111, 111), 12.0f);
    graphics->DrawRectangle(&rim, 10, 10, side, side);
    // Narrower than the grey rim on the same rectangle, so some grey stays visible along both
    // sides.
    const lx2d::Pen rimColour(frameColour, 8.0f);
    graphics->DrawRectangle(&rimColour, 10, 10, side, side);
    const lx2d::Pen cellDark(lx2d::Color(237, 0, 0, 0), 4.0f);
    graphics->DrawRectangle(&cellDark, centre, centre, cell, cell);
    // The thin light line over the wider dark one keeps the cell visible on bright and dark
    // pictures alike.
    const lx2d::Pen cellLight(lx2d::Color(237, 237, 237, 137), 1.0f);
    graphics->DrawRectangle(&cellLight, centre, centre, cell, cell);
}

} // namespace allplugins
