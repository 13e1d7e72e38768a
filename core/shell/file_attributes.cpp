#include "shell/file_attributes.h"

#include <sys/stat.h>

#include "projectfile/file_support.h"

namespace zav {

std::uint32_t QueryFileAttributes(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(SystemFileName(path).c_str(), &st) != 0) return kFileAttributesFailed;
  std::uint32_t attributes = S_ISDIR(st.st_mode) ? kFileAttributeDirectory : kFileAttributeArchive;
  // The read-only mark belongs to the file, whoever asks: no write permission for anybody.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= kFileAttributeReadOnly;
  return attributes;
}

}  // namespace zav
