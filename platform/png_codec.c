/* libpng reports every error by longjmp out of the failing call. The
 * functions below that call setjmp, and every frame libpng can jump across,
 * hold only plain C data; what must survive a jump lives in a job struct
 * owned by the caller, which frees it on every path. */

#include "platform/png_codec.h"

#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

/* Ancillary chunks the loader never uses need not cost much memory. */
enum { kChunkCacheMax = 128 };
enum { kChunkMallocMax = 4 * 1024 * 1024 };

/* Signature, then the IHDR chunk: length, type, 13 data bytes, CRC. */
enum { kSignatureSize = 8, kHeaderSize = kSignatureSize + 4 + 4 + 13 + 4 };

static void SetProblem(char* problem, const char* text) {
  snprintf(problem, kPngProblemSize, "%s", text);
}

static int FitsLimits(png_uint_32 width, png_uint_32 height) {
  if (width > kPngMaxSide || height > kPngMaxSide) return 0;
  return height == 0 || width <= PNG_MAX_PIXELS / height;
}

static png_uint_32 ReadBigEndian32(const unsigned char* bytes) {
  return ((png_uint_32)bytes[0] << 24) | ((png_uint_32)bytes[1] << 16) |
         ((png_uint_32)bytes[2] << 8) | (png_uint_32)bytes[3];
}

/* Looks at the opening bytes before libpng does: an empty or unreadable file
 * gets a plain problem, and an intact header whose size is beyond the limits
 * is refused as too large rather than as broken. Leaves the file at its start. */
static int CheckOpening(FILE* file, char* problem) {
  unsigned char head[kHeaderSize];
  size_t got = fread(head, 1, sizeof head, file);
  if (ferror(file)) {
    SetProblem(problem, "cannot be read");
    return 0;
  }
  if (got == 0) {
    SetProblem(problem, "not a valid PNG picture (empty file)");
    return 0;
  }
  if (got == sizeof head && png_sig_cmp(head, 0, kSignatureSize) == 0 &&
      ReadBigEndian32(head + 8) == 13 && memcmp(head + 12, "IHDR", 4) == 0 &&
      crc32(0L, head + 12, 4 + 13) == ReadBigEndian32(head + 29) &&
      !FitsLimits(ReadBigEndian32(head + 16), ReadBigEndian32(head + 20))) {
    SetProblem(problem, "picture too large");
    return 0;
  }
  if (fseek(file, 0L, SEEK_SET) != 0) {
    SetProblem(problem, "cannot be read");
    return 0;
  }
  return 1;
}

typedef struct ReadJob {
  FILE* file;
  png_structp png;
  png_infop info;
  png_bytep* rows;
  PngPicture* picture;
} ReadJob;

static void OnReadError(png_structp png, png_const_charp message) {
  ReadJob* job = (ReadJob*)png_get_error_ptr(png);
  /* A problem set just before raising the error is the more precise one. */
  if (job->picture->problem[0] == '\0') {
    snprintf(job->picture->problem, kPngProblemSize, "not a valid PNG picture (%s)", message);
  }
  png_longjmp(png, 1);
}

/* Harmless oddities (an unknown sRGB profile, a bad ancillary CRC) are not
 * worth a word on the console. */
static void OnWarning(png_structp png, png_const_charp message) {
  (void)png;
  (void)message;
}

static void ReadFromFile(png_structp png, png_bytep data, size_t length) {
  ReadJob* job = (ReadJob*)png_get_io_ptr(png);
  if (fread(data, 1, length, job->file) != length) {
    if (ferror(job->file)) SetProblem(job->picture->problem, "cannot be read");
    png_error(png, "the file ends too early");
  }
}

static int DecodeImage(ReadJob* job) {
  png_structp png = job->png;
  png_infop info = job->info;
  PngPicture* picture = job->picture;
  png_uint_32 width;
  png_uint_32 height;
  png_uint_32 y;
  int colourType;

  if (setjmp(png_jmpbuf(png))) return 0;

  png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
  png_set_chunk_cache_max(png, kChunkCacheMax);
  png_set_chunk_malloc_max(png, kChunkMallocMax);
  png_set_read_fn(png, job, ReadFromFile);
  png_read_info(png, info);

  /* Masking depends on what the file itself carries, so ask before the
   * transforms below turn every picture into RGBA. */
  colourType = png_get_color_type(png, info);
  picture->hasOwnAlpha =
      (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  if (!FitsLimits(width, height)) {
    SetProblem(picture->problem, "picture too large");
    png_error(png, "picture too large");
  }
  if (png_get_rowbytes(png, info) != (size_t)width * 4) png_error(png, "unexpected pixel layout");

  picture->rgba = (unsigned char*)malloc((size_t)width * height * 4);
  job->rows = (png_bytep*)malloc((size_t)height * sizeof *job->rows);
  if (picture->rgba == NULL || job->rows == NULL) {
    SetProblem(picture->problem, "not enough memory");
    png_error(png, "not enough memory");
  }
  for (y = 0; y < height; ++y) job->rows[y] = picture->rgba + (size_t)y * width * 4;

  png_read_image(png, job->rows);
  /* A damaged last IDAT chunk (a bad CRC, data after the stream) shows only here. */
  png_read_end(png, NULL);

  picture->width = width;
  picture->height = height;
  return 1;
}

int PngReadPicture(FILE* file, PngPicture* picture) {
  ReadJob job;
  int ok = 0;

  memset(picture, 0, sizeof *picture);
  memset(&job, 0, sizeof job);
  job.picture = picture;
  job.file = file;

  if (CheckOpening(job.file, picture->problem)) {
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnReadError, OnWarning);
    if (job.png != NULL) job.info = png_create_info_struct(job.png);
    if (job.info != NULL) {
      ok = DecodeImage(&job);
    } else {
      SetProblem(picture->problem, "not enough memory");
    }
    png_destroy_read_struct(&job.png, &job.info, NULL);
  }
  free(job.rows);

  if (!ok) {
    char problem[kPngProblemSize];
    memcpy(problem, picture->problem, sizeof problem);
    PngFreePicture(picture);
    memcpy(picture->problem, problem, sizeof problem);
    if (picture->problem[0] == '\0') SetProblem(picture->problem, "not a valid PNG picture");
  }
  return ok;
}

void PngFreePicture(PngPicture* picture) {
  free(picture->rgba);
  memset(picture, 0, sizeof *picture);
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
