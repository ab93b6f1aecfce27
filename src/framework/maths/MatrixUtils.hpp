#pragma once

#include "platform/core/Matrix.hpp"

namespace pm {

/// Changes a matrix in place. What is added to a matrix applies after it.
class MatrixUtils {
public:
    static void copy(Matrix& to, const Matrix& from) { to = from; }
    static void concat(Matrix& to, const Matrix& from) { to = to.then(from); }
    static void identity(Matrix& mat) { mat = {}; }
    static void invert(Matrix& mat) { mat = mat.inverted(); }

    static void setTo(Matrix& mat, double a, double b, double c, double d, double tx, double ty);
    static void translate(Matrix& mat, double tx, double ty);
    static void scale(Matrix& mat, double sx, double sy);

    /// Turns clockwise by `ang` radians, with the fast sine and cosine.
    static void rotate(Matrix& mat, double ang);
};

} // namespace pm
