/* Asks a window to close the way a window manager's close box does: a
 * WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Used to test the
 * program's close request under a bare X server, where no window manager
 * is there to send it.
 *
 *   send_wm_delete "Chit Board"     the first window with that exact name
 *   send_wm_delete 0x1e00002        that window
 *
 * Exit code 0 when sent, 1 when no such window, 2 without a display. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int HasName(Display* display, Window window, Atom property, const char* name) {
  XTextProperty text;
  int same = 0;
  if (XGetTextProperty(display, window, &text, property) && text.value != NULL) {
    /* The name is plain ASCII, the same bytes in every encoding. */
    same = text.format == 8 && text.nitems == strlen(name) &&
           memcmp(text.value, name, text.nitems) == 0;
    XFree(text.value);
  }
  return same;
}

static Window FindByName(Display* display, Window window, const char* name, Atom netWmName) {
  Window root, parent, *children = NULL, found = None;
  unsigned int count = 0, i;
  if (HasName(display, window, XA_WM_NAME, name) || HasName(display, window, netWmName, name)) {
    return window;
  }
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
  for (i = 0; i < count && found == None; ++i) found = FindByName(display, children[i], name, netWmName);
  if (children != NULL) XFree(children);
  return found;
}

int main(int argc, char** argv) {
  Display* display;
  Window window;
  XEvent event;
  if (argc != 2) {
    fprintf(stderr, "usage: %s WINDOW-NAME | WINDOW-ID\n", argv[0]);
    return 1;
  }
  display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  if (strncmp(argv[1], "0x", 2) == 0) {
    window = (Window)strtoul(argv[1], NULL, 16);
  } else {
    window = FindByName(display, DefaultRootWindow(display), argv[1],
                        XInternAtom(display, "_NET_WM_NAME", False));
  }
  if (window == None) {
    fprintf(stderr, "%s: no window named \"%s\"\n", argv[0], argv[1]);
    XCloseDisplay(display);
    return 1;
  }
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}
