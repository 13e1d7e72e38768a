#pragma once
// Text encoding and indentation of every generated XML line (configuration document, descriptors).
//
// Documents are byte texts in the model's code page. A document is UTF-8 only because every text that is
// not plain ASCII passes EncodeXmlText, which writes the accented letters it knows as their two UTF-8 bytes;
// nothing converts a whole document.
#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

// A model text (Windows-1252) as it stands inside an XML element or attribute: the fourteen accented letters
// äöüÄÖÜéèàêÉÈÀÊ become their UTF-8 bytes, < > & " ' become entities, ° becomes "&#176;", control characters
// and every other byte from 128 on become ".". An "&" is always written as "&amp;" (no entity is kept).
std::string EncodeXmlText(std::string_view text);

// The leading blanks of a line at a nesting level: level + 1 pairs of blanks; none for a negative level.
std::string MakeXmlIndent(int level);

// Appends one line: the indentation of the level, the text, CR LF (to a std::string or a TextBuffer).
template <class Text>
void AppendXmlLine(Text& out, int level, std::string_view text) {
  if (level >= 0) out.append(2 * (static_cast<std::size_t>(level) + 1), ' ');
  out += text;
  out += "\r\n";
}

// Appends one line without indentation (banners, declaration, root element).
template <class Text>
void AppendRawLine(Text& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

}  // namespace zav
