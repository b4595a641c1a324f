#pragma once
// A clip chooser on the page. Its name is also the name under which the render object
// finds the chosen clip (the module's clip-name list).
#include <string>

#include "ui/LXUiControl.h"

namespace allplugins {

class ClipControl : public LXUiControl {
public:
    ClipControl(const std::wstring& name, float x, float y, float width, float height);

    // A clip selector named page + "_" + name (the "_" also without a page), with the
    // name as key and caption.
    void create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring& text) override;
};

} // namespace allplugins
