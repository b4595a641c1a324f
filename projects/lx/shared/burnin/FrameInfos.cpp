/*
 * Collects result and input information through the renderer's owner; whatever is missing, owner
 * included, leaves its field as FrameInfos initialises it.
 */
#include "FrameInfos.h"

#include "render/LXBasePluginRender.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

FrameInfos frameInfos(const OpenglRenderer& renderer)
{
    FrameInfos infos;
    const LXBasePluginRender* owner = renderer.getOwner();
    if (!owner)
        return infos;
    if (const auto& result = owner->getRenderResult())
        infos.result = result->getInfo();
    if (const auto& input = owner->getMainInput())
        infos.input = input->getInfo();
    return infos;
}

} // namespace allplugins
