/* Preloaded into the program by window_cost.sh: notes when the first drawn
 * frame reaches the window, without changing the program. A drawn frame is
 * either a renderer present that follows a texture upload, or a window
 * surface update of some rows; the whole-surface update the program makes
 * when it opens its window (to show black) is not one.
 *
 * WINDOW_COST_FIRST_FRAME names the file that gets one line: the wall
 * clock at the first drawn frame and the CPU time the process had spent by
 * then, both in microseconds (the second tells more than the first on a
 * machine that is busy with other work). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int uploaded;
static int noted;

static void NoteFirstFrame(void) {
  if (noted) return;
  noted = 1;
  const char* path = getenv("WINDOW_COST_FIRST_FRAME");
  if (path == NULL) return;
  struct timespec now;
  struct timespec cpu;
  clock_gettime(CLOCK_REALTIME, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  FILE* out = fopen(path, "w");
  if (out == NULL) return;
  fprintf(out, "%lld %lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000,
          (long long)cpu.tv_sec * 1000000 + cpu.tv_nsec / 1000);
  fclose(out);
}

#define NEXT(name) ((name##_fn)dlsym(RTLD_NEXT, #name))

typedef int (*SDL_UpdateTexture_fn)(void*, const void*, const void*, int);
int SDL_UpdateTexture(void* texture, const void* rect, const void* pixels, int pitch) {
  uploaded = 1;
  return NEXT(SDL_UpdateTexture)(texture, rect, pixels, pitch);
}

typedef void (*SDL_RenderPresent_fn)(void*);
void SDL_RenderPresent(void* renderer) {
  NEXT(SDL_RenderPresent)(renderer);
  if (uploaded) NoteFirstFrame();
}

typedef int (*SDL_UpdateWindowSurfaceRects_fn)(void*, const void*, int);
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  const int result = NEXT(SDL_UpdateWindowSurfaceRects)(window, rects, count);
  NoteFirstFrame();
  return result;
}
