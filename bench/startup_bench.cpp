// The program's start-up, from exec to the main window alone (the splash
// gone), phase by phase. The program is started as the user starts it, with
// VELKARI_STARTUP_LOG naming a file where it writes the moments its phases
// end (the monotonic clock); this program notes the clock just before exec.
// It runs on an X display of its own (an Xvfb it starts) or, with
// --offscreen or without Xvfb, on Qt's offscreen platform; the audio devices
// are those of a private JACK server (dummy driver) it starts, and the data
// folder, profile and home are a fresh temporary folder.
//
// The first start fills the empty data folder (its sub-folders and the
// installed files copied in); the later starts find it filled. Each phase's
// figure for the later starts is the median of --runs=N starts (default 5).
//
// On the Xvfb display it also watches the main window's first appearance
// (the first window mapped wider than the splash): from its map, how long
// patches at its edges (menu bar, rack, tab bar, never under the splash)
// show something other than their settled picture, and whether that was
// black.
//
// Goals: the program ready (splash gone) at most 4.5 s from exec, so when
// the splash's own 4 s minimum ends; the main window painted before that
// minimum runs out, not left black behind the splash.
#include "bench_processes.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kReadyGoalMs = 4500.0;
constexpr double kSplashMinimumMs = 4000.0;

int64_t monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// An X server of our own; display() is empty when none could start.
class BenchXvfb {
public:
    BenchXvfb()
    {
        const std::string xvfb = velkari_bench::findProgram({"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"});
        int fds[2];
        if (xvfb.empty() || pipe(fds) != 0)
            return;
        // Xvfb writes the display number it took to the descriptor.
        m_pid = velkari_bench::spawnQuietly(
            {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
        close(fds[1]);
        std::string number;
        if (m_pid > 0) {
            char c = 0;
            while (read(fds[0], &c, 1) == 1 && c != '\n')
                number += c;
        }
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~BenchXvfb()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The phases the program notes, in order, and how they are shown: each
// figure is the time from the previous moment to this one.
struct Phase {
    const char* key;
    const char* what;
};
const Phase kPhases[] = {
    {"main", "program loaded (exec to main)"},
    {"qt", "Qt start"},
    {"main-frame", "main frame and its views made"},
    {"settings", "data folder and settings read"},
    {"audio", "audio devices (PortAudio probing, matching)"},
    {"data-folder", "data-folder sub-folders and copies"},
    {"splash", "splash shown"},
    {"plug-ins", "built-in modules and plug-in scan"},
    {"engine", "oscillator, impulse response"},
    {"window-mapped", "main window mapped (on the X display)"},
    {"first-paint", "main window shown and painted"},
    {"splash-minimum", "splash minimum runs out"},
    {"ready", "splash gone"},
};

using Moments = std::map<std::string, double>;  // phase -> ms from exec

// Watches the display for the main window's first appearance: the moment
// the largest top-level window is mapped (ms from exec), and how long after
// it the window's edge patches still differed from the picture they settle
// to; whether any sample in between was mostly black.
class FirstAppearanceWatch {
public:
    struct Result {
        double mappedAt = -1.0;   // ms from exec
        double unsettled = -1.0;  // ms from the map to the first settled sample
        bool blackSeen = false;
    };

    explicit FirstAppearanceWatch(const std::string& display)
    {
        // The server may still be busy with the previous start's windows.
        for (int attempt = 0; attempt < 50 && !m_display; ++attempt) {
            m_display = XOpenDisplay(display.c_str());
            if (!m_display)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!m_display)
            return;
        // A window gone between two requests is no reason to end the run.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~FirstAppearanceWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    FirstAppearanceWatch(const FirstAppearanceWatch&) = delete;
    FirstAppearanceWatch& operator=(const FirstAppearanceWatch&) = delete;

    // Runs until the main window has settled or the time is up; exec is the
    // clock at the program's exec.
    Result run(int64_t exec, std::chrono::milliseconds limit)
    {
        Result r;
        if (!m_display)
            return r;
        const auto end = std::chrono::steady_clock::now() + limit;
        Window main = 0;
        // The main window: the first mapped top-level window wider than 700
        // pixels (the splash is smaller).
        while (!main && std::chrono::steady_clock::now() < end) {
            while (XPending(m_display)) {
                XEvent e;
                XNextEvent(m_display, &e);
                if (e.type != MapNotify || main)
                    continue;
                XWindowAttributes a;
                if (XGetWindowAttributes(m_display, e.xmap.window, &a) && a.width > 700) {
                    main = e.xmap.window;
                    r.mappedAt = static_cast<double>(monotonicNs() - exec) / 1e6;
                }
            }
            if (!main)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (!main)
            return r;
        // Sample the edges until they have not changed for 300 ms.
        struct Sample {
            double at;
            std::vector<unsigned long> pixels;
            bool black;
        };
        std::vector<Sample> samples;
        const double mapped = r.mappedAt;
        while (std::chrono::steady_clock::now() < end) {
            Sample s{static_cast<double>(monotonicNs() - exec) / 1e6, {}, false};
            if (!edges(main, s.pixels, s.black))
                break;
            samples.push_back(std::move(s));
            if (samples.size() > 1) {
                size_t first = samples.size() - 1;
                while (first > 0 && samples[first - 1].pixels == samples.back().pixels)
                    --first;
                if (samples.back().at - samples[first].at >= 300.0) {
                    r.unsettled = std::max(0.0, samples[first].at - mapped);
                    for (size_t k = 0; k < first; ++k)
                        r.blackSeen = r.blackSeen || samples[k].black;
                    return r;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return r;
    }

private:
    // Four 24 x 16 patches inside the window's edges, where nothing moves:
    // the menu bar's two ends, the rack's left edge, the tab bar's left end.
    bool edges(Window w, std::vector<unsigned long>& pixels, bool& black)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, w, &a) || a.map_state != IsViewable || a.width < 60 || a.height < 40)
            return false;
        // Read from the screen (the root window) where the window shows,
        // each patch kept on the screen.
        const Window root = DefaultRootWindow(m_display);
        int left = 0, top = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, w, root, 0, 0, &left, &top, &child);
        const int screenW = DisplayWidth(m_display, DefaultScreen(m_display));
        const int screenH = DisplayHeight(m_display, DefaultScreen(m_display));
        const int right = std::min(left + a.width, screenW), bottom = std::min(top + a.height, screenH);
        left = std::max(left, 0);
        top = std::max(top, 0);
        constexpr int kW = 24, kH = 16;
        if (right - left < 2 * kW + 8 || bottom - top < 2 * kH + 8)
            return false;
        long dark = 0, all = 0;
        for (const auto& [x, y] : {std::pair{left + 4, top + 4}, std::pair{right - kW - 4, top + 4},
                                   std::pair{left + 4, (top + bottom) / 2}, std::pair{left + 4, bottom - kH - 4}}) {
            XImage* image = XGetImage(m_display, root, x, y, kW, kH, AllPlanes, ZPixmap);
            if (!image)
                return false;
            for (int j = 0; j < kH; ++j)
                for (int i = 0; i < kW; ++i) {
                    const unsigned long p = XGetPixel(image, i, j);
                    pixels.push_back(p);
                    dark += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 48 ? 1 : 0;
                    ++all;
                }
            XDestroyImage(image);
        }
        black = dark * 2 > all;
        return true;
    }

    Display* m_display = nullptr;
};

// The main window's first appearance in the moments: when it was mapped,
// and how long after that its edges were not yet their settled picture
// (black or not).
constexpr const char* kMapped = "window-mapped";
constexpr const char* kUnsettled = "unsettled-after-map";
constexpr const char* kBlackSeen = "black-seen";

// One start: the moments of the program's log, empty on failure. On an X
// display the main window's first appearance is watched as well.
Moments startOnce(const std::string& program, const fs::path& log, const std::string& display, std::string& error)
{
    fs::remove(log);
    std::unique_ptr<FirstAppearanceWatch> watch;
    if (!display.empty())
        watch = std::make_unique<FirstAppearanceWatch>(display);
    const int64_t exec = monotonicNs();
    const pid_t pid = velkari_bench::spawnQuietly({program});
    if (pid <= 0) {
        error = "could not start " + program;
        return {};
    }
    FirstAppearanceWatch::Result appearance;
    std::thread watcher;
    if (watch)
        watcher = std::thread([&] { appearance = watch->run(exec, std::chrono::seconds(30)); });
    struct Join {
        std::thread& t;
        ~Join()
        {
            if (t.joinable())
                t.join();
        }
    } join{watcher};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool exited = false;
    while (!fs::exists(log) && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!exited) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::ifstream in(log);
    if (!in) {
        error = exited ? "the program ended before it was ready" : "the program was not ready within 60 s";
        return {};
    }
    Moments moments;
    std::string phase;
    long long ns = 0;
    while (in >> phase >> ns)
        moments[phase] = static_cast<double>(ns - exec) / 1e6;
    if (watcher.joinable())
        watcher.join();
    if (appearance.mappedAt >= 0.0)
        moments[kMapped] = appearance.mappedAt;
    if (appearance.unsettled >= 0.0) {
        moments[kUnsettled] = appearance.unsettled;
        moments[kBlackSeen] = appearance.blackSeen ? 1.0 : 0.0;
    }
    return moments;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Each phase's length in one start: from the moment before it, in the
// order the phases ended in that start (-1 where a moment is missing).
std::map<std::string, double> phaseLengths(const Moments& m)
{
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [phase, at] : m)
        if (phase != kUnsettled && phase != kBlackSeen)
            order.emplace_back(at, phase);
    std::sort(order.begin(), order.end());
    std::map<std::string, double> lengths;
    double previous = 0.0;
    for (const auto& [at, phase] : order) {
        lengths[phase] = at - previous;
        previous = at;
    }
    return lengths;
}

double momentOr(const Moments& m, const char* key) { return m.count(key) ? m.at(key) : -1.0; }

void printFigure(double ms)
{
    if (ms < 0.0)
        std::printf("  %9s", "-");
    else
        std::printf("  %9.1f", ms);
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strcmp(argv[i], "--offscreen") == 0)
            offscreen = true;
        else {
            std::fprintf(stderr, "usage: %s [--runs=N] [--offscreen]\n", argv[0]);
            return 2;
        }
    }
    const std::string program = VELKARI_PROGRAM;

    char root[] = "/tmp/velkari-startup-bench-XXXXXX";
    if (!mkdtemp(root)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const fs::path rootPath(root);
    fs::create_directories(rootPath / "appdata");
    fs::create_directories(rootPath / "home");
    fs::create_directories(rootPath / "config");
    setenv("APPDATA", (rootPath / "appdata").c_str(), 1);
    setenv("HOME", (rootPath / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (rootPath / "config").c_str(), 1);
    const fs::path log = rootPath / "startup.log";
    setenv("VELKARI_STARTUP_LOG", log.c_str(), 1);

    int status = 0;
    {
        velkari_bench::BenchJack jack(48000, 256);
        if (!jack.ok()) {
            std::fprintf(stderr, "no JACK server: %s\n", jack.error.c_str());
            status = 1;
        }
        std::unique_ptr<BenchXvfb> xvfb;
        if (status == 0 && !offscreen) {
            xvfb = std::make_unique<BenchXvfb>();
            if (xvfb->display().empty())
                offscreen = true;
        }
        if (offscreen) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else if (xvfb) {
            setenv("DISPLAY", xvfb->display().c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("WAYLAND_DISPLAY");
        }

        std::vector<Moments> starts;
        std::string error;
        for (int i = 0; status == 0 && i <= runs; ++i) {
            Moments m = startOnce(program, log, offscreen || !xvfb ? std::string() : xvfb->display(), error);
            if (m.empty()) {
                std::fprintf(stderr, "start %d: %s\n", i, error.c_str());
                status = 1;
                break;
            }
            starts.push_back(std::move(m));
        }

        if (status == 0) {
            std::printf("Start-up of %s\n", program.c_str());
            std::printf("on %s, a private JACK server, %d later starts (medians)\n\n",
                        offscreen ? "Qt's offscreen platform" : ("an Xvfb display " + xvfb->display()).c_str(),
                        runs);
            std::printf("  %-46s  %9s  %9s\n", "phase (ms from the one that ended before)", "first",
                        "later");
            auto laterMedian = [&](const char* key) {
                std::vector<double> v;
                for (size_t s = 1; s < starts.size(); ++s)
                    if (starts[s].count(key))
                        v.push_back(starts[s].at(key));
                return median(v);
            };
            auto laterLength = [&](const char* key) {
                std::vector<double> v;
                for (size_t s = 1; s < starts.size(); ++s) {
                    const auto lengths = phaseLengths(starts[s]);
                    if (lengths.count(key))
                        v.push_back(lengths.at(key));
                }
                return median(v);
            };
            // In the order the later starts end them.
            std::vector<const Phase*> shown;
            for (const Phase& p : kPhases)
                shown.push_back(&p);
            std::stable_sort(shown.begin(), shown.end(), [&](const Phase* x, const Phase* y) {
                return laterMedian(x->key) < laterMedian(y->key);
            });
            const std::map<std::string, double> first = phaseLengths(starts[0]);
            for (const Phase* p : shown) {
                std::printf("  %-46s", p->what);
                printFigure(first.count(p->key) ? first.at(p->key) : -1.0);
                printFigure(laterLength(p->key));
                std::printf("\n");
            }
            std::printf("\n  %-46s", "splash shown, from exec");
            printFigure(momentOr(starts[0], "splash"));
            printFigure(laterMedian("splash"));
            std::printf("\n  %-46s", "main window painted, from exec");
            printFigure(momentOr(starts[0], "first-paint"));
            printFigure(laterMedian("first-paint"));
            std::printf("\n  %-46s", "ready (main window alone), from exec");
            printFigure(momentOr(starts[0], "ready"));
            printFigure(laterMedian("ready"));
            std::printf("\n");
            if (momentOr(starts[0], kUnsettled) >= 0.0) {
                int black = 0;
                std::printf("\n  %-46s", "main window not yet painted after its map, ms");
                for (const Moments& m : starts) {
                    printFigure(momentOr(m, kUnsettled));
                    black += momentOr(m, kBlackSeen) > 0.0 ? 1 : 0;
                }
                std::printf("\n  %-46s  %9d of %zu\n", "starts where it showed black meanwhile", black, starts.size());
            }

            // Goals on the later starts (the median), the first start shown beside.
            const double ready = laterMedian("ready");
            std::vector<double> paintedBeforeEnd;  // minimum's end minus the first paint
            for (size_t s = 1; s < starts.size(); ++s) {
                const double splash = momentOr(starts[s], "splash");
                const double paint = momentOr(starts[s], "first-paint");
                paintedBeforeEnd.push_back(splash >= 0.0 && paint >= 0.0 ? splash + kSplashMinimumMs - paint : -1.0);
            }
            const double margin = median(paintedBeforeEnd);
            std::printf("\nGoals (later starts, medians):\n");
            std::printf("  %-58s %8.1f ms  goal <= %.0f ms  %s\n", "ready (splash gone) from exec", ready,
                        kReadyGoalMs, ready >= 0.0 && ready <= kReadyGoalMs ? "met" : "NOT MET");
            std::printf("  %-58s %8.1f ms  goal > 0 ms     %s\n",
                        "main window painted before the splash minimum ends, by", margin,
                        margin > 0.0 ? "met" : "NOT MET");
            std::printf("  (first start: ready %.1f ms from exec)\n", momentOr(starts[0], "ready"));
        }
    }
    std::error_code ec;
    fs::remove_all(rootPath, ec);
    return status;
}
