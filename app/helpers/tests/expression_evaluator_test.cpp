/*
 * Runs formula texts through the evaluator and checks the value, the error code and the messages
 * shown. A fixture wires it to a clock that stands still, a random source with one fixed answer
 * and a prompter that records, so the outcomes are repeatable. The text is stored first and
 * evaluated when the result is asked for, and the error code belongs to that last evaluation. The
 * text replacement routine and the real random source are tested on their own, without the
 * fixture.
 */
#include "expression_evaluator.h"

#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FixedClock : public Clock {
public:
  LocalTime now() const override {
    LocalTime t;
    t.year = 2024;
    t.month = 2;
    t.day = 29;
    // Weekdays count from Sunday as 1, so Thursday, 29 February 2024, is 5.
    t.weekday = 5;
    t.hour = 13;
    t.minute = 45;
    t.second = 30;
    // 13 * 3600 + 45 * 60 + 30 = 49530, plus a quarter second to show that the fraction survives.
    t.secondsSinceMidnight = 49530.25;
    return t;
  }
};

class ScriptedRandom : public RandomSource {
public:
  double Rnd(double argument) override {
    // The arguments are kept so that a test can see both what was passed on and how often the
    // source was asked.
    arguments.push_back(argument);
    // 0.625 is exact in binary, so RND(-3)*8 can be compared with 5 without a tolerance.
    return 0.625;
  }
  std::vector<double> arguments;
};

class Evaluator : public ::testing::Test {
protected:
  ScriptedPrompter prompter;
  FixedClock clock;
  ScriptedRandom random;
  // Must stay below the three members it is built from, because members are constructed in the
  // order of declaration.
  clsExpressionEvaluator eval{prompter, clock, random};

  double run(const std::string& text) {
    eval.Expression(text);
    // Result() does the evaluation; Error() and Assigned() describe this text only after it has
    // been called.
    return eval.Result();
  }
};

TEST_F(Evaluator, OperatorsAndPrecedence) {
  struct Case {
    const char* text;
    double want;
  };
  // A power binds tighter than a leading minus, so -2^2 is -(2^2) = -4. Equal operators go from
  // left to right: 8/2/2 is 4/2 = 2. Both comma and point are decimal separators, and a missing
  // left operand counts as 0, which makes "*5" 0.
  const Case cases[] = {
      {"1+2*3", 7},     {"(1+2)*3", 9},   {"2^3*2", 16},  {"-2^2", -4},     {"8/2/2", 2},
      {"-3*2", -6},     {"2.5*2", 5},     {"2,5*2", 5},   {"2*(-3)", -6},   {"2^(-1)", 0.5},
      {"*5", 0},        {"1 + 2", 3},     {"1-2-3", -4},  {"10-2*3+1", 5},  {"((2))", 2},
      {"+4", 4},        {"2^(1+1)", 4},   {"1,5+0.25", 1.75}, {"3-(2-1)", 2}, {"2*3^2", 18},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(run(c.text), c.want) << c.text;
    EXPECT_EQ(eval.Error(), 0) << c.text;
    EXPECT_TRUE(eval.Assigned()) << c.text;
  }
}

TEST_F(Evaluator, Functions) {
  struct Case {
    const char* text;
    double want;
  };
  // Constants are written as functions and need an argument, which does not change them. INT goes
  // down to -3 for -2.5 while FIX cuts the fraction off and gives -2. LOG is the natural
  // logarithm, the inverse of EXP.
  const Case cases[] = {
      {"SIN(0)", 0},          {"PI(0)", 3.14159265358979}, {"abs(-2)", 2},  {"E(1)", 2.71828182845905},
      {"ZERO(5)", 0},         {"SQR(16)+1", 5},            {"INT(-2.5)", -3}, {"FIX(-2.5)", -2},
      {"SGN(-7)", -1},        {"LOG(EXP(2))", 2},          {"ARCSIN(0,5)", std::asin(0.5)},
      {"ARCCOS(0.5)", std::acos(0.5)}, {"ARCCOTAN(1)", 3.14159265358979 * 0.75},
      {"HSIN(1)", std::sinh(1)}, {"HTAN(0.5)", std::tanh(0.5)}, {"HARCSIN(1)", std::asinh(1)},
      {"HARCTAN(0.5)", std::atanh(0.5)}, {"SEC(0)", 1}, {"COS(PI(0))", -1},
      {"ARCSEC(2)", std::atan(2 / std::sqrt(3.0)) + 3.14159265358979 / 2}, {"HCOS(0)", 1}, {"2*ATN(1)*2", 3.14159265358979},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(run(c.text), c.want, 1e-12) << c.text;
    EXPECT_EQ(eval.Error(), 0) << c.text;
  }
}

TEST_F(Evaluator, ClockAndRandomAreInjected) {
  EXPECT_EQ(run("YEAR(0)"), 2024);
  // 2 * 100 + 29 = 229, so one number proves both fields.
  EXPECT_EQ(run("MONTH(0)*100+DAY(0)"), 229);
  EXPECT_EQ(run("WEEKDAY(0)"), 5);
  EXPECT_EQ(run("HOUR(0)*60+MINUTE(0)"), 825);
  EXPECT_EQ(run("SECOND(0)"), 30);
  EXPECT_EQ(run("TIMER(0)"), 49530.25);
  EXPECT_EQ(run("RND(-3)*8"), 5);
  // A single entry shows that the source was asked once for the one RND and received the signed
  // argument unchanged.
  EXPECT_EQ(random.arguments, (std::vector<double>{-3}));
}

TEST_F(Evaluator, ErrorCodes) {
  struct Case {
    const char* text;
    int32_t code;
  };
  // 1 is a misplaced decimal separator, 2 a syntax fault, 4 a misplaced sign or bracket, 8
  // unbalanced brackets and 16 an arithmetic fault. A signed operand after an operator needs
  // brackets: 2*-3 is refused, 2*(-3) is not. Chained powers such as 2^3^2 need them too.
  const Case cases[] = {
      {"1.2.3", 1},  {"2*-3", 2},   {"2^-1", 2},   {"", 2},       {"PI()", 2},    {"FOO(1)", 2},
      {"SIN", 2},    {"2(3)", 4},   {"2^3^2", 2},  {"(1+2", 8},   {"(1+2))", 8},  {"1/0", 16},
      {"SQR(-1)", 16}, {"LOG(0)", 16}, {"(-8)^(1/3)", 16}, {"10^400", 16}, {"ARCSIN(1)", 16},
      {"0^(-1)", 16}, {"EXP(1000)", 16}, {"1/(2-2)", 16},
  };
  for (const auto& c : cases) {
    run(c.text);
    EXPECT_EQ(eval.Error(), c.code) << c.text;
    EXPECT_FALSE(eval.Assigned()) << c.text;
  }
}

// Texts no formula holds: a number beyond a double is an arithmetic fault, brackets nested deeper than
// the evaluator follows are a syntax fault; neither ends the program.
TEST_F(Evaluator, OversizedNumbersAndDeepNesting) {
  // 311 nines are beyond the largest double, about 1.8E308. The second text puts the same number
  // inside a product, so the fault must also outlast the operations around it.
  run(std::string(311, '9'));
  EXPECT_EQ(eval.Error(), 16);
  run("1+" + std::string(311, '9') + "*2");
  EXPECT_EQ(eval.Error(), 16);
  // 201 levels are refused and the 150 below are accepted, so the limit lies between them. The
  // brackets balance, hence code 2 and not 8. A number and a function call are both tried as the
  // innermost term.
  for (const size_t depth : {size_t{20000}, size_t{201}}) {
    run(std::string(depth, '(') + "1" + std::string(depth, ')'));
    EXPECT_EQ(eval.Error(), 2) << depth;
    run(std::string(depth, '(') + "SIN(0)" + std::string(depth, ')'));
    EXPECT_EQ(eval.Error(), 2) << depth;
  }
  EXPECT_EQ(run(std::string(150, '(') + "2" + std::string(150, ')') + "*3"), 6);
  EXPECT_EQ(eval.Error(), 0);
}

TEST_F(Evaluator, StoredTextAndStaleCode) {
  eval.Expression("1.5 * abs( -2 )");
  // The text is stored in normal form: blanks removed, the point turned into a comma, letters in
  // upper case.
  EXPECT_EQ(eval.Expression(), "1,5*ABS(-2)");
  run("1/0");
  eval.Expression("1+1");
  EXPECT_EQ(eval.Error(), 16);  // setting the text alone keeps the last code
  EXPECT_EQ(eval.Result(), 2);
  EXPECT_EQ(eval.Error(), 0);
}

TEST_F(Evaluator, EvaluateShowsTheOutcome) {
  EXPECT_EQ(eval.Evaluate("1+1", false), 2);
  eval.Evaluate("1.2.3", false);
  eval.Evaluate("2*-3", false);
  eval.Evaluate("2(3)", false);
  eval.Evaluate("(1", false);
  eval.Evaluate("1/0", false);
  eval.Evaluate("1+2", true);
  // Seven calls leave five prompts. The arithmetic fault of 1/0 shows nothing, and passing true
  // keeps the result of 1+2 quiet.
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{"Result: 2", "Error: Wrong decimal separator placement!",
                                      "Error: Wrong syntax!",
                                      "Error: Wrong sign or bracket placement!",
                                      "Error: Wrong bracket placement!"}));
  EXPECT_EQ(prompter.prompts()[0].title, "Eval Result");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(prompter.prompts()[1].title, "Eval Error");
  EXPECT_EQ(prompter.prompts()[1].icon, PromptIcon::Critical);
}

// A text, what to replace by what, and the outcome: the new text, or the message of the refusal.
struct ReplaceCase {
  const char* source;
  const char* find;
  const char* insert;
  const char* want;
};

TEST(EvaluatorReplaceText, SearchesAgainFromTheStartUntilNoneIsLeft) {
  // "aabb" takes four steps: abab, baab, baba, bbaa. An empty search text, or one equal to its
  // replacement, gives an empty result.
  const ReplaceCase cases[] = {
      {"aab", "ab", "b", "b"},           // each replacement makes the next occurrence
      {"xaaay", "aa", "a", "xay"},
      {"aabb", "ab", "ba", "bbaa"},      // as long as the text, yet it ends
      {"1 2  3", " ", "", "123"},
      {"2.5+1.25", ".", ",", "2,5+1,25"},
      {"abc", "z", "y", "abc"},
      {"abc", "", "x", ""},
      {"abc", "b", "b", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clsExpressionEvaluator::ReplaceText(c.source, c.find, c.insert), c.want) << c.source;
}

// A replacement that keeps making its own search text is refused with a message instead of running
// for ever; one that shortens the text, or that ends within the text's length, is never refused.
TEST(EvaluatorReplaceText, AReplacementThatNeverEndsIsRefused) {
  // The third case starts aab, abbaa, bbaabaa: the inserted text does not hold "ab", but its last
  // "a" meets the "b" that follows and forms a new one.
  const ReplaceCase cases[] = {
      {"banana", "a", "aa", "Replacing \"a\" by \"aa\" never ends"},
      {"a-b-c", "-", "--", "Replacing \"-\" by \"--\" never ends"},
      {"aab", "ab", "bbaa", "Replacing \"ab\" by \"bbaa\" never ends"},  // grows without holding "ab"
  };
  for (const auto& c : cases) {
    try {
      clsExpressionEvaluator::ReplaceText(c.source, c.find, c.insert);
      // Reached only when no error was thrown, since the call before it would otherwise have left
      // the block.
      ADD_FAILURE() << c.insert << " ended";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 5);
      EXPECT_EQ(e.description(), c.want);
    }
  }
  EXPECT_EQ(clsExpressionEvaluator::ReplaceText("bcd", "a", "aa"), "bcd") << "nothing to replace, nothing refused";
  // A large number of replacements is no reason for refusal; 300000 and 100000 of them must both
  // run to their end.
  const std::string blanks(300000, ' '), dots(100000, '.');
  EXPECT_EQ(clsExpressionEvaluator::ReplaceText(blanks + "x", " ", ""), "x");
  EXPECT_EQ(clsExpressionEvaluator::ReplaceText(dots, ".", ","), std::string(100000, ','));
}

TEST(BasicRandomTest, FollowsItsArgumentRules) {
  BasicRandom r;
  const double first = r.Rnd(1);
  const double second = r.Rnd(1);
  EXPECT_NE(first, second);
  // An argument of 0 repeats the last number without drawing a new one.
  EXPECT_EQ(r.Rnd(0), second);
  const double seeded = r.Rnd(-7);
  r.Rnd(1);
  // A negative argument restarts the sequence from that value, so the draw in between makes no
  // difference.
  EXPECT_EQ(r.Rnd(-7), seeded);
  for (int i = 0; i < 1000; ++i) {
    const double v = r.Rnd(1);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
  }
}

}  // namespace
