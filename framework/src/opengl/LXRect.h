#pragma once
// A rounded rectangle in the OpenGL drawing space, optionally textured, with optional
// colour bands running inwards from its edge. Drawn around its own position and rotation;
// the outline is rebuilt on every output.
#include <vector>

#include "opengl/LXBaseGLOutput.h"
#include "opengl/LXPoint.h"

namespace allplugins {

class LXRect : public LXBaseGLOutput {
public:
    // Centre and rotation (degrees about X, then Y, then Z, all through the origin).
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float rotationX = 0.0f, rotationY = 0.0f, rotationZ = 0.0f;
    float width = 1.0f, height = 1.0f;
    // The texture window: u from marginLeft to 1 - marginRight, v from marginBottom to
    // 1 - marginTop (v = 0 at the bottom edge).
    float marginLeft = 0.0f, marginRight = 0.0f, marginTop = 0.0f, marginBottom = 0.0f;
    // Colour of the inner body.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    // Corner radii as fractions of the shorter side.
    float radiusTopLeft = 0.0f, radiusTopRight = 0.0f, radiusBottomLeft = 0.0f, radiusBottomRight = 0.0f;
    // A corner's y radius is its x radius times this.
    float cornerYFactor = 1.0f;
    // Points on each corner arc.
    int segments = 7;
    // Bands: colour at the outer edge of the first band and at the inner edge of the last.
    float bandStart[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float bandEnd[4] = {0.999f, 0.999f, 0.999f, 0.999f};
    int bandCount = 0;
    float bandWidth = 0.0f;
    bool noBody = false;
    bool alternateBands = false; // only the even-numbered bands
    bool allowNegativeRadii = false;
    bool texCoordsOn = true;

    void setPosition(float x_, float y_, float z_);
    void translate(float dx, float dy, float dz);
    void setSize(float width_, float height_);
    void setColour(float r_, float g_, float b_, float a_);
    void setTextureMargins(float left, float right, float top, float bottom);
    void setAllTextureMargins(float margin);
    void setAllRadii(float fraction);
    void setCornerYFactor(float factor) { cornerYFactor = factor; }
    void setSegments(int count) { segments = count; }
    void setBands(int count, float bandWidth_, float startR, float startG, float startB, float startA, float endR,
                  float endG, float endB, float endA);
    void setFlags(bool noBody_, bool alternateBands_, bool allowNegativeRadii_);
    void setTexCoordsOn(bool on) { texCoordsOn = on; }
    void setRotationX(float degrees) { rotationX = degrees; }
    void setRotationY(float degrees) { rotationY = degrees; }
    void setRotationZ(float degrees) { rotationZ = degrees; }

    // fraction x the shorter of width and height, less the inset; not below 0 unless
    // negative radii are allowed.
    float cornerRadius(float fraction, float inset) const;

    // The closed outline at an inset, counter-clockwise from the right edge, corners in the
    // order top-right, top-left, bottom-left, bottom-right, placed by rotation and position.
    // With fullSegments every corner has all its points even when its radius is 0.
    std::vector<LXPoint> buildOutline(float inset, bool fullSegments) const;

    // Draws the bands, then the body. The argument is not used: the rectangle's own
    // texCoordsOn decides.
    void output(bool texCoords) override;

private:
    void addCornerArc(std::vector<LXPoint>& points, float cx, float cy, float rx, float ry, float startDegrees,
                      float sweepDegrees, bool fullSegments) const;
    void transformPoints(std::vector<LXPoint>& points) const;
    void drawBand(float inset, float width_, const float outer[4], const float inner[4]) const;
    void drawPolygon(std::vector<LXPoint>& points) const;
};

} // namespace allplugins
