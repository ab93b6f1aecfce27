/*
 * Checks that the matrix helpers change their argument in place and that each new step acts on the
 * result of the steps before.
 */
#include "framework/maths/MatrixUtils.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace pm {
namespace {

// The point (1, 0) goes to (6, 1), then (12, 2), then (12, 20). In the opposite order the
// translation would come last and give (7, 1).
TEST(MatrixUtils, EachOperationAppliesAfterTheMatrix) {
    Matrix matrix;
    MatrixUtils::translate(matrix, 5, 1);
    MatrixUtils::concat(matrix, Matrix::scaling(2, 2));
    MatrixUtils::scale(matrix, 1, 10);
    EXPECT_EQ(matrix.apply({1, 0}), (Point{12, 20}));

    MatrixUtils::rotate(matrix, std::numbers::pi / 2);
    EXPECT_NEAR(matrix.apply({1, 0}).x, -20, 1e-5);
    EXPECT_NEAR(matrix.apply({1, 0}).y, 12, 1e-5);
}

TEST(MatrixUtils, InverseUndoesTheMatrix) {
    Matrix matrix;
    // The determinant is 2 * 3 - 1 * 2 = 4, so the inverse has exact binary fractions and the
    // points can be compared without a tolerance.
    MatrixUtils::setTo(matrix, 2, 1, 2, 3, 10, -6);
    const Point moved = matrix.apply({7, 9});
    MatrixUtils::invert(matrix);
    EXPECT_EQ(matrix.apply(moved), (Point{7, 9}));
}

} // namespace
} // namespace pm
