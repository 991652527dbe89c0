/*
 * The IDE's front guard: a library loaded into the IDE the program starts
 * (LD_PRELOAD in that IDE's environment only) that keeps the IDE from
 * taking the front by itself while the user works in another program.
 *
 * Code::Blocks (wxWidgets on GTK 3) asks for its main window whenever it
 * moves the keyboard's place inside itself (its log pane at a build's start
 * and end, its editor after every Build-menu command and after a reload):
 * wxGTK's SetFocus() on a child of a top-level window that is not the active
 * one calls gtk_window_present(), and window managers without focus-stealing
 * prevention hand it the keyboard. The user's next letters then land in the
 * IDE's editor. Here those requests are answered inside the IDE itself:
 *
 * - gtk_window_present(), gtk_window_present_with_time(): do nothing while
 *   no top-level window of the process is active (a window that is not
 *   shown yet is shown, as below, without the keyboard and behind);
 * - gtk_widget_show() of a top-level window that is not shown, while no
 *   top-level window of the process is active: the window maps without the
 *   keyboard (focus-on-map off for that map) and is lowered once mapped, so
 *   that it comes up behind the window the user is in; the window is then
 *   told that it does not have the keyboard (a focus-out event of GDK's),
 *   as it would be had it come up active and lost the keyboard: wxWidgets
 *   takes an application as active until one of its windows loses the
 *   keyboard, and so would send Code::Blocks no activation at the user's
 *   first visit, the moment Code::Blocks looks at the files that changed
 *   on disk and asks about them;
 * - gdk_window_raise() of a top-level GdkWindow while no top-level window of
 *   the process is active: nothing;
 * - gtk_main_do_event(), every event the toolkit hands on: read on its way.
 *   A window that holds the keyboard and goes away (a question answered by
 *   a key closes) gets no focus-out event: where the window manager then
 *   gives the keyboard to another program's window rather than to another
 *   window of the process, nothing tells the toolkit that the keyboard
 *   left, wxWidgets goes on taking the application for active, and sends
 *   Code::Blocks no activation at the user's next visit. So once such a
 *   window has gone, the guard looks (every 100 ms, for a few seconds) at
 *   where the manager put the keyboard: another program's window, and no
 *   window of the process took it meanwhile, and a top-level window of the
 *   process is told that it does not have the keyboard, by a focus-out
 *   event queued as the toolkit queues the events it reads.
 *
 * Everything goes through while the process has an active top-level window
 * (the user is in the IDE), and while the gate is open: the file that
 * VELKARI_IDE_FRONT_GATE names exists (the program opens it while the user
 * debugs from the IDE, where a breakpoint must bring the IDE forward).
 *
 * No GTK header is needed: every GTK, GDK and GLib function is looked up
 * when it is first needed, and the real ones are those that the next
 * library defines. Where one is missing the call behaves as the real one
 * would (or does nothing when there is no real one): the IDE never fails
 * for the guard. It writes nothing unless VELKARI_IDE_FRONT_GUARD_TRACE
 * names a file, to which it appends one line per decision.
 *
 * The guard is the IDE's own: the programs the IDE starts (its compilers,
 * its debugger and the program debugged, which may itself use GTK) do not
 * inherit it. A process that has GTK removes the library from its own
 * LD_PRELOAD as the library is loaded.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define GUARD_EXPORT __attribute__((visibility("default")))

/* The GLib list, as GLib lays it out. */
typedef struct GuardList {
    void* data;
    struct GuardList* next;
    struct GuardList* prev;
} GuardList;

/* GDK's focus-change event, as GDK 3 lays it out. */
typedef struct GuardFocusEvent {
    int type;
    void* window;
    signed char sendEvent;
    short in;
} GuardFocusEvent;

/* GTK_WINDOW_TOPLEVEL of GtkWindowType, GDK_WINDOW_TOPLEVEL of GdkWindowType;
 * GDK_DESTROY, GDK_FOCUS_CHANGE and GDK_UNMAP of GdkEventType. */
enum { kGtkWindowToplevel = 0, kGdkWindowToplevel = 1, kGdkDestroy = 1, kGdkFocusChange = 12, kGdkUnmap = 15 };

static const char* const kGateVariable = "VELKARI_IDE_FRONT_GATE";
static const char* const kTraceVariable = "VELKARI_IDE_FRONT_GUARD_TRACE";
static const char* const kLibraryFileName = "libvelkari-ide-front-guard.so";

/* Whether the address lies in this library. */
static int inThisLibrary(const void* address)
{
    Dl_info own, other;
    if (!dladdr((const void*)&inThisLibrary, &own) || !dladdr(address, &other))
        return 0;
    return own.dli_fbase == other.dli_fbase;
}

enum { kMostObjects = 512 };

struct LoadedObjects {
    const char* names[kMostObjects];
    int count;
};

static int noteObject(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    struct LoadedObjects* objects = (struct LoadedObjects*)data;
    /* The program itself (no name) would find this library's definitions
     * again through the global scope. */
    if (info->dlpi_name && *info->dlpi_name && objects->count < kMostObjects)
        objects->names[objects->count++] = info->dlpi_name;
    return 0;
}

/* The function of that name that the toolkit defines: the next definition
 * after this library's, else (a toolkit loaded with dlopen into a scope of
 * its own) the first loaded library's that is not this one. NULL when the
 * process has none. */
static void* toolkitSymbol(const char* name)
{
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol && !inThisLibrary(symbol))
        return symbol;
    /* The loaded objects are listed first and looked into after: the list
     * is walked under the loader's lock, which dlopen may want. */
    struct LoadedObjects objects;
    objects.count = 0;
    dl_iterate_phdr(noteObject, &objects);
    for (int i = 0; i < objects.count; ++i) {
        void* handle = dlopen(objects.names[i], RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            continue;
        symbol = dlsym(handle, name);
        dlclose(handle);
        if (symbol && !inThisLibrary(symbol))
            return symbol;
    }
    return NULL;
}

/* A toolkit function, looked up at its first use and kept once found. */
#define TOOLKIT_FUNCTION(type, name)                                                  \
    static type name##Function(void)                                                  \
    {                                                                                 \
        static void* cached;                                                          \
        void* function = __atomic_load_n(&cached, __ATOMIC_ACQUIRE);                  \
        if (!function) {                                                              \
            function = toolkitSymbol(#name);                                          \
            if (function)                                                             \
                __atomic_store_n(&cached, function, __ATOMIC_RELEASE);                \
        }                                                                             \
        return (type)function;                                                        \
    }

typedef void (*WindowCall)(void*);
typedef void (*WindowTimeCall)(void*, unsigned int);
typedef int (*WindowQuery)(void*);
typedef void (*WindowFlagCall)(void*, int);
typedef void* (*WindowToWindow)(void*);
typedef GuardList* (*ListQuery)(void);
typedef void (*ListFree)(GuardList*);
typedef unsigned long (*TypeQuery)(void);
typedef int (*TypeCheck)(void*, unsigned long);
typedef void* (*EventNew)(int);
typedef int (*WidgetEvent)(void*, void*);
typedef void* (*ScreenQuery)(void);
typedef int (*SourceCall)(void*);
typedef unsigned int (*TimeoutAdd)(unsigned int, SourceCall, void*);

TOOLKIT_FUNCTION(WindowCall, gtk_window_present)
TOOLKIT_FUNCTION(WindowTimeCall, gtk_window_present_with_time)
TOOLKIT_FUNCTION(WindowCall, gtk_widget_show)
TOOLKIT_FUNCTION(WindowCall, gdk_window_raise)
TOOLKIT_FUNCTION(WindowCall, gdk_window_lower)
TOOLKIT_FUNCTION(ListQuery, gtk_window_list_toplevels)
TOOLKIT_FUNCTION(WindowQuery, gtk_window_is_active)
TOOLKIT_FUNCTION(ListFree, g_list_free)
TOOLKIT_FUNCTION(TypeQuery, gtk_window_get_type)
TOOLKIT_FUNCTION(TypeCheck, g_type_check_instance_is_a)
TOOLKIT_FUNCTION(WindowQuery, gtk_window_get_window_type)
TOOLKIT_FUNCTION(WindowQuery, gtk_widget_get_visible)
TOOLKIT_FUNCTION(WindowQuery, gtk_window_get_focus_on_map)
TOOLKIT_FUNCTION(WindowFlagCall, gtk_window_set_focus_on_map)
TOOLKIT_FUNCTION(WindowToWindow, gtk_widget_get_window)
TOOLKIT_FUNCTION(WindowQuery, gdk_window_get_window_type)
TOOLKIT_FUNCTION(EventNew, gdk_event_new)
TOOLKIT_FUNCTION(WindowCall, gdk_event_free)
TOOLKIT_FUNCTION(WindowToWindow, g_object_ref)
TOOLKIT_FUNCTION(WidgetEvent, gtk_widget_event)
TOOLKIT_FUNCTION(ScreenQuery, gdk_screen_get_default)
TOOLKIT_FUNCTION(WindowToWindow, gdk_screen_get_active_window)
TOOLKIT_FUNCTION(WindowCall, g_object_unref)
TOOLKIT_FUNCTION(WindowCall, gtk_main_do_event)
TOOLKIT_FUNCTION(WindowCall, gdk_event_put)
TOOLKIT_FUNCTION(TimeoutAdd, g_timeout_add)

/* Appends the line to the trace file, when one is asked for. */
static void trace(const char* what, const char* decision)
{
    const char* path = getenv(kTraceVariable);
    if (!path || !*path)
        return;
    const int savedErrno = errno;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        errno = savedErrno;
        return;
    }
    char line[160];
    size_t length = 0;
    const char* parts[] = {what, ": ", decision, "\n"};
    for (size_t i = 0; i < sizeof parts / sizeof parts[0]; ++i) {
        const size_t n = strlen(parts[i]);
        if (length + n >= sizeof line)
            break;
        memcpy(line + length, parts[i], n);
        length += n;
    }
    ssize_t written = write(fd, line, length);
    (void)written;
    close(fd);
    errno = savedErrno;
}

GUARD_EXPORT int velkari_ide_front_guard_lets_through(const char* gatePath, int processHasActiveWindow)
{
    if (processHasActiveWindow)
        return 1;
    return gatePath && *gatePath && access(gatePath, F_OK) == 0;
}

/* The GdkWindow the window manager names as the active one now (a
 * reference the caller frees), or NULL where it names none or the toolkit
 * cannot ask. */
static void* managersActiveWindow(void)
{
    const ScreenQuery defaultScreen = gdk_screen_get_defaultFunction();
    const WindowToWindow activeWindow = gdk_screen_get_active_windowFunction();
    if (!defaultScreen || !activeWindow || !g_object_unrefFunction())
        return NULL;
    void* screen = defaultScreen();
    return screen ? activeWindow(screen) : NULL;
}

/* Whether a top-level window of the process is the active one; true where
 * the toolkit cannot tell (the request then goes through, as without the
 * guard). The window manager's word, asked now, comes first: the toolkit
 * learns where the keyboard went only as it reads its events, and a busy
 * IDE reads them late. Code::Blocks shows a window in the handler of its
 * activation (it asks about changed files so, as the user goes to it)
 * before the toolkit has read that the keyboard came back to it; and a
 * request made just after the user went to another program, before the
 * toolkit has read that the keyboard left, would take it back. Where the
 * manager names no active window (or is not asked), the toolkit's word
 * stands. */
static int processHasActiveWindow(void)
{
    const ListQuery list = gtk_window_list_toplevelsFunction();
    const WindowQuery isActive = gtk_window_is_activeFunction();
    const ListFree freeList = g_list_freeFunction();
    if (!list || !isActive || !freeList)
        return 1;
    const WindowToWindow gdkWindowOf = gtk_widget_get_windowFunction();
    void* managers = gdkWindowOf ? managersActiveWindow() : NULL;
    GuardList* windows = list();
    int active = 0;
    for (GuardList* item = windows; item && !active; item = item->next)
        active = item->data && (managers ? gdkWindowOf(item->data) == managers : isActive(item->data));
    freeList(windows);
    if (managers)
        g_object_unrefFunction()(managers);
    return active;
}

/* Whether a request for the front goes through now. The toolkit's callers
 * find errno as they left it. */
static int letsThrough(void)
{
    const int savedErrno = errno;
    const int through = velkari_ide_front_guard_lets_through(getenv(kGateVariable), processHasActiveWindow());
    errno = savedErrno;
    return through;
}

/* Whether the widget is a GtkWindow of the top-level kind (not a menu's or
 * a tooltip's popup, which show over an inactive window as they should). */
static int isToplevelWindow(void* widget)
{
    const TypeQuery windowType = gtk_window_get_typeFunction();
    const TypeCheck isA = g_type_check_instance_is_aFunction();
    const WindowQuery kind = gtk_window_get_window_typeFunction();
    return widget && windowType && isA && kind && isA(widget, windowType()) && kind(widget) == kGtkWindowToplevel;
}

/* Whether the guard can show the window without the keyboard: the toolkit
 * has what that takes. */
static int canShowWithoutKeyboard(void)
{
    return gtk_widget_get_visibleFunction() && gtk_window_get_focus_on_mapFunction() &&
           gtk_window_set_focus_on_mapFunction();
}

/* A focus-out event of the toolkit's for the GdkWindow (holding a reference
 * to it, which gdk_event_free() drops), sent rather than read from the
 * server; NULL where the toolkit cannot make one. */
static GuardFocusEvent* newFocusOut(void* gdkWindow)
{
    const EventNew newEvent = gdk_event_newFunction();
    const WindowToWindow ref = g_object_refFunction();
    if (!gdkWindow || !newEvent || !ref || !gdk_event_freeFunction())
        return NULL;
    GuardFocusEvent* event = newEvent(kGdkFocusChange);
    if (!event)
        return NULL;
    event->window = ref(gdkWindow);
    event->sendEvent = 1;
    event->in = 0;
    return event;
}

/* Gives the top-level window a focus-out event, as the toolkit gives one to
 * a window that loses the keyboard: its program learns that it is not the
 * active one. */
static void tellKeyboardIsElsewhere(void* window, void* gdkWindow)
{
    const WidgetEvent deliver = gtk_widget_eventFunction();
    GuardFocusEvent* event = deliver ? newFocusOut(gdkWindow) : NULL;
    if (!event)
        return;
    deliver(window, event);
    gdk_event_freeFunction()(event);
    trace("focus-out", "told");
}

/* Where the keyboard is, as the toolkit's events told: the top-level
 * GdkWindow of the process that had the last focus-in and no focus-out
 * since (NULL: none), and one that went away holding it (an identity only:
 * it may be freed), with the looks left at where the manager put the
 * keyboard since (0: none under way). The toolkit's events come on its own
 * thread alone. */
static void* g_keyboardWindow;
static void* g_goneWithKeyboard;
static int g_looksLeft;

enum { kLookEveryMs = 100, kMostLooks = 50 };

/* Whether the GdkWindow is that of a top-level window of the process. */
static int isOwnToplevel(void* gdkWindow)
{
    const ListQuery list = gtk_window_list_toplevelsFunction();
    const ListFree freeList = g_list_freeFunction();
    const WindowToWindow gdkWindowOf = gtk_widget_get_windowFunction();
    if (!gdkWindow || !list || !freeList || !gdkWindowOf)
        return 0;
    GuardList* windows = list();
    int own = 0;
    for (GuardList* item = windows; item && !own; item = item->next)
        own = item->data && gdkWindowOf(item->data) == gdkWindow;
    freeList(windows);
    return own;
}

/* A shown top-level window of the process (NULL: none). */
static void* shownToplevel(void)
{
    const ListQuery list = gtk_window_list_toplevelsFunction();
    const ListFree freeList = g_list_freeFunction();
    const WindowQuery visible = gtk_widget_get_visibleFunction();
    if (!list || !freeList || !visible)
        return NULL;
    GuardList* windows = list();
    void* shown = NULL;
    for (GuardList* item = windows; item && !shown; item = item->next)
        if (isToplevelWindow(item->data) && visible(item->data))
            shown = item->data;
    freeList(windows);
    return shown;
}

/* Tells the application that the keyboard left it: a focus-out event for a
 * shown top-level window of it, queued as the toolkit queues the events it
 * reads (handed on at once where it cannot be queued). */
static void tellApplicationKeyboardLeft(void)
{
    void* window = shownToplevel();
    const WindowToWindow gdkWindowOf = gtk_widget_get_windowFunction();
    void* gdkWindow = window && gdkWindowOf ? gdkWindowOf(window) : NULL;
    const WindowCall put = gdk_event_putFunction();
    if (!gdkWindow || !put) {
        if (window)
            tellKeyboardIsElsewhere(window, gdkWindow);
        return;
    }
    GuardFocusEvent* event = newFocusOut(gdkWindow);
    if (!event)
        return;
    put(event);
    gdk_event_freeFunction()(event);
    trace("keyboard gone with its window", "focus-out queued");
}

/* One look at where the window manager put the keyboard after a window of
 * the process went away holding it; true while another look is due. */
static int lookWhereTheKeyboardWent(void* unused)
{
    (void)unused;
    if (g_looksLeft <= 0)
        return 0;
    /* A window of the process has it again: its focus-in came. */
    if (g_keyboardWindow || --g_looksLeft == 0) {
        g_looksLeft = 0;
        return 0;
    }
    void* managers = managersActiveWindow();
    /* The manager names no window yet, or still the one that went. */
    if (!managers || managers == g_goneWithKeyboard) {
        if (managers)
            g_object_unrefFunction()(managers);
        return 1;
    }
    const int own = isOwnToplevel(managers);
    g_object_unrefFunction()(managers);
    g_looksLeft = 0;
    if (own)
        trace("keyboard gone with its window", "another window of the process has it");
    else
        tellApplicationKeyboardLeft();
    return 0;
}

/* Follows where the keyboard is through the toolkit's events. */
static void noteEvent(const GuardFocusEvent* event)
{
    if (!event || !event->window)
        return;
    if (event->type == kGdkFocusChange) {
        if (event->in)
            g_keyboardWindow = event->window;
        else if (event->window == g_keyboardWindow)
            g_keyboardWindow = NULL;
        return;
    }
    if ((event->type != kGdkUnmap && event->type != kGdkDestroy) || event->window != g_keyboardWindow)
        return;
    g_keyboardWindow = NULL;
    g_goneWithKeyboard = event->window;
    const TimeoutAdd every = g_timeout_addFunction();
    if (!every || !gtk_widget_get_windowFunction() || !gdk_screen_get_active_windowFunction())
        return;
    const int underWay = g_looksLeft > 0;
    g_looksLeft = kMostLooks;
    if (!underWay)
        every(kLookEveryMs, lookWhereTheKeyboardWent, NULL);
    trace("keyboard gone with its window", "looking where it went");
}

GUARD_EXPORT void gtk_main_do_event(void* event)
{
    const WindowCall real = gtk_main_do_eventFunction();
    noteEvent((const GuardFocusEvent*)event);
    if (real)
        real(event);
}

/* Shows a top-level window that is not shown yet without the keyboard and
 * behind the window in front: focus-on-map is off for this map only, and
 * the window is lowered after it (the window manager takes the lowering
 * after the map, in the order the two reach it). */
static void showBehind(void* window, WindowCall show)
{
    const int focusOnMap = gtk_window_get_focus_on_mapFunction()(window);
    gtk_window_set_focus_on_mapFunction()(window, 0);
    show(window);
    gtk_window_set_focus_on_mapFunction()(window, focusOnMap);
    const WindowToWindow gdkWindowOf = gtk_widget_get_windowFunction();
    const WindowCall lower = gdk_window_lowerFunction();
    void* gdkWindow = gdkWindowOf ? gdkWindowOf(window) : NULL;
    if (gdkWindow && lower)
        lower(gdkWindow);
    tellKeyboardIsElsewhere(window, gdkWindow);
}

/* What a request for the front of the window does while the guard holds:
 * a window that is not shown yet is shown behind; true when the request is
 * held (the real call is not to be made). */
static int holdPresent(void* window, const char* what)
{
    if (!isToplevelWindow(window) || !canShowWithoutKeyboard() || letsThrough()) {
        trace(what, "through");
        return 0;
    }
    if (!gtk_widget_get_visibleFunction()(window)) {
        const WindowCall show = gtk_widget_showFunction();
        if (!show)
            return 0;
        trace(what, "shown behind");
        showBehind(window, show);
        return 1;
    }
    trace(what, "held");
    return 1;
}

GUARD_EXPORT void gtk_window_present(void* window)
{
    const WindowCall real = gtk_window_presentFunction();
    if (real && !holdPresent(window, "gtk_window_present"))
        real(window);
}

GUARD_EXPORT void gtk_window_present_with_time(void* window, unsigned int timestamp)
{
    const WindowTimeCall real = gtk_window_present_with_timeFunction();
    if (real && !holdPresent(window, "gtk_window_present_with_time"))
        real(window, timestamp);
}

GUARD_EXPORT void gtk_widget_show(void* widget)
{
    const WindowCall real = gtk_widget_showFunction();
    if (!real)
        return;
    if (isToplevelWindow(widget) && canShowWithoutKeyboard() && !gtk_widget_get_visibleFunction()(widget)) {
        if (!letsThrough()) {
            trace("gtk_widget_show", "shown behind");
            showBehind(widget, real);
            return;
        }
        trace("gtk_widget_show", "through");
    }
    real(widget);
}

GUARD_EXPORT void gdk_window_raise(void* window)
{
    const WindowCall real = gdk_window_raiseFunction();
    if (!real)
        return;
    const WindowQuery kind = gdk_window_get_window_typeFunction();
    if (window && kind && kind(window) == kGdkWindowToplevel) {
        if (!letsThrough()) {
            trace("gdk_window_raise", "held");
            return;
        }
        trace("gdk_window_raise", "through");
    }
    real(window);
}

/* Removes this library from the entries of LD_PRELOAD (separated by blanks
 * or colons, as the dynamic loader reads them), by its file name. */
static void removeFromPreload(void)
{
    const char* preload = getenv("LD_PRELOAD");
    if (!preload)
        return;
    const size_t size = strlen(preload) + 1;
    char* kept = malloc(size);
    if (!kept)
        return;
    size_t length = 0;
    const char* entry = preload;
    while (*entry) {
        const size_t n = strcspn(entry, " :");
        if (n > 0) {
            const char* slash = memrchr(entry, '/', n);
            const char* name = slash ? slash + 1 : entry;
            const size_t nameLength = (size_t)(entry + n - name);
            const int own = nameLength == strlen(kLibraryFileName) && memcmp(name, kLibraryFileName, nameLength) == 0;
            if (!own) {
                if (length > 0)
                    kept[length++] = ':';
                memcpy(kept + length, entry, n);
                length += n;
            }
        }
        entry += n;
        if (*entry)
            ++entry;
    }
    kept[length] = '\0';
    if (length > 0)
        setenv("LD_PRELOAD", kept, 1);
    else
        unsetenv("LD_PRELOAD");
    free(kept);
}

/* Run as the library is loaded: a process with GTK is the IDE, whose own
 * programs are not to inherit the guard. A process without it (a launcher
 * that starts the IDE) passes it on. */
__attribute__((constructor)) static void keepGuardToThisProcess(void)
{
    if (gtk_window_presentFunction())
        removeFromPreload();
}
