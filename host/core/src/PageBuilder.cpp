/*
 * Builds a page of controls from a series of add calls and keeps a log of those calls beside the
 * result. Each add method locks m_Mutex, records its arguments as text, fills a PageControl and
 * hands it to putLocked, which keeps control names unique. Where a control has a starting value,
 * that value is also declared as a default in the shared ParameterStore, which getValueText later
 * reads. Boxes have a HostWidget as well, held by name in m_Boxes. The query methods at the end
 * hand out copies or shared pointers, so a caller never holds the lock.
 */
#include "lxhost/PageBuilder.h"

#include <algorithm>
#include <cmath>

namespace lxhost {

namespace {
// Fills the fields that controls with a key have in common. addBox does without it, so a box's key
// is never set.
PageControl controlOf(ControlKind kind, const std::wstring& control, const std::wstring& key,
                      const tplugin::cRect& rect)
{
    PageControl c;
    c.kind = kind;
    c.control = control;
    c.key = key;
    c.rect = rect;
    return c;
}

// One log entry holds the whole rectangle, in the order x,y,w,h.
std::wstring rectText(const tplugin::cRect& r)
{
    return floatText(r.x) + L"," + floatText(r.y) + L"," + floatText(r.w) + L"," + floatText(r.h);
}
std::wstring boolText(bool b) { return b ? L"true" : L"false"; }
// Goes through ParameterValue so that a colour reads the same in the log as in the printed page.
std::wstring colourText(const torvane::cColour& c) { return ParameterValue::ofColour(c).text(); }

// Grid units to whole pixels, rounded to the nearest and at least 1: a width of 0 still gives a
// widget one pixel wide.
int pixels(float units) { return std::max(1, static_cast<int>(std::lround(units * PageBuilder::kGridUnit))); }
} // namespace

// The store is shared with the caller and must not be null, as the add methods use it unchecked.
PageBuilder::PageBuilder(cPtr<ParameterStore> parameters) : m_Parameters(std::move(parameters)) {}

// Like the other methods ending in Locked, this needs m_Mutex held by the caller. They must not
// lock it themselves, because a std::mutex can't be taken twice by one thread.
void PageBuilder::recordLocked(const char* method, std::vector<std::wstring> arguments)
{
    m_Calls.push_back({method, std::move(arguments)});
}

// The pointer leads into m_Controls, so it is good only under the lock and until the next
// putLocked. Null when no control has the name.
PageControl* PageBuilder::findLocked(const std::wstring& name)
{
    for (PageControl& c : m_Controls)
        if (c.control == name)
            return &c;
    return nullptr;
}

// Adds a control, first dropping one of the same name. The new one goes to the end, not into the
// old place: adding A, B and then A again leaves B, A. Nothing carries over from the old control,
// so its visibility, properties and box events start afresh.
void PageBuilder::putLocked(PageControl control)
{
    auto old = std::find_if(m_Controls.begin(), m_Controls.end(),
                            [&](const PageControl& c) { return c.control == control.control; });
    if (old != m_Controls.end()) {
        // The traces kept outside the list go first, while old is still valid: a toggle's place in
        // its radio group and a box's widget. Otherwise a label that replaces a box would leave
        // getWidget still finding the box.
        if (old->kind == ControlKind::Toggle)
            m_Parameters->leaveRadioGroup(old->control);
        if (old->kind == ControlKind::Box)
            m_Boxes.erase(old->control);
        m_Controls.erase(old);
    }
    m_Controls.push_back(std::move(control));
}

// Control name to parameter key for the toggles now on the page, in the form joinRadioGroup takes.
std::map<std::wstring, std::wstring> PageBuilder::toggleKeysLocked() const
{
    std::map<std::wstring, std::wstring> keys;
    for (const PageControl& c : m_Controls)
        if (c.kind == ControlKind::Toggle)
            keys[c.control] = c.key;
    return keys;
}

void PageBuilder::addBox(const std::wstring& name, const tplugin::cRect& rect, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addBox", {name, rectText(rect), colourText(colour)});
    PageControl c;
    c.kind = ControlKind::Box;
    c.control = name;
    c.rect = rect;
    c.colour = colour;
    putLocked(std::move(c));
    // Has to come after putLocked, which erases the m_Boxes entry when a box of this name is
    // replaced. Whoever still holds the earlier widget keeps that one; the page now has a new one.
    m_Boxes[name] = cPtr<HostWidget>(new HostWidget(name, pixels(rect.w), pixels(rect.h), colour));
}

void PageBuilder::addLabel(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                           const std::wstring& text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addLabel", {control, key, rectText(rect), text});
    PageControl c = controlOf(ControlKind::Label, control, key, rect);
    c.text = text;
    c.defaultValue = ParameterValue::ofString(text);
    // Passed as a copy, since c.defaultValue is still needed below. A label may have no key, and
    // then nothing is declared in the store.
    putLocked(c);
    if (!key.empty())
        m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addToggle(const std::wstring& control, const std::wstring& key, bool initial,
                            const std::wstring& group, const std::wstring& page, const tplugin::cRect& rect,
                            const std::wstring& caption, int flag)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addToggle",
                 {control, key, boolText(initial), group, page, rectText(rect), caption, std::to_wstring(flag)});
    PageControl c = controlOf(ControlKind::Toggle, control, key, rect);
    c.caption = caption;
    c.defaultValue = ParameterValue::ofBool(initial);
    // The group as the caller wrote it. The group the store settles on goes into c.group further
    // down, and may stay empty.
    c.groupText = group;
    c.page = page;
    c.flag = flag;
    putLocked(c);
    // Must follow putLocked: the map then includes this toggle, and a toggle of the same name that
    // it replaces has already left its old group.
    const std::wstring joined = m_Parameters->joinRadioGroup(control, key, group, toggleKeysLocked());
    // The group's founder may have joined only now: record the group on every member.
    if (!joined.empty()) {
        // Membership is looked up by key, so two toggles that share a key are both given the
        // group.
        const RadioGroups groups = m_Parameters->radioGroups();
        for (PageControl& existing : m_Controls)
            if (existing.kind == ControlKind::Toggle && groups.groupOfKey(existing.key) == joined)
                existing.group = joined;
    }
    m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addSlider(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                            const std::wstring& animationTag, const std::wstring& caption, const std::wstring& unit,
                            float defaultValue, float minimum, float maximum, int digits, int decimals, float smallStep,
                            float largeStep)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addSlider", {control, key, rectText(rect), animationTag, caption, unit, floatText(defaultValue),
                               floatText(minimum), floatText(maximum), std::to_wstring(digits),
                               std::to_wstring(decimals), floatText(smallStep), floatText(largeStep)});
    PageControl c = controlOf(ControlKind::Slider, control, key, rect);
    c.animationTag = animationTag;
    c.caption = caption;
    c.unit = unit;
    c.defaultValue = ParameterValue::ofFloat(defaultValue);
    c.minimum = minimum;
    c.maximum = maximum;
    c.digits = digits;
    c.decimals = decimals;
    c.smallStep = smallStep;
    c.largeStep = largeStep;
    putLocked(c);
    m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addMenu(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                          const std::vector<std::wstring>& items, int selected)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::wstring joined;
    // The log gets the items as one entry: "Off" and "On" become "Off|On". The control and the
    // store get the list itself.
    for (size_t i = 0; i < items.size(); ++i)
        joined += (i ? L"|" : L"") + items[i];
    recordLocked("addMenu", {control, key, rectText(rect), joined, std::to_wstring(selected)});
    PageControl c = controlOf(ControlKind::Menu, control, key, rect);
    c.items = items;
    c.defaultValue = ParameterValue::ofInt(selected);
    putLocked(c);
    // Choices go in before the default because getValueText reads the store without m_Mutex: it
    // looks up the value first and then the items that turn it into text.
    m_Parameters->setChoices(key, items);
    m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addColour(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                            const torvane::cColour& defaultColour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addColour", {control, key, rectText(rect), colourText(defaultColour)});
    PageControl c = controlOf(ControlKind::Colour, control, key, rect);
    c.defaultValue = ParameterValue::ofColour(defaultColour);
    putLocked(c);
    m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addClipSelector(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                                  const std::wstring& caption)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addClipSelector", {control, key, rectText(rect), caption});
    PageControl c = controlOf(ControlKind::ClipSelector, control, key, rect);
    c.caption = caption;
    // Moved, not copied, as nothing is read from c afterwards. A clip selector has no default
    // value, so the store hears nothing of it; the same goes for addButton.
    putLocked(std::move(c));
}

void PageBuilder::addTextInput(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                               const std::wstring& defaultText)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addTextInput", {control, key, rectText(rect), defaultText});
    PageControl c = controlOf(ControlKind::TextInput, control, key, rect);
    c.defaultValue = ParameterValue::ofString(defaultText);
    putLocked(c);
    m_Parameters->declareDefault(key, *c.defaultValue);
}

void PageBuilder::addButton(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                            const std::wstring& caption)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("addButton", {control, key, rectText(rect), caption});
    PageControl c = controlOf(ControlKind::Button, control, key, rect);
    c.caption = caption;
    putLocked(std::move(c));
}

// An unknown name is logged and otherwise ignored, as in show and setProperty. The kind isn't
// checked, but the printer reports the flag for boxes alone.
void PageBuilder::enableBoxEvents(const std::wstring& box)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("enableBoxEvents", {box});
    if (PageControl* c = findLocked(box))
        c->boxEvents = true;
}

// Gives a null pointer when there is no such box. The request is logged either way, which is the
// difference from boxWidget.
cPtr<tplugin::iWidget> PageBuilder::getWidget(const std::wstring& box)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("getWidget", {box});
    auto it = m_Boxes.find(box);
    return it == m_Boxes.end() ? cPtr<tplugin::iWidget>() : cPtr<tplugin::iWidget>(it->second);
}

void PageBuilder::show(const std::wstring& control, bool visible)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("show", {control, boolText(visible)});
    if (PageControl* c = findLocked(control))
        c->visible = visible;
}

void PageBuilder::setProperty(const std::wstring& control, const std::wstring& property, const std::wstring& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    recordLocked("setProperty", {control, property, value});
    // A second value for the same property replaces the first, while the log keeps both calls.
    if (PageControl* c = findLocked(control))
        c->properties[property] = value;
}

// Text of a parameter's current value, empty when the store has none. An Int that has choices
// gives the chosen item: with "Off" and "On", 1 gives "On", while 2 or -1 lies outside the list
// and gives the value's own text.
std::wstring PageBuilder::getValueText(const std::wstring& key)
{
    {
        // The lock covers the log entry alone and is released before the store is asked.
        std::lock_guard<std::mutex> lock(m_Mutex);
        recordLocked("getValueText", {key});
    }
    auto value = m_Parameters->value(key);
    if (!value)
        return L"";
    if (value->type() == ValueType::Int) {
        const std::vector<std::wstring> items = m_Parameters->choices(key);
        const int index = *value->asInt();
        if (index >= 0 && index < static_cast<int>(items.size()))
            return items[static_cast<size_t>(index)];
    }
    return value->text();
}

std::vector<PageCall> PageBuilder::calls() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Calls;
}

std::vector<PageControl> PageBuilder::controls() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Controls;
}

std::optional<PageControl> PageBuilder::control(const std::wstring& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const PageControl& c : m_Controls)
        if (c.control == name)
            return c;
    return std::nullopt;
}

// Several controls may share a key; searching from the back finds the one added last. Boxes are
// passed over because their key is empty and would otherwise match a search for an empty key.
std::optional<PageControl> PageBuilder::controlForKey(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto it = m_Controls.rbegin(); it != m_Controls.rend(); ++it)
        if (it->kind != ControlKind::Box && it->key == key)
            return *it;
    return std::nullopt;
}

// Looks up the widget as its concrete type and leaves no entry in the log, so the host can ask
// without changing what calls() returns.
cPtr<HostWidget> PageBuilder::boxWidget(const std::wstring& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Boxes.find(name);
    return it == m_Boxes.end() ? cPtr<HostWidget>() : it->second;
}

} // namespace lxhost
