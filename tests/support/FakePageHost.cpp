/*
 * Turns page-building and drawing calls into log entries that a test can inspect afterwards.
 * Nothing is rasterised: the drawing methods only append to calls, and a widget's pixels change
 * through fill or through code that writes to its image. The builder keeps a second piece of state
 * beside its log, a map from box name to widget, which addBox and putWidget fill and getWidget
 * reads. FakeMonitor joins a builder, an overlay, format information and a current clip into one
 * host object.
 */
#include "FakePageHost.h"

#include <cstring>

namespace lxtest {

namespace {
// Fields that are not passed keep their defaults; box and text are filled in afterwards by the two
// methods that need them.
WidgetCall makeCall(const char* op, std::vector<cPoint> points = {}, std::vector<cColour> colours = {},
                    float radius = 0.0f)
{
    WidgetCall call;
    call.op = op;
    call.points = std::move(points);
    call.colours = std::move(colours);
    call.radius = radius;
    return call;
}

// Sets the fields that several kinds share. Callers add the rest before pushing the entry, because
// the log stores a copy.
BuilderCall makeBuilderCall(const char* kind, const std::wstring& control, const std::wstring& key = L"",
                            const cRect& rect = cRect{})
{
    BuilderCall call;
    call.kind = kind;
    call.control = control;
    call.key = key;
    call.rect = rect;
    return call;
}
} // namespace

// Allocates four bytes per pixel without row padding, all zero at first. The image exists even
// when withImage is false, so pixel, fill and image keep working while getImage answers null.
RecordingWidget::RecordingWidget(int width, int height, bool withImage)
    : withImage(withImage), m_Width(width), m_Height(height), m_Image(new MemoryImage(width, height, 4))
{}

// Both flags are dropped from the record, and the pixels keep their contents.
void RecordingWidget::clear(bool, bool) { calls.push_back(makeCall("clear")); }
void RecordingWidget::update() { calls.push_back(makeCall("update")); }

void RecordingWidget::drawPoint(const cPoint& point, const cColour& colour)
{
    calls.push_back(makeCall("point", {point}, {colour}));
}
void RecordingWidget::drawLine(const cPoint& from, const cPoint& to, const cColour& colour)
{
    calls.push_back(makeCall("line", {from, to}, {colour}));
}
// The colours are logged with the fill at index 0 and the outline at index 1, as in drawTriangle.
void RecordingWidget::drawCircle(const cPoint& centre, float radius, const cColour& fill, const cColour& outline)
{
    calls.push_back(makeCall("circle", {centre}, {fill, outline}, radius));
}
void RecordingWidget::drawDot(const cPoint& centre, float radius, const cColour& colour)
{
    calls.push_back(makeCall("dot", {centre}, {colour}, radius));
}
void RecordingWidget::drawQuad(const cPoint& a, const cPoint& b, const cPoint& c, const cPoint& d,
                               const cColour& colour)
{
    calls.push_back(makeCall("quad", {a, b, c, d}, {colour}));
}
void RecordingWidget::drawTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& fill,
                                   const cColour& outline)
{
    calls.push_back(makeCall("triangle", {a, b, c}, {fill, outline}));
}
void RecordingWidget::fillTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& colour)
{
    calls.push_back(makeCall("fillTriangle", {a, b, c}, {colour}));
}
void RecordingWidget::drawRect(float x, float y, float width, float height, const cColour& colour)
{
    // The casts cut towards zero, so x = 10.9 is logged as 10 and x = -0.5 as 0. Compare against
    // whole numbers in a test.
    WidgetCall call = makeCall("rect", {}, {colour});
    call.box[0] = static_cast<int>(x);
    call.box[1] = static_cast<int>(y);
    call.box[2] = static_cast<int>(width);
    call.box[3] = static_cast<int>(height);
    calls.push_back(call);
}
void RecordingWidget::drawText(int x, int y, int width, int height, const std::wstring& text)
{
    WidgetCall call = makeCall("text");
    call.box[0] = x;
    call.box[1] = y;
    call.box[2] = width;
    call.box[3] = height;
    call.text = text;
    calls.push_back(call);
}

// Reports the size given at construction, also when getImage answers null. Neither of these two
// queries is logged.
void RecordingWidget::getSize(int& width, int& height)
{
    width = m_Width;
    height = m_Height;
}

cPtr<tplugin::iImage> RecordingWidget::getImage()
{
    // withImage is public and read on each call, so a test can switch the pixels off or on after
    // the widget was made.
    return withImage ? cPtr<tplugin::iImage>(m_Image) : cPtr<tplugin::iImage>();
}

// x and y must lie inside the picture. The four bytes are copied in machine order, so on a
// little-endian machine the stored bytes 00 00 FF 80 read back as 0x80FF0000.
uint32_t RecordingWidget::pixel(int x, int y)
{
    uint32_t value = 0;
    // memcpy avoids reading a byte buffer through a uint32_t pointer, which would break the
    // aliasing rules.
    std::memcpy(&value, m_Image->row(y) + 4 * x, 4);
    return value;
}

// Writes in the same byte order as pixel reads, so a filled value comes back unchanged. It does
// not enter the log.
void RecordingWidget::fill(uint32_t argb)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            std::memcpy(m_Image->row(y) + 4 * x, &argb, 4);
}

// Returns copies, so the result stays valid while further drawing extends calls. An op that was
// never recorded gives an empty list.
std::vector<WidgetCall> RecordingWidget::callsOf(const std::string& op) const
{
    std::vector<WidgetCall> found;
    for (const WidgetCall& call : calls)
        if (call.op == op)
            found.push_back(call);
    return found;
}

// Also creates the widget that getWidget returns for this name, so a box must be added before it
// is asked for. With 20 pixels per unit, a rect 10 wide and 3 high gives a 200 x 60 widget;
// fractions of a pixel are dropped. Adding the same name again replaces the widget, while both
// calls stay in the log.
void RecordingPageBuilder::addBox(const std::wstring& name, const cRect& rect, const cColour& colour)
{
    BuilderCall call = makeBuilderCall("box", name, L"", rect);
    call.colour = colour;
    calls.push_back(call);
    m_Widgets[name] = cPtr<RecordingWidget>(
        new RecordingWidget(static_cast<int>(rect.w * unitWidth), static_cast<int>(rect.h * unitHeight)));
}

void RecordingPageBuilder::addLabel(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                    const std::wstring& text)
{
    BuilderCall call = makeBuilderCall("label", control, key, rect);
    call.caption = text;
    calls.push_back(call);
}

void RecordingPageBuilder::addToggle(const std::wstring& control, const std::wstring& key, bool initial,
                                     const std::wstring& group, const std::wstring& page, const cRect& rect,
                                     const std::wstring& caption, int flag)
{
    BuilderCall call = makeBuilderCall("toggle", control, key, rect);
    call.initial = initial;
    call.group = group;
    call.page = page;
    call.caption = caption;
    call.flag = flag;
    calls.push_back(call);
}

void RecordingPageBuilder::addSlider(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                     const std::wstring& animationTag, const std::wstring& caption,
                                     const std::wstring& unit, float defaultValue, float minimum, float maximum,
                                     int digits, int decimals, float smallStep, float largeStep)
{
    BuilderCall call = makeBuilderCall("slider", control, key, rect);
    call.animationTag = animationTag;
    call.caption = caption;
    call.unit = unit;
    call.defaultValue = defaultValue;
    call.minimum = minimum;
    call.maximum = maximum;
    call.digits = digits;
    call.decimals = decimals;
    call.smallStep = smallStep;
    call.largeStep = largeStep;
    calls.push_back(call);
}

void RecordingPageBuilder::addMenu(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                   const std::vector<std::wstring>& items, int selected)
{
    BuilderCall call = makeBuilderCall("menu", control, key, rect);
    call.items = items;
    call.selected = selected;
    calls.push_back(call);
}

void RecordingPageBuilder::addColour(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                     const cColour& defaultColour)
{
    BuilderCall call = makeBuilderCall("colour", control, key, rect);
    call.colour = defaultColour;
    calls.push_back(call);
}

void RecordingPageBuilder::addClipSelector(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                           const std::wstring& caption)
{
    BuilderCall call = makeBuilderCall("clip", control, key, rect);
    call.caption = caption;
    calls.push_back(call);
}

void RecordingPageBuilder::addTextInput(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                        const std::wstring& defaultText)
{
    BuilderCall call = makeBuilderCall("text", control, key, rect);
    call.caption = defaultText;
    calls.push_back(call);
}

void RecordingPageBuilder::addButton(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                     const std::wstring& caption)
{
    BuilderCall call = makeBuilderCall("button", control, key, rect);
    call.caption = caption;
    calls.push_back(call);
}

// The box name goes into control, so this entry shares its name with the addBox entry; find skips
// the kind "events" for that reason.
void RecordingPageBuilder::enableBoxEvents(const std::wstring& box) { calls.push_back(makeBuilderCall("events", box)); }

// Hands out the very object that widget returns, so a test sees what the page drew on it. An
// unknown name gives null, and the query is not logged.
cPtr<tplugin::iWidget> RecordingPageBuilder::getWidget(const std::wstring& box) { return widget(box); }

void RecordingPageBuilder::show(const std::wstring& control, bool visible)
{
    BuilderCall call = makeBuilderCall("show", control);
    // The visibility is kept in initial, the field a toggle uses for its starting state.
    call.initial = visible;
    calls.push_back(call);
}

void RecordingPageBuilder::setProperty(const std::wstring& control, const std::wstring& property,
                                       const std::wstring& value)
{
    // The property name is kept in key and its value in caption.
    BuilderCall call = makeBuilderCall("property", control, property);
    call.caption = value;
    calls.push_back(call);
}

// Answers an empty text for every key and records nothing.
std::wstring RecordingPageBuilder::getValueText(const std::wstring&) { return std::wstring(); }

cPtr<RecordingWidget> RecordingPageBuilder::widget(const std::wstring& box) const
{
    // Uses find because operator[] would insert a null widget for an unknown name, and does not
    // compile in a const method.
    auto it = m_Widgets.find(box);
    return it == m_Widgets.end() ? cPtr<RecordingWidget>() : it->second;
}

// Lets a test choose an exact size, or a widget without an image, which addBox cannot do. Call it
// after the page has added its boxes, since a later addBox of the same name replaces this widget.
cPtr<RecordingWidget> RecordingPageBuilder::putWidget(const std::wstring& box, int width, int height, bool withImage)
{
    cPtr<RecordingWidget> made(new RecordingWidget(width, height, withImage));
    m_Widgets[box] = made;
    return made;
}

std::vector<BuilderCall> RecordingPageBuilder::callsOf(const std::string& kind) const
{
    std::vector<BuilderCall> found;
    for (const BuilderCall& call : calls)
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

// Returns the first entry with this name, so the creating call is found when it was logged before
// any show or setProperty on the same control. The pointer leads into calls and becomes invalid
// once another call is recorded and the vector reallocates.
const BuilderCall* RecordingPageBuilder::find(const std::wstring& control) const
{
    for (const BuilderCall& call : calls)
        if (call.control == control && call.kind != "events")
            return &call;
    return nullptr;
}

// The overlay has the 64 x 36 size that FakeFormatInfo starts with. The current clip has no frame
// function, so it answers null for every frame, yet it still has format information of its own,
// separate from info. A test that needs pictures assigns another source to current.
FakeMonitor::FakeMonitor()
    : builder(new RecordingPageBuilder()), overlay(new RecordingWidget(64, 36)), info(new FakeFormatInfo()),
      current(new FakeSource(nullptr))
{}

} // namespace lxtest
