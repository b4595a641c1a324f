#pragma once
// An independent model of the 3-D grid's camera, from the published definitions of the GL
// matrix calls: the drawing space's frustum and translation, then the camera's
// perspective, look-at and scale, then the scene's rotations. It says where a point of the
// scene lands in the picture, and which point of a plane z = const a pixel shows.
#include <cmath>
#include <optional>

namespace geometrytest {

struct Matrix4 {
    double m[4][4] = {};

    static Matrix4 identity()
    {
        Matrix4 r;
        for (int i = 0; i < 4; ++i)
            r.m[i][i] = 1;
        return r;
    }
    Matrix4 operator*(const Matrix4& b) const
    {
        Matrix4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k)
                    r.m[i][j] += m[i][k] * b.m[k][j];
        return r;
    }
};

inline Matrix4 frustum(double l, double r, double b, double t, double n, double f)
{
    Matrix4 p;
    p.m[0][0] = 2 * n / (r - l);
    p.m[0][2] = (r + l) / (r - l);
    p.m[1][1] = 2 * n / (t - b);
    p.m[1][2] = (t + b) / (t - b);
    p.m[2][2] = -(f + n) / (f - n);
    p.m[2][3] = -2 * f * n / (f - n);
    p.m[3][2] = -1;
    return p;
}

inline Matrix4 translation(double x, double y, double z)
{
    Matrix4 t = Matrix4::identity();
    t.m[0][3] = x;
    t.m[1][3] = y;
    t.m[2][3] = z;
    return t;
}

inline Matrix4 scaling(double x, double y, double z)
{
    Matrix4 s = Matrix4::identity();
    s.m[0][0] = x;
    s.m[1][1] = y;
    s.m[2][2] = z;
    return s;
}

inline double radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

inline Matrix4 perspective(double fovy, double aspect, double n, double f)
{
    const double c = 1.0 / std::tan(radians(fovy) / 2);
    Matrix4 p;
    p.m[0][0] = c / aspect;
    p.m[1][1] = c;
    p.m[2][2] = (f + n) / (n - f);
    p.m[2][3] = 2 * f * n / (n - f);
    p.m[3][2] = -1;
    return p;
}

struct Vec3 {
    double x, y, z;
};
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 normalised(const Vec3& a)
{
    const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / l, a.y / l, a.z / l};
}

inline Matrix4 lookAt(const Vec3& eye, const Vec3& centre, const Vec3& up)
{
    const Vec3 f = normalised({centre.x - eye.x, centre.y - eye.y, centre.z - eye.z});
    const Vec3 s = normalised(cross(f, up));
    const Vec3 u = cross(s, f);
    Matrix4 r = Matrix4::identity();
    const Vec3 rows[3] = {s, u, {-f.x, -f.y, -f.z}};
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] = rows[i].x;
        r.m[i][1] = rows[i].y;
        r.m[i][2] = rows[i].z;
    }
    return r * translation(-eye.x, -eye.y, -eye.z);
}

inline Matrix4 rotation(double degrees, double x, double y, double z)
{
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees)), k = 1 - c;
    Matrix4 r = Matrix4::identity();
    const double v[3][3] = {{x * x * k + c, x * y * k - z * s, x * z * k + y * s},
                            {y * x * k + z * s, y * y * k + c, y * z * k - x * s},
                            {x * z * k - y * s, y * z * k + x * s, z * z * k + c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = v[i][j];
    return r;
}

// The page's camera settings; pads in picture pixels from the top-left corner.
struct Camera {
    double fov = 0.5, zoomAll = 2, eyeZ = -500;
    double lookAtX = 0, lookAtY = 0, eyeX = 0, eyeY = 0;
    double rotX = 0, rotY = 0, rotZ = 0;
};

struct PicturePoint {
    double x, y; // picture pixels from the top-left corner, y downwards
};

class CameraModel {
public:
    CameraModel(int width, int height, const Camera& c) : m_Width(width), m_Height(height)
    {
        const double w = width, h = height;
        const double s = c.zoomAll * c.fov;
        m_Matrix = frustum(-w / 8, w / 8, -h / 8, h / 8, h / 4, 10 * h) * translation(0, 0, -h) *
                   perspective(c.fov, 1.0, -9999.0, 9990.0) *
                   lookAt({w / 2 - c.eyeX, h / 2 - c.eyeY, -c.eyeZ}, {c.lookAtX - w / 2, c.lookAtY - h / 2, 0},
                          {0, 1, 0}) *
                   scaling(s, s, s * 0.5) * rotation(c.rotX, 0, 1, 0) * rotation(c.rotY, 1, 0, 0) *
                   rotation(c.rotZ, 0, 0, 1);
    }

    // Where a scene point lands; the read-back puts the drawing space's low y at the
    // picture's first row.
    PicturePoint project(double x, double y, double z) const
    {
        const double v[4] = {x, y, z, 1};
        double clip[4] = {};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k)
                clip[i] += m_Matrix.m[i][k] * v[k];
        return {(clip[0] / clip[3] + 1) / 2 * m_Width, (clip[1] / clip[3] + 1) / 2 * m_Height};
    }

    // The point of the plane z that the picture point shows (none behind the camera).
    std::optional<PicturePoint> onPlane(double px, double py, double z) const
    {
        // The plane's map (x, y, 1) -> clip (x, y, w) and its inverse.
        double a[3][3];
        const int rows[3] = {0, 1, 3};
        for (int i = 0; i < 3; ++i) {
            const double* r = m_Matrix.m[rows[i]];
            a[i][0] = r[0];
            a[i][1] = r[1];
            a[i][2] = r[2] * z + r[3];
        }
        const double ndc[3] = {2 * px / m_Width - 1, 2 * py / m_Height - 1, 1};
        const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        double inv[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
                inv[i][j] = (a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0]) / det;
            }
        double p[3] = {};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                p[i] += inv[i][k] * ndc[k];
        if (p[2] <= 0)
            return std::nullopt;
        return PicturePoint{p[0] / p[2], p[1] / p[2]};
    }

private:
    int m_Width, m_Height;
    Matrix4 m_Matrix;
};

} // namespace geometrytest
