/*
 * Builds affine changes by writing the six matrix fields directly or by appending a rotation.
 */
#include "framework/maths/MatrixUtils.hpp"

#include "framework/maths/FastTrig.hpp"

namespace pm {

void MatrixUtils::setTo(Matrix& mat, double a, double b, double c, double d, double tx, double ty) {
    mat = {a, b, c, d, tx, ty};
}

void MatrixUtils::translate(Matrix& mat, double tx, double ty) {
    mat.tx += tx;
    mat.ty += ty;
}

void MatrixUtils::scale(Matrix& mat, double sx, double sy) {
    // The translation is scaled too, because the scaling applies after what the matrix already
    // does.
    mat = {mat.a * sx, mat.b * sy, mat.c * sx, mat.d * sy, mat.tx * sx, mat.ty * sy};
}

void MatrixUtils::rotate(Matrix& mat, double ang) {
    // Reducing first keeps the quarter turn that the cosine adds from being rounded away beside a
    // huge angle.
    const double reduced = fastTrig::reduce(ang);
    const double sine = fastTrig::sin(reduced);
    const double cosine = fastTrig::cos(reduced);
    concat(mat, {cosine, sine, -sine, cosine, 0, 0});
}

} // namespace pm
