// The picture loader as start-up runs it, on any bytes.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checks.h"
#include "fuzz_input.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         bytes[3];
}

// A mutated chunk mostly fails its CRC, and libpng would look no further;
// give every whole chunk its right CRC again, so that mutations reach the
// code that reads what is in the chunks.
void FixChunkCrcs(std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 8; at + 12 <= size;) {
    const std::uint32_t length = BigEndian32(data + at);
    if (length > size - at - 12) return;
    const uLong crc = crc32(0L, data + at + 4, static_cast<uInt>(length + 4));
    std::uint8_t* field = data + at + 8 + length;
    for (int k = 0; k < 4; ++k) field[k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    at += 12 + static_cast<std::size_t>(length);
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  // Now and then a wrong CRC stays, so that its refusal is tried too.
  if (seed % 16 != 0) FixChunkCrcs(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = WriteScratchFile(data, size);
  const std::string problem = CheckPictureLoad(ScratchFile(), bytes);
  if (!problem.empty()) ReportFinding(problem);
  return 0;
}
