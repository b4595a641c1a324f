#pragma once
// The page side of a host for unit tests: a page builder that records every call in
// order and gives each box a widget with real 32-bit ARGB pixels, widgets that record
// what is drawn on them, and a monitor that hands out a builder, an overlay, format info
// and a current clip (each may be taken away to test what happens without it).
#include <map>
#include <string>
#include <vector>

#include "FakeFormatInfo.h"
#include "FakeRenderHost.h"
#include "torvane/cRefCount.h"
#include "tplugin/iMonitor.h"
#include "tplugin/iUiBuilder.h"
#include "tplugin/iWidget.h"

namespace lxtest {
using torvane::cColour;
using torvane::cPtr;
using tplugin::cPoint;
using tplugin::cRect;

// One drawing call on a widget: op is "clear", "update", "point", "line", "circle",
// "dot", "quad", "triangle", "fillTriangle", "rect" or "text".
struct WidgetCall {
    std::string op;
    std::vector<cPoint> points;
    std::vector<cColour> colours;
    float radius = 0.0f;
    int box[4] = {0, 0, 0, 0}; // text rectangle, or rect x, y, width, height truncated
    std::wstring text;
};

class RecordingWidget : public tplugin::iWidget, public torvane::cRefCount {
public:
    // withImage false: getImage answers null, as a surface without pixels would.
    RecordingWidget(int width, int height, bool withImage = true);

    void clear(bool first, bool second) override;
    void update() override;
    void drawPoint(const cPoint& point, const cColour& colour) override;
    void drawLine(const cPoint& from, const cPoint& to, const cColour& colour) override;
    void drawCircle(const cPoint& centre, float radius, const cColour& fill, const cColour& outline) override;
    void drawDot(const cPoint& centre, float radius, const cColour& colour) override;
    void drawQuad(const cPoint& a, const cPoint& b, const cPoint& c, const cPoint& d, const cColour& colour) override;
    void drawTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& fill,
                      const cColour& outline) override;
    void fillTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& colour) override;
    void drawRect(float x, float y, float width, float height, const cColour& colour) override;
    void drawText(int x, int y, int width, int height, const std::wstring& text) override;
    void getSize(int& width, int& height) override;
    cPtr<tplugin::iImage> getImage() override;

    // The pixel at (x, y) as 0xAARRGGBB.
    uint32_t pixel(int x, int y);
    void fill(uint32_t argb);
    cPtr<MemoryImage> image() { return m_Image; }
    // Calls whose op is the one given, in order.
    std::vector<WidgetCall> callsOf(const std::string& op) const;

    std::vector<WidgetCall> calls;
    bool withImage;

private:
    int m_Width, m_Height;
    cPtr<MemoryImage> m_Image;
};

// One page-builder call with its arguments (fields that a kind does not have stay empty).
struct BuilderCall {
    std::string kind; // "box", "label", "toggle", "slider", "menu", "colour", "clip", "text",
                      // "button", "events", "show", "property"
    std::wstring control;
    std::wstring key;
    cRect rect;
    cColour colour;
    std::wstring caption; // toggle, slider, clip and button caption; label and text input text
    bool initial = false;
    std::wstring group;
    std::wstring page;
    int flag = 0;
    std::wstring animationTag;
    std::wstring unit;
    float defaultValue = 0.0f, minimum = 0.0f, maximum = 0.0f;
    int digits = 0, decimals = 0;
    float smallStep = 0.0f, largeStep = 0.0f;
    std::vector<std::wstring> items;
    int selected = 0;
};

class RecordingPageBuilder : public tplugin::iUiBuilder, public torvane::cRefCount {
public:
    // Pixels the host gives one grid unit when it lays out a box.
    explicit RecordingPageBuilder(int unitWidth = 20, int unitHeight = 20)
        : unitWidth(unitWidth), unitHeight(unitHeight)
    {}

    void addBox(const std::wstring& name, const cRect& rect, const cColour& colour) override;
    void addLabel(const std::wstring& control, const std::wstring& key, const cRect& rect,
                  const std::wstring& text) override;
    void addToggle(const std::wstring& control, const std::wstring& key, bool initial, const std::wstring& group,
                   const std::wstring& page, const cRect& rect, const std::wstring& caption, int flag) override;
    void addSlider(const std::wstring& control, const std::wstring& key, const cRect& rect,
                   const std::wstring& animationTag, const std::wstring& caption, const std::wstring& unit,
                   float defaultValue, float minimum, float maximum, int digits, int decimals, float smallStep,
                   float largeStep) override;
    void addMenu(const std::wstring& control, const std::wstring& key, const cRect& rect,
                 const std::vector<std::wstring>& items, int selected) override;
    void addColour(const std::wstring& control, const std::wstring& key, const cRect& rect,
                   const cColour& defaultColour) override;
    void addClipSelector(const std::wstring& control, const std::wstring& key, const cRect& rect,
                         const std::wstring& caption) override;
    void addTextInput(const std::wstring& control, const std::wstring& key, const cRect& rect,
                      const std::wstring& defaultText) override;
    void addButton(const std::wstring& control, const std::wstring& key, const cRect& rect,
                   const std::wstring& caption) override;
    void enableBoxEvents(const std::wstring& box) override;
    cPtr<tplugin::iWidget> getWidget(const std::wstring& box) override;
    void show(const std::wstring& control, bool visible) override;
    void setProperty(const std::wstring& control, const std::wstring& property, const std::wstring& value) override;
    std::wstring getValueText(const std::wstring& key) override;

    // The box widget of that name (null when there is none).
    cPtr<RecordingWidget> widget(const std::wstring& box) const;
    // Puts a box widget of a given pixel size in place without recording a call.
    cPtr<RecordingWidget> putWidget(const std::wstring& box, int width, int height, bool withImage = true);
    std::vector<BuilderCall> callsOf(const std::string& kind) const;
    // The recorded call that made the control of that name, or null.
    const BuilderCall* find(const std::wstring& control) const;

    int unitWidth, unitHeight;
    std::vector<BuilderCall> calls;

private:
    std::map<std::wstring, cPtr<RecordingWidget>> m_Widgets;
};

class FakeMonitor : public tplugin::iMonitor, public torvane::cRefCount {
public:
    FakeMonitor();
    void refresh() override { ++refreshes; }
    cPtr<tplugin::iWidget> getOverlay() override { return overlay; }
    cPtr<tplugin::iUiBuilder> getUiBuilder() override { return builder; }
    cPtr<tplugin::iFormatInfo> getInfo() override { return info; }
    cPtr<tplugin::iSource> getCurrent() override { return current; }

    cPtr<RecordingPageBuilder> builder;
    cPtr<RecordingWidget> overlay;
    cPtr<FakeFormatInfo> info;
    cPtr<tplugin::iSource> current;
    int refreshes = 0;
};

} // namespace lxtest
