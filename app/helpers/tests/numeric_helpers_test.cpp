/*
 * Checks small numeric helpers from several namespaces, the drawing of an arrow and a class of
 * mathematical functions that keeps an error code. The helpers differ in how they answer bad
 * input: some throw, some return a fixed value and some set a code, and the tests hold each to its
 * own way. The arrow is drawn into a sink that records its lines, so their order, ends and colours
 * can be compared.
 */
#include "numeric_helpers.h"

#include "math_functions.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979;

TEST(Numeric, MaxAndMinPreferTheSecondOnTies) {
  EXPECT_EQ(mConstants::Max(2, 3), 3);
  EXPECT_EQ(mConstants::Min(2, 3), 2);
  EXPECT_EQ(modFunctions::MaxOf(5.5, -1.0), 5.5);
  EXPECT_EQ(mConstants::Max(std::string("b"), std::string("a")), "b");
  EXPECT_TRUE(std::isnan(mConstants::Max(1.0, std::nan(""))));  // not comparable: the second
  EXPECT_EQ(mConstants::Max(std::nan(""), 1.0), 1.0);
}

TEST(Numeric, Interpolation) {
  float r = 0;
  // The order here is both x, both y, then the x wanted, and the result goes to the last argument.
  // Equal x values give the first y, 7 below, where GlobalFunction::Interpolate throws.
  modFunctions::Interpolate(1, 3, 10, 20, 2, r);
  EXPECT_FLOAT_EQ(r, 15);
  modFunctions::Interpolate(2, 2, 7, 9, 5, r);
  EXPECT_FLOAT_EQ(r, 7);
  EXPECT_FLOAT_EQ(GlobalFunction::Interpolate(1, 1, 3, 10, 20), 10);
  EXPECT_FLOAT_EQ(GlobalFunction::Interpolate(3, 1, 3, 10, 20), 20);
  // 10 + (5 - 1) / (3 - 1) * (20 - 10) = 30; the range is not a limit.
  EXPECT_FLOAT_EQ(GlobalFunction::Interpolate(5, 1, 3, 10, 20), 30);  // extrapolates
  EXPECT_THROW(GlobalFunction::Interpolate(1, 2, 2, 0, 1), VB::Error);
}

TEST(Numeric, ArcFunctions) {
  // The ends -1 and 1 matter most, since an arctangent formula would divide by zero there.
  const double xs[] = {-1, -0.75, -0.5, -0.1, 0, 0.1, 0.5, 0.75, 1};
  for (double x : xs) {
    EXPECT_NEAR(modFunctions::ArcCos(x), std::acos(x), 1e-12) << x;
    EXPECT_NEAR(modFunctions::ArcSin(x), std::asin(x), 1e-12) << x;
  }
  // Outside -1 to 1 both functions return 1 instead of throwing or giving NaN.
  for (double x : {-1.0001, 1.5, -7.0}) {
    EXPECT_EQ(modFunctions::ArcCos(x), 1) << x;
    EXPECT_EQ(modFunctions::ArcSin(x), 1) << x;
  }
}

TEST(Numeric, RoundUpAndSquareRoot) {
  EXPECT_EQ(General::RoundUp(2.0), 2);
  EXPECT_EQ(General::RoundUp(2.1), 3);
  // Rounding goes toward positive infinity and not away from zero.
  EXPECT_EQ(General::RoundUp(-2.5), -2);
  EXPECT_EQ(General::RoundUp(32766.5), 32767);
  // 32767.5 would round up to 32768, one more than a 16-bit integer holds.
  EXPECT_THROW(General::RoundUp(32767.5), VB::Error);
  EXPECT_EQ(General::SquareRoot(6.25), 2.5);
  EXPECT_EQ(General::SquareRoot(0), 0);
  EXPECT_THROW(General::SquareRoot(-1), VB::Error);
}

TEST(Numeric, MidPoint) {
  const Point3D m = General::GetMidPoint({{1, 2, 3}, {3, -2, 4}});
  EXPECT_FLOAT_EQ(m.x, 2);
  EXPECT_FLOAT_EQ(m.y, 0);
  EXPECT_FLOAT_EQ(m.z, 3.5f);
}

struct RecordedLine {
  float x1, y1, x2, y2;
  // Empty when the caller named no colour and leaves the choice to the surface.
  std::optional<int32_t> colour;
};

class RecordingSink : public LineSink {
public:
  void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) override {
    // Lines are kept in the order drawn, so the tests address the parts of an arrow by index.
    lines.push_back({x1, y1, x2, y2, colour});
  }
  std::vector<RecordedLine> lines;
};

void expectLine(const RecordedLine& l, float x1, float y1, float x2, float y2,
                std::optional<int32_t> colour) {
  EXPECT_NEAR(l.x1, x1, 1e-5);
  EXPECT_NEAR(l.y1, y1, 1e-5);
  EXPECT_NEAR(l.x2, x2, 1e-5);
  EXPECT_NEAR(l.y2, y2, 1e-5);
  EXPECT_EQ(l.colour, colour);
}

TEST(DrawArrow, ShaftWingsAndClosingLine) {
  RecordingSink sink;
  // Here u = (1, 0) is the direction and p = (0, 1) its perpendicular. The first wing ends at (10,
  // 0) + (-1, 1) = (9, 1), the second at (9, -1).
  General::DrawArrow(sink, 0, 0, 10, 0, 1, true, 0, 0, 255);
  ASSERT_EQ(sink.lines.size(), 4u);
  expectLine(sink.lines[0], 0, 0, 10, 0, 255);
  expectLine(sink.lines[1], 10, 0, 9, 1, 255);   // head (-u + p)
  expectLine(sink.lines[2], 10, 0, 9, -1, 255);  // head (-u - p)
  expectLine(sink.lines[3], 9, 1, 9, -1, 255);
}

TEST(DrawArrow, MarksAlongTheShaftInTheSurfaceColour) {
  RecordingSink sink;
  // The shaft points up, so u = (0, 1) and p = (-1, 0). Two marks with a step of 3 start at y = 0
  // and y = 3. With the flag false no wings are drawn at the head, yet the closing line is, in the
  // arrow's own colour.
  General::DrawArrow(sink, 0, 0, 0, 10, 1, false, 2, 3, 7);
  // shaft, two marks of the first wing, two of the second, closing line
  ASSERT_EQ(sink.lines.size(), 6u);
  expectLine(sink.lines[1], 0, 0, -1, -1, std::nullopt);
  expectLine(sink.lines[2], 0, 3, -1, 2, std::nullopt);
  expectLine(sink.lines[3], 0, 0, 1, -1, std::nullopt);
  expectLine(sink.lines[4], 0, 3, 1, 2, std::nullopt);
  expectLine(sink.lines[5], -1, 9, 1, 9, 7);
}

TEST(DrawArrow, OneMarkHasNoStep) {
  RecordingSink sink;
  // A single mark sits at the start of the shaft, so the step of 3 has no effect.
  General::DrawArrow(sink, 0, 0, 4, 0, 1, false, 1, 3, 7);
  ASSERT_EQ(sink.lines.size(), 4u);
  expectLine(sink.lines[1], 0, 0, -1, 1, std::nullopt);
}

TEST(DrawArrow, EqualPointsFailAfterTheShaft) {
  RecordingSink sink;
  EXPECT_THROW(General::DrawArrow(sink, 1, 1, 1, 1, 1, true, 0, 0, 0), VB::Error);
  // The shaft needs no direction and is already drawn when the zero length makes the rest fail, so
  // a caller may be left with part of an arrow.
  EXPECT_EQ(sink.lines.size(), 1u);
}

TEST(MathFunctions, ValuesAndErrorCodes) {
  MathFunctions m;
  m.set_constants();
  EXPECT_EQ(m.pi, 3.14159265358979);
  // asin, Acos and the hyperbolic functions work on this stored value, while sqrt and frac take an
  // argument.
  m.set_variable(0.5);
  EXPECT_NEAR(m.asin(), kPi / 6, 1e-12);
  EXPECT_NEAR(m.Acos(), kPi / 3, 1e-12);
  EXPECT_NEAR(m.SinH(), std::sinh(0.5), 1e-12);
  EXPECT_NEAR(m.CosH(), std::cosh(0.5), 1e-12);
  EXPECT_NEAR(m.tanh(), std::tanh(0.5), 1e-12);
  EXPECT_EQ(m.errorCode, 0);
  m.set_variable(1);
  EXPECT_EQ(m.asin(), m.pi / 2);
  m.set_variable(2);
  EXPECT_EQ(m.asin(), 0);
  // The functions return 0 on failure, so only the code tells a fault from a true 0: 5 for asin, 6
  // for Acos, 4 for sqrt.
  EXPECT_EQ(m.errorCode, 5);
  EXPECT_EQ(m.Acos(), 0);
  EXPECT_EQ(m.errorCode, 6);
  EXPECT_EQ(m.sqrt(-4), 0);
  EXPECT_EQ(m.errorCode, 4);
  EXPECT_EQ(m.sqrt(9), 3);
  // The fraction is measured from the next lower whole number: -2.25 - (-3) = 0.75.
  EXPECT_DOUBLE_EQ(m.frac(-2.25), 0.75);
  m.set_variable(0);
  EXPECT_EQ(m.errorCode, 0);
  EXPECT_EQ(m.Acos(), m.pi / 2);
}

}  // namespace
