// XML written straight into a string as its elements are opened and closed, byte for byte as
// pugixml prints a tree without formatting: an element without children ends in "/>", text and
// attribute values are escaped as pugixml escapes them, and a value ends at a NUL as a C string
// does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlText {
public:
  explicit XmlText(std::string& out) : out_(out) {}

  // An element's name must stay valid until it is closed.
  XmlText& open(std::string_view name);
  // Attributes follow the opening of their element, before anything inside it.
  XmlText& attribute(std::string_view name, std::string_view value);
  XmlText& attribute(std::string_view name, long long value);
  XmlText& text(std::string_view value);
  // Text that is XML already.
  XmlText& markup(std::string_view xml);
  XmlText& close();
  // An element holding nothing.
  XmlText& empty(std::string_view name) { return open(name).close(); }
  // An element holding only its w:val attribute.
  XmlText& value(std::string_view name, std::string_view value) { return open(name).attribute("w:val", value).close(); }

private:
  void enter();
  void escaped(std::string_view value, bool inAttribute);

  std::string& out_;
  std::vector<std::string_view> open_;
  bool tagOpen_ = false;  // the last opened element's tag waits for its ">" or "/>"
};
