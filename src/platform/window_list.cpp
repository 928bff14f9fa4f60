/*
 * Talks to the X server through libxcb to list top-level windows and to send them requests. The
 * connection is opened lazily by connected() on first use and kept until destruction, so every
 * public call goes through it first. Atom lookups and property reads are synchronous round trips
 * whose replies are freed by the Reply wrapper. Requests to other windows are client messages sent
 * to the root for the window manager, then flushed at once. windows() prefers the manager's client
 * list and falls back to the root's named children when there is none.
 */
#include "platform/window_list.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tessaline::platform {

// Kept behind a pointer so the header needs no xcb types; root is the root window of the screen
// chosen at connect time.
struct X11WindowList::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = 0;
};

namespace {

// xcb replies are allocated with malloc and must be released with free; this wrapper owns one and
// holds null when the request failed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // only_if_exists is 0, so the server creates the atom if it lacks it; a failed reply gives
    // XCB_ATOM_NONE.
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The whole value of a property, at most 64 KiB.
std::vector<char> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                           int* format = nullptr) {
    auto r =
        reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 16384), nullptr));
    // A missing property comes back with type None and is treated like a failed request.
    if (!r || r->type == XCB_ATOM_NONE) return {};
    if (format) *format = r->format;
    const char* data = static_cast<const char*>(xcb_get_property_value(r.get()));
    return std::vector<char>(data, data + xcb_get_property_value_length(r.get()));
}

std::vector<std::uint32_t> words(const std::vector<char>& bytes) {
    // Trailing bytes that do not fill a word are dropped, so 10 bytes give 2 words; memcpy avoids
    // reading the char buffer through a misaligned pointer.
    std::vector<std::uint32_t> out(bytes.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
}

void send_to_root(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, xcb_atom_t type,
                  std::uint32_t d0, std::uint32_t d1 = 0, std::uint32_t d2 = 0) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = type;
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    e.data.data32[2] = d2;
    // EWMH requests go to the root with both substructure masks, so the window manager, which
    // listens on the root, receives them.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted) {
    // _NET_SUPPORTED lists the atoms the window manager implements; without a manager it is empty
    // and this returns false.
    for (const std::uint32_t a : words(property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)))
        if (a == wanted) return true;
    return false;
}

}  // namespace

X11WindowList::X11WindowList(QString display) : display_(std::move(display)) {}

X11WindowList::~X11WindowList() {
    // c_ exists only after a successful connect, so otherwise there is nothing to release.
    if (c_) {
        xcb_disconnect(c_->xcb);
        delete c_;
    }
}

bool X11WindowList::connected() {
    // The first successful connection is kept and reused by every later call.
    if (c_) return true;
    const QByteArray name = display_.toLocal8Bit();
    // With no display given and DISPLAY unset there is nowhere to connect, so no attempt is made.
    if (display_.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    int screen_number = 0;
    xcb_connection_t* xcb =
        xcb_connect(display_.isEmpty() ? nullptr : name.constData(), &screen_number);
    // xcb_connect returns a connection object even on failure, and that object still has to be
    // disconnected.
    if (xcb_connection_has_error(xcb)) {
        xcb_disconnect(xcb);
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    // Steps to the screen number xcb_connect reported; running out of screens is treated as having
    // no display.
    for (int i = 0; i < screen_number && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(xcb);
        return false;
    }
    c_ = new Connection{xcb, it.data->root};
    return true;
}

QList<TopLevelWindow> X11WindowList::windows() {
    QList<TopLevelWindow> list;
    if (!connected()) return list;
    xcb_connection_t* c = c_->xcb;
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t net_name = atom(c, "_NET_WM_NAME");
    const xcb_atom_t net_pid = atom(c, "_NET_WM_PID");
    std::vector<std::uint32_t> ids =
        words(property(c, c_->root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW));
    // A non-empty _NET_CLIENT_LIST means a window manager is running, and its list is used as it
    // stands.
    const bool managed = !ids.empty();
    if (!managed) {
        // Without one, the root's direct children stand in; they include unnamed helper windows,
        // which are filtered below.
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, c_->root), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            ids.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }
    for (const std::uint32_t id : ids) {
        TopLevelWindow w;
        w.id = id;
        std::vector<char> title = property(c, id, net_name, utf8);
        // The legacy WM_NAME, in any type, is the fallback when _NET_WM_NAME is absent; it is
        // still decoded as UTF-8.
        if (title.empty()) title = property(c, id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        w.title = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
        if (!managed && w.title.isEmpty()) continue;  // unnamed helper windows
        // WM_CLASS holds the instance and the class, each ended by a NUL.
        const std::vector<char> cls = property(c, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        const QList<QByteArray> parts =
            QByteArray(cls.data(), static_cast<qsizetype>(cls.size())).split('\0');
        if (parts.size() > 1) w.window_class = QString::fromLocal8Bit(parts[1]);
        const std::vector<std::uint32_t> pid = words(property(c, id, net_pid, XCB_ATOM_CARDINAL));
        // Only the first word of _NET_WM_PID is used; pid stays 0 when the property is absent.
        if (!pid.empty()) w.pid = pid[0];
        list.append(w);
    }
    return list;
}

bool X11WindowList::restore(std::uint32_t id) {
    if (!connected()) return false;
    xcb_connection_t* c = c_->xcb;
    // _NET_WM_STATE_REMOVE (0) of both maximised states, then of the hidden state; mapping
    // brings back a minimised window even without a window manager.
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    // One message can name two properties: action 0 removes, and data1 and data2 carry both
    // maximised states.
    send_to_root(c, c_->root, id, state, 0, atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                 atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    send_to_root(c, c_->root, id, state, 0, atom(c, "_NET_WM_STATE_HIDDEN"));
    // Mapping is requested as well, so a minimised window reappears even without a window manager.
    xcb_map_window(c, id);
    // A positive flush only means the requests reached the server's queue, not that the window
    // changed.
    return xcb_flush(c) > 0;
}

bool X11WindowList::raise(std::uint32_t id) {
    if (!connected()) return false;
    xcb_connection_t* c = c_->xcb;
    // The window manager is asked to activate the window; stacking is also requested directly, for
    // setups without a manager.
    send_to_root(c, c_->root, id, atom(c, "_NET_ACTIVE_WINDOW"), 2 /* from a pager */);
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    return xcb_flush(c) > 0;
}

bool X11WindowList::close(std::uint32_t id) {
    if (!connected()) return false;
    xcb_connection_t* c = c_->xcb;
    const xcb_atom_t net_close = atom(c, "_NET_CLOSE_WINDOW");
    if (supported(c, c_->root, net_close)) {
        // The data are the timestamp and source indication 2, the same source value raise uses.
        send_to_root(c, c_->root, id, net_close, XCB_CURRENT_TIME, 2);
        return xcb_flush(c) > 0;
    }
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t delete_window = atom(c, "WM_DELETE_WINDOW");
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = id;
    e.type = protocols;
    e.data.data32[0] = delete_window;
    e.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the window itself with an empty mask, which delivers it to the client that created
    // the window; that client decides whether and when to close.
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    return xcb_flush(c) > 0;
}

}  // namespace tessaline::platform
