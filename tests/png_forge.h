#pragma once

// PNG files built byte by byte, without libpng, so that tests (and the tool
// that measures hostile game folders) can make exactly the damage they need:
// a chunk that lies about its length, a picture of any size whose file stays
// tiny, image data that goes on after the last row.

#include <cstdint>
#include <string>
#include <vector>

namespace png_forge {

extern const std::string kSignature;

std::string BigEndian32(std::uint32_t value);
// A chunk with its length and CRC as they should be.
std::string Chunk(const std::string& type, const std::string& data);
// The start of a chunk that declares `length` bytes, none of which follow.
std::string ChunkClaiming(const std::string& type, std::uint32_t length);
std::string HeaderChunk(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                        int interlace = 0);

// The bytes as one zlib stream, ready to be split into IDAT chunks.
std::string Zlib(const std::string& bytes);
// The compressed image data as IDAT chunks of the usual size.
std::string ImageData(const std::string& compressed);

// A whole PNG whose rows (the sample bytes of each row, without the filter
// byte) are given; `beforeData` goes between the header and the image data.
std::string Png(std::uint32_t width, int bitDepth, int colourType,
                const std::vector<std::string>& rows, const std::string& beforeData = "");

// A picture of one grey level, 8-bit greyscale, of any size: its rows are
// deflated one at a time, so neither the file nor the making of it is big.
std::string FlatGreyPng(std::uint32_t width, std::uint32_t height, std::uint8_t grey);

// A 1x1 greyscale picture whose image data goes on after its one row with
// `extraMegabytes` MiB of zeros, deflated to about a thousandth of that.
std::string TrailingDataPng(int extraMegabytes);

}  // namespace png_forge
