/*
 * Composes world matrices by walking up the parent chain, and derives from such a matrix what
 * lighting and face culling need.
 */
#include "platform/device/desktop/world_matrix.h"

namespace engine {

Mat4 WorldMatrix(const SceneObject& object) {
    Mat4 m = Mat4::TRS(object.localPosition(), object.localRotation(), object.localScale());
    // Each parent multiplies from the left, so a point passes through the object's own transform
    // first and the root's last.
    for (const SceneObject* p = object.parent(); p; p = p->parent())
        m = Mat4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

Mat4 NormalMatrix(const Mat4& world) {
    Mat4 linear = world;
    // Left in place, the translation would end up in the transpose's bottom row.
    linear(0, 3) = linear(1, 3) = linear(2, 3) = 0;
    auto inverse = linear.Inverse();
    if (!inverse) return Mat4::Identity();
    Mat4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*inverse)(c, r);
    return t;
}

bool Mirrors(const Mat4& m) {
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0;
}

}  // namespace engine
