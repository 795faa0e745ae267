// SPDX-License-Identifier: MIT
/* Measures what a player would see of a program on the X display, for the
 * benchmarks. Two commands:
 *
 *   xprobe launch COMMAND [ARG...]
 *     Starts COMMAND and waits for its first top-level window to be mapped.
 *     Prints "PID MILLISECONDS RSS_KB": the time from exec to the window's
 *     mapping, and the program's resident memory at that moment. The program
 *     is left running.
 *
 *   xprobe click-until-ink WINDOW CLICK_X CLICK_Y X Y WIDTH HEIGHT TIMEOUT_S
 *     Clicks at (CLICK_X, CLICK_Y) of WINDOW, then watches the rectangle of
 *     WINDOW until dark (text) pixels show in it. Prints the milliseconds from
 *     the click to that moment.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long rss_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static int launch(Display *d, char **command)
{
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            const double elapsed = now_ms() - start;
            printf("%d %.1f %ld\n", (int)pid, elapsed, rss_kb(pid));
            return 0;
        }
    }
}

static int dark_pixels(Display *d, Window w, int x, int y, int width, int height)
{
    XImage *image = XGetImage(d, w, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int dark = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            unsigned long p = XGetPixel(image, i, j);
            int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (r * 299 + g * 587 + b * 114 < 100 * 1000)
                ++dark;
        }
    XDestroyImage(image);
    return dark;
}

static int click_until_ink(Display *d, char **a)
{
    Window w = (Window)strtoul(a[0], NULL, 0);
    int cx = atoi(a[1]), cy = atoi(a[2]), x = atoi(a[3]), y = atoi(a[4]);
    int width = atoi(a[5]), height = atoi(a[6]);
    double timeout = atof(a[7]) * 1000.0;
    int rx, ry;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), cx, cy, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XSync(d, False);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    const double start = now_ms();
    while (now_ms() - start < timeout) {
        if (dark_pixels(d, w, x, y, width, height) > 0) {
            printf("%.1f\n", now_ms() - start);
            return 0;
        }
        usleep(1000);
    }
    fprintf(stderr, "no ink within the time-out\n");
    return 1;
}

/* One _NET_WM_PING to WINDOW; the milliseconds to its answer, or -1. */
static double ping(Display *d, Window w, double timeout)
{
    static long serial = 1;
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom net_wm_ping = XInternAtom(d, "_NET_WM_PING", False);
    XEvent message;
    memset(&message, 0, sizeof message);
    message.xclient.type = ClientMessage;
    message.xclient.window = w;
    message.xclient.message_type = protocols;
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)net_wm_ping;
    message.xclient.data.l[1] = ++serial;
    message.xclient.data.l[2] = (long)w;
    XSendEvent(d, w, False, NoEventMask, &message);
    XFlush(d);
    const double start = now_ms();
    while (now_ms() - start < timeout) {
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == ClientMessage && event.xclient.message_type == protocols
                && (Atom)event.xclient.data.l[0] == net_wm_ping && event.xclient.data.l[1] == serial)
                return now_ms() - start;
        }
        usleep(200);
    }
    return -1;
}

/* The answers come to the root window, for whoever listens to its structure. */
static void hear_pings(Display *d)
{
    XSelectInput(d, DefaultRootWindow(d), StructureNotifyMask);
    XSync(d, False);
}

static int stall(Display *d, char **a)
{
    Window w = (Window)strtoul(a[0], NULL, 0);
    const double duration = atof(a[1]);
    hear_pings(d);
    double longest = 0;
    int pings = 0;
    const double start = now_ms();
    while (now_ms() - start < duration) {
        const double rtt = ping(d, w, 30000);
        if (rtt < 0) {
            fprintf(stderr, "no answer to a ping within 30 s\n");
            return 1;
        }
        if (rtt > longest)
            longest = rtt;
        ++pings;
        usleep(2000);
    }
    printf("%.1f %d\n", longest, pings);
    return 0;
}

static int key(Display *d, char **a)
{
    Window w = (Window)strtoul(a[0], NULL, 0);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(a[1]));
    if (!code) {
        fprintf(stderr, "no key for %s\n", a[1]);
        return 2;
    }
    hear_pings(d);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    const double rtt = ping(d, w, 30000);
    if (rtt < 0) {
        fprintf(stderr, "no answer within 30 s\n");
        return 1;
    }
    printf("%.1f\n", rtt);
    return 0;
}

int main(int argc, char **argv)
{
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    if (argc >= 3 && strcmp(argv[1], "launch") == 0)
        return launch(d, argv + 2);
    if (argc == 10 && strcmp(argv[1], "click-until-ink") == 0)
        return click_until_ink(d, argv + 2);
    if (argc == 4 && strcmp(argv[1], "stall") == 0)
        return stall(d, argv + 2);
    if (argc == 4 && strcmp(argv[1], "key") == 0)
        return key(d, argv + 2);
    fprintf(stderr, "usage: see the comment at the top of xprobe.c\n");
    return 2;
}
