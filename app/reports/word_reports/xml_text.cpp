/*
 * Appends XML to the caller's string as the calls arrive, with a stack of open names supplying the
 * end tags. A start tag stays unfinished until the next call shows whether the element has
 * content: open, text and markup go through enter, which writes the pending ">", while close ends
 * a still unfinished tag as an empty element. Attributes skip that step, so they must precede any
 * content.
 */
#include "xml_text.h"

#include <array>
#include <charconv>

XmlText& XmlText::open(std::string_view name) {
  enter();
  out_ += '<';
  out_ += name;
  open_.push_back(name);
  tagOpen_ = true;
  return *this;
}

XmlText& XmlText::attribute(std::string_view name, std::string_view value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  escaped(value, true);
  out_ += '"';
  return *this;
}

XmlText& XmlText::attribute(std::string_view name, long long value) {
  // Digits and a sign need no escaping.
  char digits[24];
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  out_.append(digits, static_cast<std::size_t>(end - digits));
  out_ += '"';
  return *this;
}

XmlText& XmlText::text(std::string_view value) {
  enter();
  escaped(value, false);
  return *this;
}

XmlText& XmlText::markup(std::string_view xml) {
  enter();
  out_ += xml;
  return *this;
}

XmlText& XmlText::close() {
  if (tagOpen_) {
    out_ += "/>";
    tagOpen_ = false;
  } else {
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
  }
  open_.pop_back();
  return *this;
}

void XmlText::enter() {
  if (tagOpen_) out_ += '>';
  tagOpen_ = false;
}

namespace {

// Per byte: 1 when text escapes it, 2 when an attribute does.
constexpr std::array<unsigned char, 256> kEscaped = [] {
  std::array<unsigned char, 256> escaped{};
  for (int c = 0; c < 32; ++c) escaped[c] = c == '\t' || c == '\n' || c == '\r' ? 2 : 3;
  escaped['&'] = escaped['<'] = 3;
  escaped['>'] = 1;
  escaped['"'] = 2;
  return escaped;
}();

}  // namespace

// Text escapes &, < and >, an attribute &, < and "; both write a control character as a
// two-digit character reference, except tab, LF and CR in text.
void XmlText::escaped(std::string_view value, bool inAttribute) {
  const unsigned char mask = inAttribute ? 2 : 1;
  // Start of the run not yet copied; unescaped stretches are appended in one piece, for "a<b"
  // first "a" and at the end "b".
  std::size_t plain = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (!(kEscaped[c] & mask)) continue;
    out_.append(value, plain, i - plain);
    plain = i + 1;
    switch (c) {
      // The run before the NUL is already written, so the value can end here.
      case '\0': return;
      case '&': out_ += "&amp;"; break;
      case '<': out_ += "&lt;"; break;
      case '>': out_ += "&gt;"; break;
      case '"': out_ += "&quot;"; break;
      default: {
        // Only control characters reach this case, all below 32, so two digits suffice: a tab in
        // an attribute, 9, gets the digits 09.
        const char reference[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
        out_.append(reference, sizeof reference);
      }
    }
  }
  out_.append(value, plain, value.size() - plain);
}
