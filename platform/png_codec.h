#pragma once

/* The C side of PNG reading and writing. libpng reports errors by longjmp,
 * and a longjmp across a C++ frame with destructors is undefined behaviour,
 * so every frame libpng can jump across lives in png_codec.c and holds only
 * plain C data. png_file.cpp turns the results into Image values.
 *
 * Reading takes two steps so that the picture's own pixels can be allocated
 * by the caller in between, outside every frame libpng may jump across:
 * PngReadHeader tells the size, PngReadPixels decodes into the caller's
 * pixels. */

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { kPngProblemSize = 200 };

/* Whatever a file declares, libpng itself never holds more than this at once
 * (its own state, the inflate window, a few rows of the widest picture the
 * program accepts). Its allocations past it fail, and so does the file. */
enum { kPngLibpngMemoryMax = 4 * 1024 * 1024 };

/* Image data read after the last row: the end of the compressed stream needs
 * a few bytes; anything much longer is damage, and would cost inflating it. */
enum { kPngTrailingDataMax = 16 * 1024 };

typedef struct PngReader PngReader;

/* A reader of the file, read from its start; the file stays the caller's.
 * NULL only when there is no memory for it. */
PngReader* PngReaderOpen(FILE* file);
void PngReaderClose(PngReader* reader);

/* Reads the file up to its image data. Returns 1 and the picture's size, or
 * 0 with a problem. Chunks other than the palette and tRNS are skipped
 * without being held in memory. */
int PngReadHeader(PngReader* reader, uint32_t* width, uint32_t* height);

/* After PngReadHeader: decodes every pixel into `pixels` (width * height of
 * them, row by row, packed 0xAABBGGRR), gamma left alone, 16-bit samples
 * rounded to 8 bits. A picture without alpha of its own (no alpha channel,
 * no tRNS chunk) is masked: exactly black, as decoded at the file's own bit
 * depth, becomes fully transparent and every other pixel fully opaque. Then
 * checks the end of the file. Returns 1, or 0 with a problem; on failure the
 * pixels hold nothing useful. */
int PngReadPixels(PngReader* reader, uint32_t* pixels);

/* Why the last step failed, e.g. "not a valid PNG picture (...)" or
 * "cannot be read"; empty while nothing failed. */
const char* PngReaderProblem(const PngReader* reader);

/* What reading has cost so far, for tests that bound it. */
typedef struct PngReaderCost {
  size_t libpngPeakBytes; /* most bytes libpng held at once */
  size_t fileBytesRead;
} PngReaderCost;
PngReaderCost PngReaderCostSoFar(const PngReader* reader);

/* Writes 8-bit RGBA rows (width * 4 bytes each) as an RGBA PNG. Returns 0
 * and removes whatever it had written when anything fails. */
int PngWritePicture(const char* path, unsigned width, unsigned height, const unsigned char* rgba);
/* The same rows written as an RGB PNG without alpha: the alpha bytes are dropped. */
int PngWritePictureRgb(const char* path, unsigned width, unsigned height,
                       const unsigned char* rgba);

#ifdef __cplusplus
}
#endif
