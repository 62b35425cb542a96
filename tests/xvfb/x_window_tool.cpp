// A small X11 client that lets a shell test act on the program's windows as a user
// would, on a bare X server without a window manager:
//
//   x_window_tool wait TITLE WIDTH HEIGHT SECONDS  prints the id of a viewable top-level
//                                                   window of that title and client size
//   x_window_tool click ID X Y                      left click at client position X, Y
//   x_window_tool close ID                          asks the window to close, as its
//                                                   title bar's close button does
//   x_window_tool gone ID SECONDS                   waits until the window is unmapped
//   x_window_tool count TITLE                       prints how many viewable top-level
//                                                   windows have that title
//
// Exit status 0 on success, 1 on a time-out or failure, 2 on bad usage.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A window can vanish between two requests (the program destroys a closed help window);
// such a request then fails with BadWindow, which must not end this tool.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// Window titles are UTF-8: Qt sets _NET_WM_NAME; WM_NAME is the fall-back.
std::string window_title(Display* d, Window w) {
    const Atom net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &rest,
                           &data) == Success &&
        data != nullptr && type == utf8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool is_viewable(Display* d, Window w, int* width, int* height) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(d, w, &attributes) == 0) {
        return false;
    }
    *width = attributes.width;
    *height = attributes.height;
    return attributes.map_state == IsViewable;
}

struct ViewableWindow {
    Window id;
    int width;
    int height;
};

// The viewable top-level windows of that title.
std::vector<ViewableWindow> viewable_windows(Display* d, const std::string& title) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<ViewableWindow> found;
    if (XQueryTree(d, DefaultRootWindow(d), &root_return, &parent, &children, &count) == 0) {
        return found;
    }
    for (unsigned int i = 0; i < count; ++i) {
        int w = 0;
        int h = 0;
        if (is_viewable(d, children[i], &w, &h) && window_title(d, children[i]) == title) {
            found.push_back({children[i], w, h});
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::optional<Window> find_window(Display* d, const std::string& title, int width, int height) {
    for (const ViewableWindow& window : viewable_windows(d, title)) {
        if (window.width == width && window.height == height) {
            return window.id;
        }
    }
    return std::nullopt;
}

// Polls rather than sleeping a fixed time, so a slow machine only makes the wait longer.
template <typename Done>
bool poll_until(double seconds, Done done) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int wait_for_window(Display* d, const std::string& title, int width, int height, double seconds) {
    std::optional<Window> found;
    const bool ok = poll_until(seconds, [&] {
        found = find_window(d, title, width, height);
        return found.has_value();
    });
    if (!ok) {
        std::fprintf(stderr, "x_window_tool: no viewable window \"%s\" of %dx%d after %g s\n",
                     title.c_str(), width, height, seconds);
        return 1;
    }
    std::printf("%lu\n", static_cast<unsigned long>(*found));
    return 0;
}

int wait_until_gone(Display* d, Window w, double seconds) {
    const bool ok = poll_until(seconds, [&] {
        int width = 0;
        int height = 0;
        return !is_viewable(d, w, &width, &height);
    });
    if (!ok) {
        std::fprintf(stderr, "x_window_tool: window %lu still viewable after %g s\n",
                     static_cast<unsigned long>(w), seconds);
        return 1;
    }
    return 0;
}

// Without a window manager nobody gives the window the pointer: the button events are
// sent to it directly, which the toolkit handles like a real click.
void send_button(Display* d, Window w, int x, int y, bool press) {
    int root_x = 0;
    int root_y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
    XEvent event{};
    XButtonEvent& b = event.xbutton;
    b.type = press ? ButtonPress : ButtonRelease;
    b.display = d;
    b.window = w;
    b.root = DefaultRootWindow(d);
    b.subwindow = None;
    b.time = CurrentTime;
    b.x = x;
    b.y = y;
    b.x_root = root_x;
    b.y_root = root_y;
    b.state = press ? 0 : Button1Mask;
    b.button = Button1;
    b.same_screen = True;
    // An empty event mask delivers the event to the window's own client, whatever it selects.
    XSendEvent(d, w, False, NoEventMask, &event);
    XFlush(d);
}

void send_motion(Display* d, Window w, int x, int y) {
    XEvent event{};
    XMotionEvent& m = event.xmotion;
    m.type = MotionNotify;
    m.display = d;
    m.window = w;
    m.root = DefaultRootWindow(d);
    m.time = CurrentTime;
    m.x = x;
    m.y = y;
    int root_x = 0;
    int root_y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
    m.x_root = root_x;
    m.y_root = root_y;
    m.same_screen = True;
    XSendEvent(d, w, False, NoEventMask, &event);
    XFlush(d);
}

int click(Display* d, Window w, int x, int y) {
    XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
    send_motion(d, w, x, y);
    send_button(d, w, x, y, true);
    send_button(d, w, x, y, false);
    XSync(d, False);
    return 0;
}

int close_window(Display* d, Window w) {
    XEvent event{};
    XClientMessageEvent& m = event.xclient;
    m.type = ClientMessage;
    m.window = w;
    m.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    m.format = 32;
    m.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    m.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &event);
    XSync(d, False);
    return 0;
}

bool parse_int(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 0);
    return end != text && *end == '\0';
}

bool parse_seconds(const char* text, double* value) {
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text && *end == '\0' && *value >= 0;
}

int usage() {
    std::fputs(
        "usage: x_window_tool wait TITLE WIDTH HEIGHT SECONDS | click ID X Y | close ID"
        " | gone ID SECONDS | count TITLE\n",
        stderr);
    return 2;
}

int run(Display* d, int argc, char** argv) {
    const std::string command = argv[1];
    long a = 0;
    long b = 0;
    long c = 0;
    double seconds = 0;
    if (command == "wait" && argc == 6 && parse_int(argv[3], &a) && parse_int(argv[4], &b) &&
        parse_seconds(argv[5], &seconds)) {
        return wait_for_window(d, argv[2], static_cast<int>(a), static_cast<int>(b), seconds);
    }
    if (command == "click" && argc == 5 && parse_int(argv[2], &a) && parse_int(argv[3], &b) &&
        parse_int(argv[4], &c)) {
        return click(d, static_cast<Window>(a), static_cast<int>(b), static_cast<int>(c));
    }
    if (command == "close" && argc == 3 && parse_int(argv[2], &a)) {
        return close_window(d, static_cast<Window>(a));
    }
    if (command == "gone" && argc == 4 && parse_int(argv[2], &a) &&
        parse_seconds(argv[3], &seconds)) {
        return wait_until_gone(d, static_cast<Window>(a), seconds);
    }
    if (command == "count" && argc == 3) {
        std::printf("%zu\n", viewable_windows(d, argv[2]).size());
        return 0;
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    XSetErrorHandler(ignore_x_error);
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fputs("x_window_tool: cannot open the X display\n", stderr);
        return 1;
    }
    return run(display.get(), argc, argv);
}
