#pragma once
// The settings page an effect is building: one operation per kind of control, each taking a
// small struct whose fields are named, so that a control reads as the row of its page table:
//
//   page.slider({.control = L"Page1W_lines", .key = scanlines::kLines, .rect = {0, 1, 6, 1}, .tag = L"anim",
//                .caption = L"lines", .initial = 100, .minimum = 10, .maximum = 400, .digits = 3});
//
// Fields come in the order of the host builder's arguments (designated initialisers must
// keep that order); a field left out takes the value written beside it here. The host
// controls go straight to the page builder; XY pads, picture toggles, clip choosers and
// pictures are framework controls, which the user-interface object makes, keeps and
// attaches.
//
// An effect gets its page from LXBasePluginUI::settingsPage() in its onSetSettings, after
// the base call; the page is empty (false) when no page can be built (no parameter set,
// monitor or page builder), and then nothing is to be added.
#include <string>
#include <vector>

#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iUiBuilder.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins {
using torvane::cColour;
using torvane::cPtr;

class ClipControl;
class ImageControl;
class LXBasePluginUI;
class ToggleControl;
class XYControl;
class XYControlRenderer;

class LXPage {
public:
    // A coloured box; a page when a tab shows it, a backdrop or a colour bar otherwise.
    struct Box {
        std::wstring name{};
        tplugin::cRect rect{};
        cColour colour = cColour::kBlack;
    };
    // A text bound to a key (the page shows what the key holds; the text is its first value).
    struct Label {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring text{};
    };
    // A bool key. With a page it is the tab that shows that page; with a group it is a radio
    // member, the group being the first member's control name (the first member passes ""
    // or its own name, as its page table says).
    struct Toggle {
        std::wstring control{};
        std::wstring key{};
        bool initial = false;
        std::wstring group{};
        std::wstring page{};
        tplugin::cRect rect{};
        std::wstring caption{};
        int flag = 0;
    };
    // A float key. Digits and decimals are how many the host shows; the tag is the
    // animation tag ("" for a value that is not animated).
    struct Slider {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring tag{};
        std::wstring caption{};
        std::wstring unit{};
        float initial = 0.0f;
        float minimum = 0.0f;
        float maximum = 0.0f;
        int digits = 0;
        int decimals = 0;
        float smallStep = 0.1f;
        float largeStep = 0.1f;

        // This slider's range, steps, tag and the rest for another control: sliders alike but
        // for their name, key, place and caption state what they share once.
        Slider at(std::wstring otherControl, std::wstring otherKey, tplugin::cRect otherRect,
                  std::wstring otherCaption) const
        {
            Slider other = *this;
            other.control = std::move(otherControl);
            other.key = std::move(otherKey);
            other.rect = otherRect;
            other.caption = std::move(otherCaption);
            return other;
        }
    };
    // An int key: the index of the chosen item.
    struct Menu {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::vector<std::wstring> items{};
        int selected = 0;
    };
    // A colour key.
    struct ColourPicker {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        cColour initial{};
    };
    // A clip chooser of the host alone; Clip below is the one whose choice the render
    // object can load.
    struct ClipSelector {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring caption{};
    };
    // A string key typed in.
    struct TextInput {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring initial{};
    };
    // A press arrives as onParamChange with the key.
    struct Button {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring caption{};
    };

    // A point on the picture placed on the monitor: on the page a toggle ("<name>.toggle",
    // captioned with the name) and the X and Y fields ("<name>.x", "<name>.y", -8000 to
    // 8000) in one row from (column, row); on the monitor its marker.
    struct XYPad {
        std::wstring name{};
        std::wstring page{}; // the widgets are named page + "_" + key; none: the bare keys
        float column = 0.0f; // truncated to a whole column
        float row = 0.0f;
        int toggleWidth = 5; // grid columns; 0 takes no room
        int fieldWidth = 5;
        int digits = 0; // of the X and Y fields
        int decimals = 0;
        std::wstring tag{};    // animation tag of the X and Y fields
        float defaultX = 0.0f; // picture pixels, or percent of the picture with defaultsInPercent
        float defaultY = 0.0f;
        bool defaultsInPercent = false;
        bool centred = false;  // X and Y count from the picture centre, not its top-left corner
        bool selected = false; // the pad starts as the selected one
        int radius = 0;        // hit radius in picture pixels
        // The marker painter, owned by the page from here on (pads may share one); none
        // gives the plain cross.
        XYControlRenderer* marker = nullptr;
        // While the pad is selected and F11 or Z is held: a square of magnifierSize picture
        // pixels around the point, zoom times enlarged.
        bool magnifier = false;
        int magnifierSize = 16;
        float zoom = 10.0f;
        std::wstring displayName{}; // caption of the toggle; none: the pad's name
    };
    // An on/off button drawn as one of two pictures, whose state is the bool key of its
    // name; a click flips it and beeps. The pictures are paths relative to the module
    // folder ("UI\HQ_On.bmp").
    struct PictureToggle {
        std::wstring name{};
        tplugin::cRect rect{};
        bool initial = false;
        std::wstring onPicture{};
        std::wstring offPicture{};
    };
    // A clip chooser named page + "_" + name whose choice the render object loads as the
    // texture of its place in the module's clip list (attached first: slot 1).
    struct Clip {
        std::wstring name{};
        std::wstring page{};
        float column = 0.0f;
        float row = 0.0f;
        int width = 0;
        int height = 0;
    };
    // A picture in a box of its own (name and rect), or in the box of that name that the
    // page already has. The picture is owned by the page from here on.
    struct Picture {
        lx2d::Bitmap* picture = nullptr;
        std::wstring name{};
        tplugin::cRect rect{};
        cColour background = cColour::kBlack;
        bool stretch = true;
        bool intoExistingBox = false;
    };

    LXPage(LXBasePluginUI& ui, cPtr<tplugin::iUiBuilder> builder);

    explicit operator bool() const { return static_cast<bool>(m_Builder); }

    void box(const Box& box);
    void label(const Label& label);
    void toggle(const Toggle& toggle);
    // A radio group whose toggles are made one after another: the first, the group's
    // leader, passes leaderGroup as its group text (the host takes an empty one as the
    // leader's own name), every other one the leader's control name. The group is stated
    // here once: a member's own .group is not read. A group whose toggles are made apart is
    // an LXRadioGroup.
    void radioGroup(const std::vector<Toggle>& toggles, const std::wstring& leaderGroup = {});
    void slider(const Slider& slider);
    void menu(const Menu& menu);
    void colour(const ColourPicker& picker);
    void clipSelector(const ClipSelector& selector);
    void textInput(const TextInput& input);
    void button(const Button& button);

    // The framework controls, made, kept and attached by the user-interface object; each
    // returns the control for effects that refer to it later.
    XYControl* xyPad(const XYPad& pad);
    ToggleControl* pictureToggle(const PictureToggle& toggle);
    ClipControl* clip(const Clip& clip);
    ImageControl* picture(const Picture& picture);

    // The host's page builder, for what is not a control (box events, widgets, visibility).
    tplugin::iUiBuilder& builder() { return *m_Builder; }

private:
    LXBasePluginUI& m_Ui;
    cPtr<tplugin::iUiBuilder> m_Builder;
};

} // namespace allplugins
