#pragma once
// The attribute word of a file, as the file window and the greeting window use it to see a read-only project.
#include <cstdint>
#include <string>

namespace zav {

inline constexpr std::uint32_t kFileAttributeReadOnly = 0x1;
inline constexpr std::uint32_t kFileAttributeDirectory = 0x10;
inline constexpr std::uint32_t kFileAttributeArchive = 0x20;
inline constexpr std::uint32_t kFileAttributesFailed = 0xFFFFFFFFu;

// The attribute word of `path` (a Windows-1252 model path): bit 0 when nobody may write the file (no write
// permission bit at all), 0x10 for a folder, 0x20 otherwise; every bit set when the path cannot be queried,
// so a file that is missing counts as read-only.
std::uint32_t QueryFileAttributes(const std::string& path);

}  // namespace zav
