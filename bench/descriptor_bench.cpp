#include <benchmark/benchmark.h>

#include <utility>

#include "descriptor/complete_generation.h"
#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "master/master_request.h"
#include "master/transfer.h"
#include "model/model.h"
#include "projectfile/project_writer.h"
#include "support/full_model.h"
#include "support/large_installation.h"

// The hardware module lists of a model whose every table is filled, and the document around them.
static void BM_HardwareModuleLists(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::test::FillEveryHardwareTable(*m);
  zav::DescriptorBuffers b;
  zav::NullDescriptorTrace trace;
  for (auto _ : state) {
    zav::GenerateInModuleList(*m, b, trace);
    zav::GenerateOutModuleList(*m, b, trace);
    zav::GenerateDimModuleList(*m, b, trace);
    zav::GenerateBlindModuleList(*m, b, trace);
    benchmark::DoNotOptimize(zav::WrapControlDescriptor(b));
  }
  state.counters["bytes"] = static_cast<double>(zav::WrapControlDescriptor(b).size());
}
BENCHMARK(BM_HardwareModuleLists)->Unit(benchmark::kMillisecond);

namespace {

const zav::Model& largeInstallation() {
  static const auto m = zav::test::MakeLargeInstallation();
  return *m;
}

// The request bodies of the transfer for the large installation, after the generation: the project text as
// the transfer builds it, and the two uploads as they go out (each upload's own lines and header around the
// text it sends from where it is kept).
void BM_TransferBodiesLarge(benchmark::State& state) {
  const zav::Model& m = largeInstallation();
  zav::DescriptorBuffers b;
  zav::NullDescriptorTrace trace;
  zav::RecordingProgress progress;
  bool focused = false;
  zav::GenerateControlDescriptor(m, b, trace, progress, focused);
  zav::MasterLink link;
  zav::MasterLoginState login;
  zav::TextBuffer setupText;
  std::size_t projectBody = 0, documentBody = 0;
  for (auto _ : state) {
    zav::BuildSetupText(m, setupText);
    std::size_t sizes[2] = {};
    int n = 0;
    for (const auto& [path, body] :
         {std::pair{"/maintenance/setuprestore.html",
                    zav::MultipartUpload("setuprestore", "Haus.zavnet", "CONTENT-TYPE: text/plain", setupText)},
          std::pair{"/maintenance/setup/descriptors.html",
                    zav::MultipartUpload("descriptors", "Haus.XML", "CONTENT-TYPE: text/xml", b.xmlText)}}) {
      std::size_t length = 0;
      for (std::string_view piece : body.pieces()) length += piece.size();
      const std::string header = zav::BuildMasterHttpHeader(link, login, path, length, "post", "yes", "");
      sizes[n++] = length;
      benchmark::DoNotOptimize(header.data());
    }
    projectBody = sizes[0];
    documentBody = sizes[1];
  }
  state.counters["project_body_MB"] = static_cast<double>(projectBody) / 1e6;
  state.counters["document_body_MB"] = static_cast<double>(documentBody) / 1e6;
}
BENCHMARK(BM_TransferBodiesLarge)->Unit(benchmark::kMillisecond);

}  // namespace
