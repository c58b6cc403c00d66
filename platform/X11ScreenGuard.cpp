// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11ScreenGuard.h"

#include "SessionScreenSaver.h"
#include "X11Connection.h"

#include <algorithm>
#include <vector>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

using X11::reply;

// Decides whether the screen is locked, covered or left idle, by asking the X server and the
// session's screen saver. A look may be split in two: askAhead sends the questions without
// waiting, and screenLocked collects the answers, sending the questions itself when nobody did.
// The cookies, m_asked and m_windows carry a look from one half to the other; m_children and
// m_frames carry knowledge from one look to the next. userAway only reads the idle time which the
// last collected look left behind, while fullScreenInFront is independent and waits for its own
// answers.
std::unique_ptr<X11ScreenGuard> X11ScreenGuard::open(xcb_connection_t* qtConnection)
{
    xcb_connection_t* connection = X11::connect();
    if (!connection)
        return nullptr;
    const xcb_setup_t* qtSetup = xcb_get_setup(qtConnection);
    return std::unique_ptr<X11ScreenGuard>(
        new X11ScreenGuard(connection, qtSetup->resource_id_base, qtSetup->resource_id_mask));
}

// Takes over the connection, which the destructor closes. The root is that of the display's first
// screen, while ownBase and ownMask describe the ids of the other connection, Qt's.
X11ScreenGuard::X11ScreenGuard(xcb_connection_t* connection, quint32 ownBase, quint32 ownMask)
    : m_connection(connection)
    , m_ownBase(ownBase)
    , m_ownMask(ownMask)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_sessionSaver(new SessionScreenSaver(this))
{ }

X11ScreenGuard::~X11ScreenGuard()
{
    xcb_disconnect(m_connection);
}

// xcb keeps every reply until it is claimed or discarded, so a look that is given up has to name
// each of its cookies here or the replies would pile up. Does nothing when no look is pending.
void X11ScreenGuard::discardPending()
{
    if (!m_asked)
        return;
    // Without the extension no question was sent, and the cookie would still be that of an earlier
    // look or zero.
    if (m_saverAsked)
        xcb_discard_reply(m_connection, m_saverCookie.sequence);
    xcb_discard_reply(m_connection, m_treeCookie.sequence);
    for (const WindowQuestions& asked : m_windows) {
        xcb_discard_reply(m_connection, asked.attributes.sequence);
        xcb_discard_reply(m_connection, asked.geometry.sequence);
    }
    m_windows.clear();
    m_asked = false;
}

// Sends two requests and returns without waiting. Both cookies must later be read or discarded,
// exactly once.
X11ScreenGuard::WindowQuestions X11ScreenGuard::askWindow(xcb_window_t window)
{
    return {window, xcb_get_window_attributes(m_connection, window), xcb_get_geometry(m_connection, window)};
}

// May be called again before screenLocked has collected the answers: the earlier round is then
// discarded and replaced.
void X11ScreenGuard::askAhead()
{
    discardPending();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &xcb_screensaver_id);
    m_saverAsked = extension && extension->present;
    if (m_saverAsked)
        m_saverCookie = xcb_screensaver_query_info(m_connection, m_root);
    m_treeCookie = xcb_query_tree(m_connection, m_root);
    // The top-level windows seldom change between flashes: those of the last look are asked of
    // at once, so that all the answers are in by the flash's start.
    for (xcb_window_t child : m_children)
        m_windows.push_back(askWindow(child));
    // Without the flush the requests could sit in xcb's buffer until somebody waits for a reply,
    // and nothing would be gained by asking early.
    xcb_flush(m_connection);
    m_asked = true;
}

// Collects one look. The session's saver is asked first because its yes settles the matter; the X
// answers are then dropped, and the idle time stays that of the look before.
bool X11ScreenGuard::screenLocked(const QRect& screen)
{
    if (m_sessionSaver->isActive()) {
        discardPending();
        return true;
    }
    // Whatever was not asked ahead is asked now.
    if (!m_asked)
        askAhead();
    // Cleared before the replies are read, since a cookie can be claimed only once: a later
    // discardPending must not touch these again.
    m_asked = false;
    const auto saver
        = reply(m_saverAsked ? xcb_screensaver_query_info_reply(m_connection, m_saverCookie, nullptr) : nullptr);
    m_saverOn = saver && saver->state == XCB_SCREENSAVER_STATE_ON;
    // -1 marks the time as unknown, which userAway passes on as no answer.
    m_msSinceInput = saver ? static_cast<qint64>(saver->ms_since_user_input) : -1;
    // If this reply fails, m_children stays empty; every window asked about then counts as gone,
    // so none can be reported as covering.
    const auto tree = reply(xcb_query_tree_reply(m_connection, m_treeCookie, nullptr));
    m_children.clear();
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        m_children.assign(children, children + xcb_query_tree_children_length(tree.get()));
    }
    // Windows new since the last look are asked of now, all at once.
    std::vector<WindowQuestions> asked = std::move(m_windows);
    // A moved-from vector has no guaranteed content, and the next askAhead appends to this one.
    m_windows.clear();
    // Only the part asked ahead needs searching, as the rest is added from the tree itself. With A
    // and B asked ahead and a tree of B and C, only C is asked now; A's answers are still read but
    // not judged.
    const std::size_t askedAhead = asked.size();
    for (xcb_window_t child : m_children) {
        if (std::none_of(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(askedAhead),
                [child](const WindowQuestions& a) { return a.window == child; }))
            asked.push_back(askWindow(child));
    }
    // Worked out even when the saver is on, because this call also reads the window replies that
    // are due.
    const bool covered = coveredByAnotherProgram(screen, asked);
    return covered || m_saverOn;
}

// With 75000 ms since the last input, an idleMs of 60000 gives true and one of 90000 gives false.
std::optional<bool> X11ScreenGuard::userAway(qint64 idleMs)
{
    if (m_msSinceInput < 0)
        return std::nullopt;
    return m_msSinceInput >= idleMs;
}

// The server gives each client a range of ids: the mask covers the bits the client chooses, the
// rest equal its base. With base 0x04600000 and mask 0x001fffff, 0x04600007 is ours and 0x04800007
// is not.
bool X11ScreenGuard::ours(quint32 window) const
{
    return (window & ~m_ownMask) == m_ownBase;
}

bool X11ScreenGuard::coveredByAnotherProgram(const QRect& screen, const std::vector<WindowQuestions>& asked)
{
    bool covered = false;
    for (const WindowQuestions& window : asked) {
        // Every answer is read, so none is left waiting on the connection.
        const auto attribute = reply(xcb_get_window_attributes_reply(m_connection, window.attributes, nullptr));
        const auto geometry = reply(xcb_get_geometry_reply(m_connection, window.geometry, nullptr));
        // Once a covering window is found the loop goes on only to read replies. Windows that have
        // left the tree since they were asked about are passed over as well.
        if (covered || !attribute || !geometry || ours(window.window)
            || std::find(m_children.begin(), m_children.end(), window.window) == m_children.end())
            continue;
        if (!attribute->override_redirect || attribute->map_state != XCB_MAP_STATE_VIEWABLE
            || attribute->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        // Within a pixel or two: one locker keeps a hair's breadth free around a window of its
        // own, so that a compositor goes on drawing what it puts in the overlay.
        const QRect area(geometry->x, geometry->y, geometry->width, geometry->height);
        // On a 1920x1080 screen at 0,0, a window at 1,1 of 1918x1078 grows to 1922x1082 at -1,-1
        // and counts as covering.
        if (!area.adjusted(-2, -2, 2, 2).contains(screen))
            continue;
        // Known frames are skipped before holdsManagedWindow, which waits for the server at each
        // level it searches.
        if (std::find(m_frames.begin(), m_frames.end(), window.window) != m_frames.end())
            continue;
        if (holdsManagedWindow(window.window, 2)) {
            m_frames.push_back(window.window);
            continue;
        }
        covered = true;
    }
    // A frame's number may come back for another window once the frame is gone.
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                       [this](xcb_window_t frame) {
                           return std::find(m_children.begin(), m_children.end(), frame) == m_children.end();
                       }),
        m_frames.end());
    return covered;
}

// A window manager's frame holds a window it manages, which carries WM_STATE, or frames that do
// (i3's workspace holds its windows' frames); a locker's window holds none.
bool X11ScreenGuard::holdsManagedWindow(xcb_window_t window, int depth)
{
    if (!m_wmStateAtom)
        m_wmStateAtom = X11::internAtom(m_connection, "WM_STATE");
    const auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> inside(children, children + xcb_query_tree_children_length(tree.get()));
    std::vector<xcb_get_property_cookie_t> states;
    // A length of zero fetches no content: the reply's type alone tells whether the window has the
    // property. All requests go out before the first reply is awaited, which saves a round trip
    // per child.
    for (xcb_window_t child : inside)
        states.push_back(xcb_get_property(m_connection, 0, child, m_wmStateAtom, m_wmStateAtom, 0, 0));
    bool managed = false;
    // Runs to the end even after a match, so that no reply is left unclaimed.
    for (const xcb_get_property_cookie_t& cookie : states) {
        const auto state = reply(xcb_get_property_reply(m_connection, cookie, nullptr));
        managed = managed || (state && state->type == m_wmStateAtom);
    }
    if (managed || depth <= 1)
        return managed;
    // Called with depth 2, this looks at the children and then at the grandchildren, and stops
    // there.
    return std::any_of(inside.begin(), inside.end(),
        [this, depth](xcb_window_t child) { return holdsManagedWindow(child, depth - 1); });
}

// Judges the active window as the window manager names it on the root. Whatever cannot be found
// out, such as a missing atom or reply, counts as not full screen; one of the program's own
// windows does too.
bool X11ScreenGuard::fullScreenInFront(const QRect& screen)
{
    const quint32 activeAtom = X11::internAtom(m_connection, "_NET_ACTIVE_WINDOW", true);
    const quint32 stateAtom = X11::internAtom(m_connection, "_NET_WM_STATE", true);
    const quint32 fullScreenAtom = X11::internAtom(m_connection, "_NET_WM_STATE_FULLSCREEN", true);
    if (!activeAtom || !stateAtom)
        return false;
    const auto active = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!active || xcb_get_property_value_length(active.get()) < 4)
        return false;
    const xcb_window_t window = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
    if (!window || ours(window))
        return false;
    const auto states = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (states && fullScreenAtom) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        // The length is in bytes and an atom takes four. A window without the property gives 0 and
        // goes on to the comparison of areas.
        const int n = xcb_get_property_value_length(states.get()) / 4;
        for (int i = 0; i < n; ++i) {
            if (values[i] == fullScreenAtom)
                return true;
        }
    }
    // Or a window that covers the whole screen without saying so.
    const auto geometry = reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // The geometry's own position is relative to the parent, often a frame, so the window's origin
    // is translated to root coordinates before it is compared with the screen.
    const auto place = reply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!geometry || !place)
        return false;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height).contains(screen);
}
