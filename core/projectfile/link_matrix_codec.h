#pragma once
// The one-line form in which the project file keeps a link table (a "link matrix line").
//
// The line lists only the events (sources) and target groups that carry something, sources ascending and,
// within a source, target groups ascending:
//
//   line         = { source-group }                       (the empty text for a table with nothing to write)
//   source-group = source ">" target-group { target-group } CR
//   target-group = group "#" { value "-" }
//
// Numbers are plain decimal. A target group holds, plane by plane, the values of its `width` cells:
//   switch shape (3 planes, groups of `width` outputs: 8 for a bus module, 2 for a decentral actuator):
//     written when plane 0 of any of its outputs is non-zero; then all 3*width values;
//   dimmer shape (4 planes, groups of 4 channels): written when any of its 16 values is non-zero;
//   plain shape (one value per target): written when the cell is non-zero.
// Example: a plain table with cells (4, 3) = 1 and (4, 10) = 2 gives "4>3#1-10#2-" CR.
//
// The format carries no sign, and a "-" ends each value: the encoders write a negative cell (which no editor
// stores) as 0 and do not count it as non-zero, so every line they write reads back.
#include <string>
#include <string_view>

#include "model/action_tables.h"
#include "platform/text_buffer.h"

namespace zav {

// The line of sources 0..highestSource and target groups 0..highestTargetGroup (both limited to the table).
std::string EncodeLinkMatrix3(int highestSource, int highestTargetGroup, const LinkTable& table, int width);
std::string EncodeLinkMatrix4(int highestSource, int highestModule, const LinkTable& table);
std::string EncodeLinkMatrix2(int highestSource, int highestTarget, const LinkTable& table);
// The same lines appended to `out` (the project writer builds the whole file text in one string).
void AppendLinkMatrix3(TextBuffer& out, int highestSource, int highestTargetGroup, const LinkTable& table,
                       int width);
void AppendLinkMatrix4(TextBuffer& out, int highestSource, int highestModule, const LinkTable& table);
void AppendLinkMatrix2(TextBuffer& out, int highestSource, int highestTarget, const LinkTable& table);

// Stores every value the line names into the table; cells the line does not name keep their value. Text
// without a further ">" ends the line quietly (so "Reserviert" changes nothing). A source group that breaks
// the grammar (a missing "#", "-" or closing CR, an empty or non-numeric number), names an event or target
// outside the table, or holds a value outside 0..32767 gives false; the values stored before it stay.
[[nodiscard]] bool DecodeLinkMatrix3(std::string_view line, LinkTable& table, int width);
[[nodiscard]] bool DecodeLinkMatrix4(std::string_view line, LinkTable& table);
[[nodiscard]] bool DecodeLinkMatrix2(std::string_view line, LinkTable& table);

// The same for the line at the start of `text`, the text from the line on to the end of the file, where the
// line has the usual form throughout: its sources in plain digits, each with its target groups as the encoders
// write them, and the line's CR LF right after a source's CR (or at once: an empty line). Then the line is
// decoded, and true gives its length without the CR LF, so that the line's end is found in the same pass.
// False for any other form, with nothing decided: the caller takes the line as usual and decodes it with the
// function above, which stores again, the same way, whatever sources were stored here.
[[nodiscard]] bool DecodeLinkMatrix3Line(std::string_view text, LinkTable& table, int width, std::size_t& length);
[[nodiscard]] bool DecodeLinkMatrix4Line(std::string_view text, LinkTable& table, std::size_t& length);
[[nodiscard]] bool DecodeLinkMatrix2Line(std::string_view text, LinkTable& table, std::size_t& length);

// The decoding of the line of a table of `planes` planes (1: DecodeLinkMatrix2, 4: DecodeLinkMatrix4, otherwise
// DecodeLinkMatrix3 with `width`) with every value read on its own the exact way, without the runs of short
// numbers that the decoders above read several at a time: the same result by the plain way, which the tests
// hold the decoders against.
[[nodiscard]] bool DecodeLinkMatrixValueByValue(std::string_view line, LinkTable& table, int width, int planes);

}  // namespace zav
