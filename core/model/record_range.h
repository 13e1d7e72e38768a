#pragma once
// The range check of the default routines: a routine resets the records first..last of its table only when
// the whole range lies in the table. A range with a record number outside the table is skipped as a whole
// (nothing changes), as is a range with first > last.

namespace zav {

constexpr bool RecordRangeInTable(int first, int last, int count) {
  return first >= 0 && first <= last && last < count;
}

}  // namespace zav
