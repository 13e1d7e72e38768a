// Memory of the program with a maximal project loaded.
//   model-memory write <file>   saves the maximal project (every table filled, every link cell set, texts at
//                               their longest) as <file>
//   model-memory write-large <file>
//                               saves the large installation (the biggest project an installer makes) as <file>
//   model-memory open <file>    opens it as the program does and reports, on standard output:
//     peak_rss_kb     the process's peak resident memory (VmHWM) with the project loaded
//     model_bytes     the model's memory: the Model object and the heap blocks it holds after the opening
//     payload_bytes   the sum of its table sizes: every value filled, texts by their characters, numbers by
//                     their width
//     ratio           model_bytes / payload_bytes
//   model-memory generate <file> [percent] [warm]
//                               opens the file, keeps the links of the first <percent> of every source's events
//                               (all of them without), runs the complete generation of the configuration
//                               document as the transfer does and reports what follows. With "warm" a first
//                               generation runs before, and its memory is given back to the system before the
//                               measured one: the program's code (a few hundred KB, which the measured
//                               generation then finds in memory) is not counted as memory of the document.
//     document_bytes  the size of the document
//     before_kb       the resident memory with the project loaded, before the generation
//     peak_kb         the peak resident memory during the generation
//     extra_ratio     (peak_kb - before_kb) / the document's size: what the generation holds beside the model
//     code_kb         of that, the pages of the program's files (its code) brought in during the generation
//     seconds         the wall time of the generation
//   model-memory transfer <file> [percent] [warm]
//                               the same, with the project text built before (as the save before a transfer
//                               leaves it), and after the generation the rest of the transfer as it uses memory:
//                               the project text built again, both uploads read piece by piece as they are sent,
//                               and the end of the transfer; reports further
//     sent_bytes      the bytes of both uploads
//     after_kb        the resident memory once the transfer has ended
//     after_ratio     after_kb / before_kb
// Run the steps as separate processes, so that building the project does not count in the peak.
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "descriptor/complete_generation.h"
#include "descriptor/document.h"
#include "master/transfer.h"
#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "support/large_installation.h"
#include "support/quiet_services.h"
#include "support/random_model.h"

namespace {

// The bytes of the heap blocks handed out and not yet freed, whatever handed them out (operator new, calloc).
std::size_t liveHeap() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
  return -1;
}

constexpr std::uint32_t kSeed = 20240611;

// Sets the peak resident memory (VmHWM) back to the current one.
void resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
}

// The project of the file, opened as the program does; nothing (after a notice) when it does not open.
std::unique_ptr<zav::Model> openProject(const std::string& file, zav::test::QuietServices& s) {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  m->project.path = file;
  if (zav::LoadProject(*m, s.services)) return m;
  std::fprintf(stderr, "the file did not open\n");
  return nullptr;
}

// Where the uploads are read to.
volatile unsigned char uploadSink;

// Both uploads of a transfer read as they are sent (a byte of every page); the bytes sent.
std::size_t readUploads(const zav::Model& m, const zav::DescriptorBuffers& buffers) {
  std::size_t sent = 0;
  for (const zav::MultipartUpload& upload :
       {zav::MultipartUpload("setuprestore", "Haus.zavnet", "CONTENT-TYPE: text/plain", m.project.setupFileText),
        zav::MultipartUpload("descriptors", "Haus.XML", "CONTENT-TYPE: text/xml", buffers.xmlText)})
    for (std::string_view piece : upload.pieces()) {
      for (std::size_t at = 0; at < piece.size(); at += 4096) uploadSink = static_cast<unsigned char>(piece[at]);
      sent += piece.size();
    }
  return sent;
}

int generate(const std::string& file, double percent, bool warm, bool transfer, zav::test::QuietServices& s) {
  const auto m = openProject(file, s);
  if (!m) return 1;
  for (zav::EventSource source : zav::kEventSources) {
    const int events = zav::EventCount(source);
    zav::ClearActionEvents(*m, source, static_cast<int>(events * percent / 100.0), events - 1);
  }
  zav::NullDescriptorTrace trace;
  zav::RecordingProgress progress;
  bool focused = false;
  if (warm) {
    zav::DescriptorBuffers first;
    zav::GenerateControlDescriptor(*m, first, trace, progress, focused);
  }
  if (transfer) zav::BuildSetupText(*m, m->project.setupFileText);
  malloc_trim(0);
  resetPeak();
  const long beforeKb = statusKb("VmRSS:");
  const long fileBeforeKb = statusKb("RssFile:");
  zav::DescriptorBuffers buffers;
  const auto start = std::chrono::steady_clock::now();
  zav::GenerateControlDescriptor(*m, buffers, trace, progress, focused);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const long peakKb = statusKb("VmHWM:");
  const long codeKb = statusKb("RssFile:") - fileBeforeKb;
  const double document = static_cast<double>(buffers.xmlText.size());
  std::printf("document_bytes %zu\nbefore_kb      %ld\npeak_kb        %ld\n"
              "extra_ratio    %.2f\ncode_kb        %ld\nseconds        %.2f\n",
              buffers.xmlText.size(), beforeKb, peakKb,
              static_cast<double>(peakKb - beforeKb) * 1024.0 / document, codeKb, took.count());
  if (transfer) {
    zav::BuildSetupText(*m, m->project.setupFileText);
    const std::size_t sent = readUploads(*m, buffers);
    zav::GiveBackAfterTransfer(*m, buffers);
    const long afterKb = statusKb("VmRSS:");
    std::printf("sent_bytes     %zu\nafter_kb       %ld\nafter_ratio    %.2f\n", sent, afterKb,
                static_cast<double>(afterKb) / static_cast<double>(beforeKb));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool warm = argc >= 4 && std::strcmp(argv[argc - 1], "warm") == 0;
  const bool transfer = argc >= 3 && std::strcmp(argv[1], "transfer") == 0;
  const bool generating = argc >= 3 && argc <= (warm ? 5 : 4) && (std::strcmp(argv[1], "generate") == 0 || transfer);
  const bool writing = argc == 3 && (std::strcmp(argv[1], "write") == 0 || std::strcmp(argv[1], "write-large") == 0);
  if (!generating && !writing && (argc != 3 || std::strcmp(argv[1], "open") != 0)) {
    std::fprintf(stderr,
                 "usage: model-memory write|write-large|open <file> | generate|transfer <file> [percent] [warm]\n");
    return 2;
  }
  const std::string file = argv[2];
  zav::test::QuietServices s;
  if (generating) {
    const bool percentGiven = argc - (warm ? 1 : 0) == 4;
    return generate(file, percentGiven ? std::atof(argv[3]) : 100.0, warm, transfer, s);
  }
  if (writing) {
    auto m = std::strcmp(argv[1], "write") == 0 ? zav::test::MakeMaximalModel(kSeed) : zav::test::MakeLargeInstallation();
    m->project.path = file;
    m->project.extension = "";
    return zav::SaveProject(*m, s.services) ? 0 : 1;
  }

  const std::size_t heapBefore = liveHeap();
  const auto m = openProject(file, s);
  if (!m) return 1;
  // What the opening left besides the model: the services' log and settings are a few bytes.
  const std::size_t modelBytes = liveHeap() - heapBefore;
  const long peakKb = statusKb("VmHWM:");
  std::size_t payload = 0;
  zav::test::MakeMaximalModel(kSeed, &payload);
  std::printf("peak_rss_kb    %ld\nmodel_bytes    %zu\npayload_bytes  %zu\nratio          %.2f\n", peakKb,
              modelBytes, payload, static_cast<double>(modelBytes) / static_cast<double>(payload));
  return 0;
}
