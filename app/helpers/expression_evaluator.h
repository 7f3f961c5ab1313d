// Evaluates arithmetic expressions given as text: numbers ("." or "," as decimal separator),
// brackets, + - * / ^, a sign at the start of a term and functions of one argument such as
// SIN(x), SQR(x), PI(0) or HOUR(0). Faults set an error code instead of failing.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The local date and time the date and time functions read.
struct LocalTime {
  int year = 0, month = 0, day = 0;
  int weekday = 1;  // 1 Sunday to 7 Saturday
  int hour = 0, minute = 0, second = 0;
  double secondsSinceMidnight = 0;
};

class Clock {
public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

// The computer's local clock.
class SystemClock : public Clock {
public:
  LocalTime now() const override;
};

// The numbers of RND: a negative argument gives the same number for the same argument, 0 repeats
// the last number, a positive argument gives the next one; numbers lie from 0 up to 1.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  virtual double Rnd(double argument) = 0;
};

// The generator of the Basic runtime: a 24-bit linear congruential sequence.
class BasicRandom : public RandomSource {
public:
  double Rnd(double argument) override;

private:
  uint32_t seed_ = 0x50000;
};

class clsExpressionEvaluator {
public:
  // Error codes of an evaluation; the first fault decides.
  enum : int32_t {
    kNoError = 0,
    kDecimalSeparator = 1,
    kSyntax = 2,
    kSignOrBracket = 4,
    kBracket = 8,
    kArithmetic = 16,
  };

  clsExpressionEvaluator(Prompter& prompter, const Clock& clock, RandomSource& random);

  // Stores the text without blanks, upper-cased, "." written ","; the error code and the last
  // value stay.
  void Expression(std::string_view newExpression);
  const std::string& Expression() const { return expression_; }
  int32_t Error() const { return error_; }
  // Evaluates the stored expression; Assigned tells whether it ended without fault.
  double Result();
  bool Assigned() const { return assigned_; }
  // Stores and evaluates; unless silent shows the result ("Eval Result") or the fault
  // ("Eval Error"; nothing for an arithmetic fault).
  double Evaluate(std::string_view expression, bool silent);
  // The first occurrence replaced and the new text searched again from its start, until none is
  // left; an empty search text, or one equal to the insert text, gives an empty text. A
  // replacement that would never end throws VB::Error 5: one whose insert text holds the search
  // text, or one not shortening the text that runs past a bound of at least its length.
  static std::string ReplaceText(std::string_view source, std::string_view find,
                                 std::string_view insert);

private:
  struct Factor {
    double value = 0;
    char op = '+';
  };

  void fault(int32_t code);
  double EvalSum(std::string_view text);
  double EvalProduct(std::string_view term);
  Factor EvalFactor(std::string text);
  double primary(std::string& text);
  double ParseLeadingNumber(std::string& text);
  long FindTopLevelOp(std::string_view text, char op1, char op2);
  std::vector<std::string> SplitTopLevel(std::string_view text, char op1, char op2);
  std::string ExtractBracket(std::string& text);
  double EvalFunction(const std::string& name, const std::string& argument);

  Prompter& prompter_;
  const Clock& clock_;
  RandomSource& random_;
  std::string expression_;
  int32_t error_ = kNoError;
  double value_ = 0;
  bool assigned_ = false;
  int depth_ = 0;  // brackets and function arguments open around the sum being evaluated
};
