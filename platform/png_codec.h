#pragma once

/* The C side of PNG reading and writing. libpng reports errors by longjmp,
 * and a longjmp across a C++ frame with destructors is undefined behaviour,
 * so every frame libpng can jump across lives in png_codec.c and holds only
 * plain C data. png_file.cpp turns the results into Image values. */

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { kPngProblemSize = 200 };

/* Pictures larger than this are refused before anything is allocated for them. */
enum { kPngMaxSide = 16384 };
#define PNG_MAX_PIXELS ((size_t)1 << 26)

typedef struct PngPicture {
  unsigned width;
  unsigned height;
  unsigned char* rgba;         /* malloc'd, width * height * 4 bytes, row by row */
  int hasOwnAlpha;             /* alpha channel or tRNS chunk in the file */
  char problem[kPngProblemSize]; /* set when reading failed */
} PngPicture;

/* Decodes the file, read from its start, to 8-bit RGBA, gamma left alone.
 * Returns 1 and fills width, height, rgba and hasOwnAlpha; or returns 0
 * with rgba NULL and a short problem text such as "cannot be read". The
 * file stays open: it belongs to the caller. Free the picture with
 * PngFreePicture. */
int PngReadPicture(FILE* file, PngPicture* picture);
void PngFreePicture(PngPicture* picture);

/* Writes 8-bit RGBA rows (width * 4 bytes each) as an RGBA PNG. Returns 0
 * and removes whatever it had written when anything fails. */
int PngWritePicture(const char* path, unsigned width, unsigned height, const unsigned char* rgba);
/* The same rows written as an RGB PNG without alpha: the alpha bytes are dropped. */
int PngWritePictureRgb(const char* path, unsigned width, unsigned height,
                       const unsigned char* rgba);

#ifdef __cplusplus
}
#endif
