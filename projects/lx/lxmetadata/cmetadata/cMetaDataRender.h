#pragma once
// The metadata overlay's render object: for every frame it looks up the values of the keys the page named, and
// the originator, in the metadata of the clip being rendered, and hands them to a new renderer that burns the
// overlay into the copied input picture.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

struct MetaDataRecord;

class cMetaDataRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cMetaDataRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

    // The record of the main input for the current parameters.
    MetaDataRecord readRecord();
};

} // namespace allplugins
