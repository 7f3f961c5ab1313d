/*
 * Evaluates a formula text by recursive descent, without building a tree: a sum is cut into
 * products, a product into factors, and a factor is a bracket, a number or a function call with an
 * optional power. Expression stores the normalised text, and Result then clears the fault and the
 * depth and evaluates it; Evaluate does both and shows the outcome unless silent. The first fault
 * is kept in error_, and the evaluating steps that find one set return at once. The time functions
 * read the clock and RND the random source that the constructor was given.
 */
#include "expression_evaluator.h"

#include "vb_rules.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

// Arithmetic that notes the operations the Basic runtime refuses (division by zero, roots and
// logarithms outside their domain) instead of answering with infinities.
struct Checked {
  // Stays set once an operation is refused, so a nested formula can go on with 0 and be judged at
  // its end. EvalFunction makes a new Checked for each call.
  bool bad = false;
  double div(double a, double b) {
    if (b == 0) bad = true;
    return b == 0 ? 0 : a / b;
  }
  double sqr(double x) {
    if (x < 0) bad = true;
    return x < 0 ? 0 : std::sqrt(x);
  }
  double log(double x) {
    if (x <= 0) bad = true;
    return x <= 0 ? 0 : std::log(x);
  }
};

double sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// The arctangent of 1 is a quarter of pi, so this is half of pi, a right angle in radians.
const double kRightAngle = 2 * std::atan(1.0);

using Pure = double (*)(Checked&, double);

struct PureFunction {
  std::string_view name;
  Pure fn;
};

// Names are compared whole, so SIN is not found in ARCSIN and the order of the entries is free.
// They must be upper case, because Expression turns the formula to upper case. Angles are in
// radians.
const PureFunction kPureFunctions[] = {
    {"ABS", [](Checked&, double x) { return std::fabs(x); }},
    {"ATN", [](Checked&, double x) { return std::atan(x); }},
    {"COS", [](Checked&, double x) { return std::cos(x); }},
    {"EXP", [](Checked&, double x) { return std::exp(x); }},
    {"LOG", [](Checked& c, double x) { return c.log(x); }},
    {"SIN", [](Checked&, double x) { return std::sin(x); }},
    {"SQR", [](Checked& c, double x) { return c.sqr(x); }},
    {"TAN", [](Checked&, double x) { return std::tan(x); }},
    {"FIX", [](Checked&, double x) { return std::trunc(x); }},
    {"INT", [](Checked&, double x) { return std::floor(x); }},
    {"SGN", [](Checked&, double x) { return sgn(x); }},
    {"SEC", [](Checked& c, double x) { return c.div(1, std::cos(x)); }},
    {"COSEC", [](Checked& c, double x) { return c.div(1, std::sin(x)); }},
    {"COTAN", [](Checked& c, double x) { return c.div(1, std::tan(x)); }},
    {"ARCSIN", [](Checked& c, double x) { return std::atan(c.div(x, c.sqr(1 - x * x))); }},
    {"ARCCOS",
     [](Checked& c, double x) { return std::atan(c.div(-x, c.sqr(1 - x * x))) + kRightAngle; }},
    {"ARCSEC",
     [](Checked& c, double x) {
       return std::atan(c.div(x, c.sqr(x * x - 1))) + sgn(x - 1) * kRightAngle;
     }},
    {"ARCCOSEC",
     [](Checked& c, double x) {
       return std::atan(c.div(x, c.sqr(x * x - 1))) + (sgn(x) - 1) * kRightAngle;
     }},
    {"ARCCOTAN", [](Checked&, double x) { return std::atan(x) + kRightAngle; }},
    {"HSIN", [](Checked&, double x) { return (std::exp(x) - std::exp(-x)) / 2; }},
    {"HCOS", [](Checked&, double x) { return (std::exp(x) + std::exp(-x)) / 2; }},
    {"HTAN",
     [](Checked& c, double x) {
       return c.div(std::exp(x) - std::exp(-x), std::exp(x) + std::exp(-x));
     }},
    {"HSEC", [](Checked& c, double x) { return c.div(2, std::exp(x) + std::exp(-x)); }},
    {"HCOSEC", [](Checked& c, double x) { return c.div(2, std::exp(x) - std::exp(-x)); }},
    {"HCOTAN",
     [](Checked& c, double x) {
       return c.div(std::exp(x) + std::exp(-x), std::exp(x) - std::exp(-x));
     }},
    {"HARCSIN", [](Checked& c, double x) { return c.log(x + c.sqr(x * x + 1)); }},
    {"HARCCOS", [](Checked& c, double x) { return c.log(x + c.sqr(x * x - 1)); }},
    {"HARCTAN", [](Checked& c, double x) { return c.log(c.div(1 + x, 1 - x)) / 2; }},
    {"HARCSEC", [](Checked& c, double x) { return c.log(c.div(c.sqr(1 - x * x) + 1, x)); }},
    {"HARCCOSEC",
     [](Checked& c, double x) { return c.log(c.div(sgn(x) * c.sqr(x * x + 1) + 1, x)); }},
    {"HARCCOTAN", [](Checked& c, double x) { return c.log(c.div(x + 1, x - 1)) / 2; }},
};

using TimeField = double (*)(const LocalTime&);

struct TimeFunction {
  std::string_view name;
  TimeField field;
};

const TimeFunction kTimeFunctions[] = {
    {"TIMER", [](const LocalTime& t) { return t.secondsSinceMidnight; }},
    {"YEAR", [](const LocalTime& t) { return double(t.year); }},
    {"MONTH", [](const LocalTime& t) { return double(t.month); }},
    {"DAY", [](const LocalTime& t) { return double(t.day); }},
    {"WEEKDAY", [](const LocalTime& t) { return double(t.weekday); }},
    {"HOUR", [](const LocalTime& t) { return double(t.hour); }},
    {"MINUTE", [](const LocalTime& t) { return double(t.minute); }},
    {"SECOND", [](const LocalTime& t) { return double(t.second); }},
};

struct Constant {
  std::string_view name;
  double value;
};

const Constant kConstants[] = {{"PI", 3.14159265358979}, {"E", 2.71828182845905}, {"ZERO", 0}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A replacement that does not shorten the text can go on for ever; one that takes more
// replacements than the text has characters, and more than this, is taken to.
constexpr std::size_t kMinReplacementBound = std::size_t{1} << 16;

// Far deeper than any formula; each level costs stack, so a foreign text cannot nest without end.
constexpr int kMaxDepth = 200;

struct FaultMessage {
  int32_t code;
  const char* text;
};

const FaultMessage kFaultMessages[] = {
    {clsExpressionEvaluator::kDecimalSeparator, "Error: Wrong decimal separator placement!"},
    {clsExpressionEvaluator::kSyntax, "Error: Wrong syntax!"},
    {clsExpressionEvaluator::kSignOrBracket, "Error: Wrong sign or bracket placement!"},
    {clsExpressionEvaluator::kBracket, "Error: Wrong bracket placement!"},
};

}  // namespace

LocalTime SystemClock::now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The part of a second that time_t drops, so that TIMER also moves between whole seconds.
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  LocalTime out;
  // The C library counts years from 1900, and months and weekdays from 0, so January becomes 1 and
  // Sunday 1. The day of the month already begins at 1.
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.weekday = tm.tm_wday + 1;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  out.secondsSinceMidnight = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
  return out;
}

// A negative argument sets the seed from its own bits, so the same one gives the same number each
// time. Zero repeats the last number, and a positive argument moves on to the next.
double BasicRandom::Rnd(double argument) {
  if (argument < 0) {
    const auto bits = std::bit_cast<uint32_t>(static_cast<float>(argument));
    seed_ = (bits + (bits >> 24)) & 0xFFFFFF;
  }
  // Only the low 24 bits are kept, so an unsigned overflow of the product does not change the
  // result. Divided by 2 to the power 24, the seed gives a number from 0 up to but not including
  // 1.
  if (argument != 0) seed_ = (seed_ * 1140671485u + 12820163u) & 0xFFFFFF;
  return seed_ / 16777216.0;
}

clsExpressionEvaluator::clsExpressionEvaluator(Prompter& prompter, const Clock& clock,
                                               RandomSource& random)
    : prompter_(prompter), clock_(clock), random_(random) {}

void clsExpressionEvaluator::Expression(std::string_view newExpression) {
  // Blanks go, and a decimal point becomes a comma, so both forms are accepted: "1.5 + 2" is
  // stored as "1,5+2". ParseLeadingNumber relies on meeting commas only.
  expression_ = ReplaceText(VB::UCase(ReplaceText(newExpression, " ", "")), ".", ",");
}

// After a fault the value may be a partial sum: "2+(" returns 2 with a bracket fault. A caller
// that needs to know must look at the fault and not at the value.
double clsExpressionEvaluator::Result() {
  error_ = kNoError;
  depth_ = 0;
  value_ = EvalSum(expression_);
  assigned_ = error_ == kNoError;
  return value_;
}

double clsExpressionEvaluator::Evaluate(std::string_view expression, bool silent) {
  Expression(expression);
  const double value = Result();
  if (silent) return value;
  if (error_ == kNoError) {
    prompter_.tell("Result: " + VB::CStr(value), "Eval Result", PromptIcon::Exclamation);
    return value;
  }
  for (const auto& m : kFaultMessages)  // arithmetic faults show nothing
    if (m.code == error_) prompter_.tell(m.text, "Eval Error", PromptIcon::Critical);
  return value;
}

std::string clsExpressionEvaluator::ReplaceText(std::string_view source, std::string_view find,
                                                std::string_view insert) {
  if (find.empty() || find == insert) return {};
  // The text before the first occurrence holds none, so after a replacement the search goes on
  // from just before it: out is the text read so far, rest the text still to read, reversed.
  std::string out;
  // Reversed, the next character stands at the end, where taking it off and putting an insert back
  // are cheap. The insert is read again, so a match that forms across its edges is replaced too:
  // removing "ab" from "aabb" leaves nothing, where a single pass would leave "ab".
  std::string rest(source.rbegin(), source.rend());
  const bool recreates = insert.find(find) != std::string_view::npos;
  const bool shortens = insert.size() < find.size();
  const std::size_t bound = std::max(source.size(), kMinReplacementBound);
  std::size_t replacements = 0;
  while (!rest.empty()) {
    out.push_back(rest.back());
    rest.pop_back();
    if (!out.ends_with(find)) continue;
    // An insert that contains the searched text would bring it back each time, so its first
    // occurrence already throws. A shorter insert needs no bound, because each replacement
    // shortens the text still held.
    if (recreates || (!shortens && ++replacements > bound))
      throw VB::Error(5, "Replacing \"" + std::string(find) + "\" by \"" + std::string(insert) +
                             "\" never ends");
    out.resize(out.size() - find.size());
    rest.append(insert.rbegin(), insert.rend());
  }
  return out;
}

void clsExpressionEvaluator::fault(int32_t code) {
  // The first fault wins, since later ones are often only its consequences.
  if (error_ == kNoError) error_ = code;
}

// Gives the position counted from 1, with 0 for no operator or a fault. Operators inside brackets
// are passed over. The first character never counts, so a leading sign stays with its piece:
// "-2+3" gives 3, the place of the plus.
long clsExpressionEvaluator::FindTopLevelOp(std::string_view text, char op1, char op2) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    // A closing bracket without an opening one is caught here; an opening one that is never closed
    // is left for ExtractBracket to report.
    if (c == ')' && --depth < 0) {
      fault(kBracket);
      return 0;
    }
    if ((c == op1 || c == op2) && depth == 0 && i > 0) return static_cast<long>(i) + 1;
  }
  return 0;
}

std::vector<std::string> clsExpressionEvaluator::SplitTopLevel(std::string_view text, char op1,
                                                               char op2) {
  std::vector<std::string> pieces;
  std::string_view rest = text;
  // Each rest begins with the operator just found, and FindTopLevelOp passes over a first
  // character, so the search moves on each time. "6*2/3" gives "6", "*2" and "/3".
  for (long p = FindTopLevelOp(rest, op1, op2); p > 0; p = FindTopLevelOp(rest, op1, op2)) {
    pieces.emplace_back(rest.substr(0, p - 1));
    rest.remove_prefix(p - 1);  // the next piece begins with its operator
  }
  pieces.emplace_back(rest);
  return pieces;
}

double clsExpressionEvaluator::EvalSum(std::string_view text) {
  if (error_ != kNoError) return 0;
  // Brackets and function arguments both come back through EvalSum, so counting here bounds the
  // whole recursion. The check stands before the increment, so this early return leaves the count
  // right.
  if (depth_ >= kMaxDepth) {
    fault(kSyntax);
    return 0;
  }
  ++depth_;
  double sum = 0;
  // Each piece carries its own sign, so adding them also does the subtractions. A sign directly
  // after another operator is cut off as a piece of its own: "2*-3" and "2^-3" are syntax faults,
  // while "2*(-3)" and "2^(-3)" are read.
  for (const auto& piece : SplitTopLevel(text, '+', '-')) sum += EvalProduct(piece);
  --depth_;
  if (!std::isfinite(sum)) fault(kArithmetic);
  return sum;
}

double clsExpressionEvaluator::EvalProduct(std::string_view term) {
  if (error_ != kNoError) return 0;
  double total = 0;
  // The first piece of a usual term has no operator and is added to the 0 in total; the others
  // then multiply or divide from left to right. "6*2/3" runs through 6, 12 and 4.
  for (const auto& piece : SplitTopLevel(term, '*', '/')) {
    const Factor f = EvalFactor(piece);
    if (f.op == '*') {
      total *= f.value;
    } else if (f.op == '/') {
      // Tested before dividing, so that zero by zero is a fault like any other division by zero.
      if (f.value == 0) {
        fault(kArithmetic);
        return 0;
      }
      total /= f.value;
    } else {
      total += f.value;
    }
    if (!std::isfinite(total)) {
      fault(kArithmetic);
      return 0;
    }
  }
  return total;
}

clsExpressionEvaluator::Factor clsExpressionEvaluator::EvalFactor(std::string text) {
  Factor f;
  if (error_ != kNoError) return f;
  bool negate = false;
  if (!text.empty()) {
    const char c = text[0];
    // The minus is only noted here and applied after the power, so "-2^2" gives -4, while "(-2)^2"
    // gives 4.
    if (c == '-') {
      negate = true;
      text.erase(0, 1);
    } else if (c == '+' || c == '*' || c == '/') {
      f.op = c;
      text.erase(0, 1);
    }
  }
  f.value = primary(text);
  // One power at most is read for a factor. In "2^3^2" the last "^2" is left over and becomes a
  // syntax fault below, so a chain of powers needs brackets. Text that follows a value without
  // "^", as in "2(3)", is a sign or bracket fault.
  if (!text.empty()) {
    const char op = text[0];
    text.erase(0, 1);
    const double exponent = primary(text);
    if (op == '^') {
      const double power = std::pow(f.value, exponent);
      // A power can overflow or have no real value, as "(-8)^0.5" has none; both end as an
      // arithmetic fault.
      if (std::isfinite(power))
        f.value = power;
      else
        fault(kArithmetic);
    } else {
      fault(kSignOrBracket);
    }
  }
  if (!text.empty()) fault(kSyntax);
  if (negate) f.value = -f.value;
  return f;
}

// A bracket, a number or a function call from the front of the text, which loses what was read.
double clsExpressionEvaluator::primary(std::string& text) {
  if (!text.empty() && text[0] == '(') return EvalSum(ExtractBracket(text));
  if (!text.empty() && isDigit(text[0])) return ParseLeadingNumber(text);
  // What begins with neither a bracket nor a digit must be a name with a bracket after it. This
  // holds for the constants too: "PI(0)" is read, while "PI" alone is a syntax fault.
  const size_t open = text.find('(');
  if (open == std::string::npos) {
    fault(kSyntax);
    // Emptied so that EvalFactor does not go on to read the unknown text as an operator and an
    // exponent.
    text.clear();
    return 0;
  }
  const std::string name = text.substr(0, open);
  text.erase(0, open);
  const std::string argument = ExtractBracket(text);
  return EvalFunction(name, argument);
}

double clsExpressionEvaluator::ParseLeadingNumber(std::string& text) {
  std::string number;
  bool separator = false;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      number += c;
    } else if (c == ',') {
      if (separator) {
        fault(kDecimalSeparator);
        break;
      }
      separator = true;
      // VB::Val gets a point as the decimal separator, whatever the formula was typed with: "1,5"
      // is read as 1.5. A second comma in the same number is a fault.
      number += '.';
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) fault(kSyntax);
  text.erase(0, i);
  try {
    return VB::Val(number);
  } catch (const VB::Error&) {  // more digits than a double holds
    fault(kArithmetic);
    return 0;
  }
}

std::string clsExpressionEvaluator::ExtractBracket(std::string& text) {
  // The text must begin with its opening bracket, which is why the depth starts at 1 and the scan
  // at the second character. "(1+(2))^2" returns "1+(2)" and leaves "^2"; without a closing
  // bracket the text stays as it was.
  int depth = 1;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) {
      std::string content = text.substr(1, i - 1);
      text.erase(0, i + 1);
      return content;
    }
  }
  fault(kBracket);
  return {};
}

double clsExpressionEvaluator::EvalFunction(const std::string& name, const std::string& argument) {
  if (error_ != kNoError) return 0;
  // The argument is evaluated before the name is looked up, so its fault is reported ahead of an
  // unknown name. An empty argument is a syntax fault, even for the time functions and constants,
  // which do not use its value.
  const double x = EvalSum(argument);
  if (error_ != kNoError) return 0;
  for (const auto& f : kPureFunctions) {
    if (f.name != name) continue;
    Checked checked;
    const double value = f.fn(checked, x);
    // Catches both the operations that Checked refused and plain overflow, such as EXP(1000),
    // which gives an infinity without setting bad.
    if (checked.bad || !std::isfinite(value)) {
      fault(kArithmetic);
      return 0;
    }
    return value;
  }
  if (name == "RND") return random_.Rnd(x);
  for (const auto& f : kTimeFunctions)
    if (f.name == name) return f.field(clock_.now());
  for (const auto& c : kConstants)
    if (c.name == name) return c.value;
  fault(kSyntax);
  return 0;
}
