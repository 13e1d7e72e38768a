// Memory of the program with a maximal project loaded.
//   model-memory write <file>   saves the maximal project (every table filled, every link cell set, texts at
//                               their longest) as <file>
//   model-memory open <file>    opens it as the program does and reports, on standard output:
//     peak_rss_kb     the process's peak resident memory (VmHWM) with the project loaded
//     model_bytes     the model's memory: the Model object and the heap blocks it holds after the opening
//     payload_bytes   the sum of its table sizes: every value filled, texts by their characters, numbers by
//                     their width
//     ratio           model_bytes / payload_bytes
// Run the two steps as two processes, so that building the project does not count in the peak.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/load_project.h"
#include "projectfile/save_project.h"
#include "support/quiet_services.h"
#include "support/random_model.h"

namespace {

std::size_t liveHeap = 0;  // bytes of the heap blocks handed out by operator new and not yet freed

long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
  return -1;
}

constexpr std::uint32_t kSeed = 20240611;

}  // namespace

// The replaced operator new takes its blocks from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  liveHeap += malloc_usable_size(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  liveHeap -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "open") != 0)) {
    std::fprintf(stderr, "usage: model-memory write|open <file>\n");
    return 2;
  }
  const std::string file = argv[2];
  zav::test::QuietServices s;
  if (std::strcmp(argv[1], "write") == 0) {
    auto m = zav::test::MakeMaximalModel(kSeed);
    m->project.path = file;
    m->project.extension = "";
    return zav::SaveProject(*m, s.services) ? 0 : 1;
  }

  const std::size_t heapBefore = liveHeap;
  auto m = zav::makeModel();
  zav::NewProject(*m);
  m->project.path = file;
  if (!zav::LoadProject(*m, s.services)) {
    std::fprintf(stderr, "the file did not open\n");
    return 1;
  }
  // What the opening left besides the model: the services' log and settings are a few bytes.
  const std::size_t modelBytes = liveHeap - heapBefore;
  const long peakKb = statusKb("VmHWM:");
  std::size_t payload = 0;
  zav::test::MakeMaximalModel(kSeed, &payload);
  std::printf("peak_rss_kb    %ld\nmodel_bytes    %zu\npayload_bytes  %zu\nratio          %.2f\n", peakKb,
              modelBytes, payload, static_cast<double>(modelBytes) / static_cast<double>(payload));
  return 0;
}
