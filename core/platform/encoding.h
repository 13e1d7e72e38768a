#pragma once
// Model texts are Windows-1252 bytes, one byte per character, exactly as the project file holds them.
// These helpers are the only place where that code page is converted.
#include <string>
#include <string_view>

namespace zav {

// A UTF-8 literal of the source code as Windows-1252 bytes ("Datei unvollständig" -> 'Datei unvollst\xE4ndig').
// Characters the code page cannot hold become '?'.
std::string ansi(std::string_view utf8);

// Windows-1252 bytes as UTF-8 (for widgets, XML documents that ask for UTF-8, file names).
std::string ansiToUtf8(std::string_view ansiText);

// UTF-8 text as Windows-1252 bytes; a character the code page cannot hold, or a malformed sequence, becomes '?'.
std::string utf8ToAnsi(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte (the five unassigned bytes map to themselves).
char32_t ansiToCodePoint(unsigned char c);

// The Windows-1252 byte of a code point, or '?' when the code page cannot hold it.
unsigned char codePointToAnsi(char32_t cp);

}  // namespace zav
