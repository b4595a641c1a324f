/*
 * Gives each control kind the short word that both printed forms of a page use, so changing a word
 * changes that output; a value outside the enum gives "?".
 */
#include "lxhost/PageControl.h"

namespace lxhost {

const char* PageControl::kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Box: return "box";
    case ControlKind::Label: return "label";
    case ControlKind::Toggle: return "toggle";
    case ControlKind::Slider: return "slider";
    case ControlKind::Menu: return "menu";
    case ControlKind::Colour: return "colour";
    case ControlKind::ClipSelector: return "clip";
    case ControlKind::TextInput: return "text";
    case ControlKind::Button: return "button";
    }
    return "?";
}

} // namespace lxhost
