#include "platform/render/frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    // A point is inside when -w <= x, y, z <= w, that is when (row 3 ± row i) · p >= 0.
    std::size_t k = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vec3 n{m(3, 0) + sign * m(axis, 0), m(3, 1) + sign * m(axis, 1), m(3, 2) + sign * m(axis, 2)};
            float d = m(3, 3) + sign * m(axis, 3);
            float length = n.Length();
            if (length > 0) {
                n = n * (1 / length);
                d /= length;
            }
            planes_[k++] = {n, d};
        }
    }
}

bool Frustum::MayShow(Vec3 centre, float radius) const {
    for (const Plane& p : planes_)
        if (Dot(p.normal, centre) + p.offset < -radius) return false;
    return true;
}

}  // namespace engine
