// The text reader and the chit values as start-up reads them, on any bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "checks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = WriteScratchFile(data, size);
  const std::string problem = CheckTextRead(ScratchFile(), bytes);
  if (!problem.empty()) ReportFinding(problem);
  return 0;
}
