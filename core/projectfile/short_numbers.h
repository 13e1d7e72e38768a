#pragma once
// Runs of short plain numbers read several at a time: the values of a link matrix line's target group
// ("12-0-7-350-") come this way, one to four digits each before the same terminator.
#include <cstddef>
#include <cstdint>

namespace zav {

// Reads numbers of one to four plain digits, each ended by a terminator `a` or `b` (the same character for
// one kind), from `p` on while they come in that form and their terminator lies before `end`, at most `max`
// of them; returns how many were read, puts their values in out[0], out[1] ... and their terminators in
// terminators[0], terminators[1] ..., and moves `p` past the terminator of the last one. Stops (possibly at
// once, returning 0) before anything else: a number of another form, one whose terminator is not within its
// first five bytes, fewer than 64 bytes left before `end`, or a machine without the byte shuffles this needs;
// the caller reads that number the exact way and may call again after it. `out` and `terminators` need room
// for max + 3 entries (they are written four at a time).
std::size_t ReadShortNumbers(const char*& p, const char* end, char a, char b, std::size_t max, std::int16_t* out,
                             char* terminators);

// The ways of reading such a run: none (every number the exact way), eight bytes at a time by byte shuffles, or
// 64 bytes at a time by the processor's wide compares and byte compressions. ReadShortNumbers takes the best
// this machine has; the tests hold each way the machine has against the plain reading.
enum class ShortNumbersWay { None, Shuffles, Wide };
bool HasShortNumbersWay(ShortNumbersWay way);
// ReadShortNumbers the given way (one this machine has).
std::size_t ReadShortNumbersWay(ShortNumbersWay way, const char*& p, const char* end, char a, char b, std::size_t max,
                                std::int16_t* out, char* terminators);
// The way ReadShortNumbers takes, and so the link matrix decoders: the best this machine has unless set otherwise.
// The fuzz targets set each way in turn to hold the decoders read each way against each other; false (nothing
// changed) for a way this machine does not have. Not to be changed while another thread reads.
ShortNumbersWay BestShortNumbersWay();
bool SetShortNumbersWay(ShortNumbersWay way);

}  // namespace zav
