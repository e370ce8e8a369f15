#include "engine/core/Math.h"

namespace engine {

namespace {

// Cosine and sine of an angle in degrees; an angle of zero (most axes of a 2D scene) costs no
// trigonometry and gives exactly what the functions would, the sign of a negative zero included.
void CosSin(float degrees, float& c, float& s) {
    if (degrees == 0) {
        c = 1;
        s = degrees;
        return;
    }
    c = std::cos(degrees * Deg2Rad);
    s = std::sin(degrees * Deg2Rad);
}

}  // namespace

Mat34 Mat34::TRS(Vec3 t, Vec3 e, Vec3 s) {
    float cx, sx, cy, sy, cz, sz;
    CosSin(e.x, cx, sx);
    CosSin(e.y, cy, sy);
    CosSin(e.z, cz, sz);
    // R = Ry * Rx * Rz: roll about Z first, as scene tools conventionally do.
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Mat34 out;
    const float sc[3] = {s.x, s.y, s.z};
    const float tr[3] = {t.x, t.y, t.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * sc[j];
        out.m[i][3] = tr[i];
    }
    return out;
}

Mat34 Mat34::operator*(const Mat34& o) const {
    Mat34 out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            if (j == 3) v += m[i][3];
            out.m[i][j] = v;
        }
    }
    return out;
}

Mat34 Mat34::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-12f) det = 1e-12f;  // a zero scale collapses space; keep finite
    const float inv = 1.0f / det;
    Mat34 out;
    const float r[3][3] = {
        {A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv},
        {B * inv, (a * i - c * g) * inv, -(a * f - c * d) * inv},
        {C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out.m[row][col] = r[row][col];
        out.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
    }
    return out;
}

float DeltaAngle(float fromDeg, float toDeg) {
    float d = std::fmod(toDeg - fromDeg, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace engine
