#pragma once
// The metadata overlay's render object: for every frame it looks up the values of the keys the page named, and
// the originator, in the metadata of the clip being rendered, and hands them to a new renderer that burns the
// overlay into the copied input picture. What the lamps found in a value the host hands over as a shared text is
// kept from frame to frame (LampResults), so that an unchanged value of megabytes is searched once.
#include "LampResults.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

struct MetaDataRecord;

class cMetaDataRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cMetaDataRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

    // The record of the main input for the current parameters. Called within the render call, whose lock
    // (renderFrame) keeps the lamp results to one frame at a time.
    MetaDataRecord readRecord();

private:
    LampResults m_LampResults;
};

} // namespace allplugins
