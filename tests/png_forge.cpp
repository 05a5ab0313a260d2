#include "png_forge.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace png_forge {

const std::string kSignature = "\x89PNG\r\n\x1a\n";

namespace {

constexpr std::size_t kIdatChunkSize = 32 * 1024;

// A zlib stream fed piece by piece; Z_RLE finds the long runs of these
// pictures at once, so even a gigabyte of zeros costs little to make.
class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
      throw std::runtime_error("deflateInit2 failed");
    }
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Compresses the bytes and gives what came out of the stream meanwhile.
  std::string Add(const std::string& bytes, int flush) {
    std::string out;
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_.avail_in = static_cast<uInt>(bytes.size());
    unsigned char buffer[16384];
    int result;
    do {
      stream_.next_out = buffer;
      stream_.avail_out = sizeof buffer;
      result = deflate(&stream_, flush);
      out.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream_.avail_out);
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return out;
  }

 private:
  z_stream stream_{};
};

}  // namespace

std::string Zlib(const std::string& bytes) {
  Deflater deflater;
  return deflater.Add(bytes, Z_FINISH);
}

std::string ImageData(const std::string& compressed) {
  std::string chunks;
  for (std::size_t at = 0; at < compressed.size(); at += kIdatChunkSize) {
    chunks += Chunk("IDAT", compressed.substr(at, kIdatChunkSize));
  }
  return chunks;
}

std::string BigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  const uLong crc =
      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return BigEndian32(static_cast<std::uint32_t>(data.size())) + body +
         BigEndian32(static_cast<std::uint32_t>(crc));
}

std::string ChunkClaiming(const std::string& type, std::uint32_t length) {
  return BigEndian32(length) + type;
}

std::string HeaderChunk(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                        int interlace) {
  return Chunk("IHDR", BigEndian32(width) + BigEndian32(height) + static_cast<char>(bitDepth) +
                           static_cast<char>(colourType) + std::string(2, '\0') +
                           static_cast<char>(interlace));
}

std::string Png(std::uint32_t width, int bitDepth, int colourType,
                const std::vector<std::string>& rows, const std::string& beforeData) {
  std::string filtered;
  for (const std::string& row : rows) filtered += '\0' + row;
  return kSignature +
         HeaderChunk(width, static_cast<std::uint32_t>(rows.size()), bitDepth, colourType) +
         beforeData + ImageData(Zlib(filtered)) + Chunk("IEND", "");
}

std::string FlatGreyPng(std::uint32_t width, std::uint32_t height, std::uint8_t grey) {
  const std::string row = '\0' + std::string(width, static_cast<char>(grey));
  Deflater deflater;
  std::string compressed;
  for (std::uint32_t y = 0; y < height; ++y) compressed += deflater.Add(row, Z_NO_FLUSH);
  compressed += deflater.Add("", Z_FINISH);
  return kSignature + HeaderChunk(width, height, 8, 0) + ImageData(compressed) + Chunk("IEND", "");
}

std::string TrailingDataPng(int extraMegabytes) {
  // After a full flush the compressor refers to nothing before it, so one
  // flushed megabyte of zeros can be repeated as often as wanted. The
  // stream's checksum is then wrong, but a reader that stops in time never
  // gets to it.
  Deflater deflater;
  const std::string row = deflater.Add(std::string("\0\x80", 2), Z_FULL_FLUSH);
  const std::string megabyte = deflater.Add(std::string(1 << 20, '\0'), Z_FULL_FLUSH);
  const std::string end = deflater.Add("", Z_FINISH);
  std::string compressed = row;
  for (int i = 0; i < extraMegabytes; ++i) compressed += megabyte;
  compressed += end;
  return kSignature + HeaderChunk(1, 1, 8, 0) + ImageData(compressed) + Chunk("IEND", "");
}

}  // namespace png_forge
