/*
 * Emits one vertex through the current sink, setting texture coordinate and colour first because a
 * vertex takes the values current when it is issued.
 */
#include "opengl/LXPoint.h"

#include "opengl/LXGLSink.h"

namespace allplugins {

void LXPoint::output(bool texCoords)
{
    LXGLSink& sink = currentGLSink();
    if (texCoords)
        sink.texCoord(u, v);
    sink.colour(r, g, b, a);
    sink.vertex(x, y, z);
}

void LXPoint::rotateAboutAxis(float degrees, const Vector3& axis)
{
    Vector3 position(x, y, z);
    position.rotateAboutAxis(degrees, axis);
    x = position.x;
    y = position.y;
    z = position.z;
}

} // namespace allplugins
