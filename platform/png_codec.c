/* libpng reports every error by longjmp out of the failing call. The
 * functions below that call setjmp, and every frame libpng can jump across,
 * hold only plain C data; what must survive a jump lives in a struct that
 * outlives the call (the reader, or the writer's job), freed on every path. */

#include "platform/png_codec.h"

#include <png.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Belt and braces below the memory ceiling: ancillary chunks are skipped
 * unread, so nothing should come near these. */
enum { kChunkCacheMax = 128 };
enum { kChunkMallocMax = 1024 * 1024 };

/* The type code of IDAT, as png_get_io_chunk_type gives it. */
#define CHUNK_IDAT ((png_uint_32)0x49444154)

static const char kInvalid[] = "not a valid PNG picture";

struct PngReader {
  FILE* file;
  png_structp png;
  png_infop info;
  png_bytep row;     /* one decoded row, before it is placed and masked */
  int headerRead;
  int decoding;      /* rows are being read: from the last one on, the budget counts */
  int interlaced;
  png_uint_32 height;
  size_t trailingBytes;
  size_t libpngBytes;
  size_t libpngPeakBytes;
  size_t fileBytesRead;
  char problem[kPngProblemSize];
};

static void SetProblem(PngReader* reader, const char* text) {
  snprintf(reader->problem, kPngProblemSize, "%s", text);
}

/* libpng's memory, counted: every block carries its size in front of it. */
typedef union BlockHead {
  size_t size;
  max_align_t alignment;
} BlockHead;

static png_voidp CountedMalloc(png_structp png, png_alloc_size_t size) {
  PngReader* reader = (PngReader*)png_get_mem_ptr(png);
  BlockHead* block;
  if (size > kPngLibpngMemoryMax - reader->libpngBytes) return NULL;
  block = (BlockHead*)malloc(sizeof(BlockHead) + size);
  if (block == NULL) return NULL;
  block->size = size;
  reader->libpngBytes += size;
  if (reader->libpngBytes > reader->libpngPeakBytes) reader->libpngPeakBytes = reader->libpngBytes;
  return block + 1;
}

static void CountedFree(png_structp png, png_voidp pointer) {
  PngReader* reader = (PngReader*)png_get_mem_ptr(png);
  BlockHead* block;
  if (pointer == NULL) return;
  block = (BlockHead*)pointer - 1;
  reader->libpngBytes -= block->size;
  free(block);
}

static void OnReadError(png_structp png, png_const_charp message) {
  PngReader* reader = (PngReader*)png_get_error_ptr(png);
  /* A problem set just before raising the error is the more precise one. */
  if (reader->problem[0] == '\0') {
    snprintf(reader->problem, kPngProblemSize, "%s (%s)", kInvalid, message);
  }
  png_longjmp(png, 1);
}

/* Harmless oddities (a bad ancillary CRC, a stray byte after the image
 * data) are not worth a word on the console. */
static void OnWarning(png_structp png, png_const_charp message) {
  (void)png;
  (void)message;
}

/* libpng finishes the image data as soon as the last row is in, inside the
 * call that reads it, and goes on in png_read_end: past the last pass, or
 * the last row of a picture that has only one. */
static int PastLastRow(png_structp png, const PngReader* reader) {
  if (!reader->decoding) return 0;
  return reader->interlaced ? png_get_current_pass_number(png) >= 7
                            : png_get_current_row_number(png) >= reader->height;
}

static void ReadFromFile(png_structp png, png_bytep data, size_t length) {
  PngReader* reader = (PngReader*)png_get_io_ptr(png);
  size_t got;
  /* Finishing the image data inflates whatever is left of it; without a
   * budget a small file could keep that busy for as long as it likes. */
  if (png_get_io_chunk_type(png) == CHUNK_IDAT && PastLastRow(png, reader)) {
    reader->trailingBytes += length;
    if (reader->trailingBytes > kPngTrailingDataMax) {
      SetProblem(reader, "not a valid PNG picture (image data goes on after the last row)");
      png_error(png, "image data goes on after the last row");
    }
  }
  got = fread(data, 1, length, reader->file);
  reader->fileBytesRead += got;
  if (got != length) {
    if (ferror(reader->file)) {
      SetProblem(reader, "cannot be read");
    } else if (reader->fileBytesRead == 0) {
      SetProblem(reader, "not a valid PNG picture (empty file)");
    }
    png_error(png, "the file ends too early");
  }
}

PngReader* PngReaderOpen(FILE* file) {
  PngReader* reader = (PngReader*)calloc(1, sizeof *reader);
  if (reader == NULL) return NULL;
  reader->file = file;
  reader->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, reader, OnReadError, OnWarning,
                                         reader, CountedMalloc, CountedFree);
  if (reader->png != NULL) reader->info = png_create_info_struct(reader->png);
  if (reader->info == NULL) {
    PngReaderClose(reader);
    return NULL;
  }
  return reader;
}

void PngReaderClose(PngReader* reader) {
  if (reader == NULL) return;
  if (reader->png != NULL) png_destroy_read_struct(&reader->png, &reader->info, NULL);
  free(reader->row);
  free(reader);
}

int PngReadHeader(PngReader* reader, uint32_t* width, uint32_t* height) {
  png_structp png = reader->png;
  png_infop info = reader->info;

  if (setjmp(png_jmpbuf(png))) return 0;

  /* The caller judges the size, so that a refusal can say it; libpng only
   * checks that the header is a PNG header. */
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_chunk_cache_max(png, kChunkCacheMax);
  png_set_chunk_malloc_max(png, kChunkMallocMax);
  /* Every chunk but the header, palette, tRNS, image data and end is skipped
   * unread: a text chunk that declares 2 GiB costs nothing. */
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, NULL, -1);
  png_set_read_fn(png, reader, ReadFromFile);
  png_read_info(png, info);

  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);
  reader->headerRead = 1;
  return 1;
}

static unsigned To8Bits(unsigned sample16) { return (sample16 + 128) / 257; }

/* Places `count` decoded pixels of one row, `step` apart, masked. The key is
 * taken on the samples as decoded, before 16-bit ones are rounded: a
 * near-black (0,0,66/65535) must not round to black and vanish. */
static void StoreRow(const unsigned char* row, int sixteen, int masked, png_uint_32 count,
                     png_uint_32 step, uint32_t* out) {
  png_uint_32 i;
  for (i = 0; i < count; ++i, out += step) {
    unsigned r, g, b, a;
    int black;
    if (sixteen) {
      const unsigned char* s = row + (size_t)i * 8;
      r = ((unsigned)s[0] << 8) | s[1];
      g = ((unsigned)s[2] << 8) | s[3];
      b = ((unsigned)s[4] << 8) | s[5];
      a = ((unsigned)s[6] << 8) | s[7];
      black = (r | g | b) == 0;
      r = To8Bits(r);
      g = To8Bits(g);
      b = To8Bits(b);
      a = To8Bits(a);
    } else {
      const unsigned char* s = row + (size_t)i * 4;
      r = s[0];
      g = s[1];
      b = s[2];
      a = s[3];
      black = (r | g | b) == 0;
    }
    if (masked) a = black ? 0 : 255;
    *out = (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16) | ((uint32_t)a << 24);
  }
}

int PngReadPixels(PngReader* reader, uint32_t* pixels) {
  png_structp png = reader->png;
  png_infop info = reader->info;
  png_uint_32 width;
  png_uint_32 height;
  int masked;
  int sixteen;
  int interlaced;
  int pass;

  if (!reader->headerRead || reader->decoding) {
    SetProblem(reader, kInvalid);
    return 0;
  }
  if (setjmp(png_jmpbuf(png))) return 0;

  /* Masking depends on what the file itself carries, so ask before the
   * transforms below turn every picture into RGBA. */
  masked = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 &&
           png_get_valid(png, info, PNG_INFO_tRNS) == 0;

  /* 16-bit samples stay 16-bit here: the black key needs them whole. */
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);

  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  sixteen = png_get_bit_depth(png, info) == 16;
  if (png_get_rowbytes(png, info) != (size_t)width * (sixteen ? 8 : 4)) {
    png_error(png, "unexpected pixel layout");
  }
  reader->row = (png_bytep)malloc(png_get_rowbytes(png, info));
  if (reader->row == NULL) {
    SetProblem(reader, "not enough memory");
    png_error(png, "not enough memory");
  }

  /* Interlaced pictures come pass by pass, each a smaller picture whose
   * pixels are placed where Adam7 puts them; passes libpng leaves out (no
   * rows or no columns in so small a picture) are left out here too. */
  interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  reader->interlaced = interlaced;
  reader->height = height;
  reader->decoding = 1;
  for (pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    const png_uint_32 firstColumn = interlaced ? PNG_PASS_START_COL(pass) : 0;
    const png_uint_32 step = interlaced ? (png_uint_32)1 << PNG_PASS_COL_SHIFT(pass) : 1;
    png_uint_32 y;
    if (columns == 0 || rows == 0) continue;
    for (y = 0; y < rows; ++y) {
      const png_uint_32 row = interlaced ? PNG_ROW_FROM_PASS_ROW(y, pass) : y;
      png_read_row(png, reader->row, NULL);
      StoreRow(reader->row, sixteen, masked, columns, step,
               pixels + (size_t)row * width + firstColumn);
    }
  }

  /* A damaged last IDAT chunk (a bad CRC, a missing end) shows only here. */
  png_read_end(png, NULL);
  return 1;
}

const char* PngReaderProblem(const PngReader* reader) { return reader->problem; }

PngReaderCost PngReaderCostSoFar(const PngReader* reader) {
  PngReaderCost cost;
  cost.libpngPeakBytes = reader->libpngPeakBytes;
  cost.fileBytesRead = reader->fileBytesRead;
  return cost;
}

typedef struct WriteJob {
  FILE* file;
  png_structp png;
  png_infop info;
} WriteJob;

static void OnWriteError(png_structp png, png_const_charp message) {
  (void)message;
  png_longjmp(png, 1);
}

static int EncodeImage(WriteJob* job, png_uint_32 width, png_uint_32 height,
                       const unsigned char* rgba, int keepAlpha) {
  png_structp png = job->png;
  png_infop info = job->info;
  png_uint_32 y;

  if (setjmp(png_jmpbuf(png))) return 0;

  png_init_io(png, job->file);
  png_set_IHDR(png, info, width, height, 8, keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  /* The rows stay RGBA in memory; for an RGB file libpng drops the fourth byte. */
  if (!keepAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (y = 0; y < height; ++y) png_write_row(png, rgba + (size_t)y * width * 4);
  png_write_end(png, NULL);
  return 1;
}

static int WritePicture(const char* path, unsigned width, unsigned height,
                        const unsigned char* rgba, int keepAlpha) {
  WriteJob job;
  int ok = 0;

  if (width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX ||
      rgba == NULL) {
    return 0;
  }
  memset(&job, 0, sizeof job);
  job.file = fopen(path, "wb");
  if (job.file == NULL) return 0;

  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, OnWriteError, OnWarning);
  if (job.png != NULL) job.info = png_create_info_struct(job.png);
  if (job.info != NULL) ok = EncodeImage(&job, width, height, rgba, keepAlpha);
  png_destroy_write_struct(&job.png, &job.info);

  if (fclose(job.file) != 0) ok = 0;
  if (!ok) remove(path);
  return ok;
}

int PngWritePicture(const char* path, unsigned width, unsigned height, const unsigned char* rgba) {
  return WritePicture(path, width, height, rgba, 1);
}

int PngWritePictureRgb(const char* path, unsigned width, unsigned height,
                       const unsigned char* rgba) {
  return WritePicture(path, width, height, rgba, 0);
}
