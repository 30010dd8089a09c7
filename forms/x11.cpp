#include "forms/x11.h"

#ifdef MIROVANE_X11

#include "forms/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace forms::x11 {

namespace {

xcb_atom_t intern(xcb_connection_t *connection, const char *name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_connection_t *connectionOf() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

xcb_window_t windowOf(Form &form) {
    return static_cast<xcb_window_t>(form.winId());
}

// Keeps the window off the task bar. Qt has no flag for it on X11, so the EWMH state
// is set on the unmapped window; Qt merges its own states into it when mapping.
void skipTaskbar(xcb_connection_t *c, xcb_window_t window) {
    const xcb_atom_t state = intern(c, "_NET_WM_STATE");
    const xcb_atom_t skip = intern(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state != XCB_ATOM_NONE && skip != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &skip);
}

// What the window manager may do with the window (Motif hints): close it always,
// move it only where it has a frame, resize it never. Qt's decorations are kept.
void limitFunctions(xcb_connection_t *c, xcb_window_t window, bool movable) {
    constexpr std::uint32_t FlagFunctions = 1, FuncMove = 4, FuncClose = 32;
    const xcb_atom_t motif = intern(c, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    std::array<std::uint32_t, 5> hints{}; // flags, functions, decorations, input mode, status
    const auto cookie = xcb_get_property(c, 0, window, motif, motif, 0, hints.size());
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply));
        std::memcpy(hints.data(), xcb_get_property_value(reply), std::min(length, sizeof hints));
        std::free(reply);
    }
    hints[0] |= FlagFunctions;
    hints[1] = FuncClose | (movable ? FuncMove : 0);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, hints.size(), hints.data());
}

std::uint32_t lengthOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property) {
    const auto cookie = xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    const std::uint32_t length = reply ? reply->bytes_after : 0;
    std::free(reply);
    return length;
}

// Qt names a window without a title after the application and makes a dialog
// transient for the application's group leader, when it creates or shows the window
// and at other times: each time, what the design says is written back.
void restoreHints(Form &form) {
    xcb_connection_t *c = connectionOf();
    const xcb_window_t window = windowOf(form);
    if (form.Caption().isEmpty()) {
        const std::pair<xcb_atom_t, xcb_atom_t> names[] = {
            {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}, {intern(c, "_NET_WM_NAME"), intern(c, "UTF8_STRING")}};
        for (const auto &[name, type] : names)
            if (lengthOf(c, window, name) > 0)
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, type, 8, 0, "");
    }
    xcb_delete_property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
}

// Watches the properties of the program's windows: the frame that a window manager
// tells in _NET_FRAME_EXTENTS once it manages a window (Qt sends no event for it),
// and the hints that Qt writes. A window that another client destroys is unloaded,
// as one that the user closes.
class Watcher : public QAbstractNativeEventFilter {
public:
    explicit Watcher(xcb_connection_t *c)
        : extents_(intern(c, "_NET_FRAME_EXTENTS")), hints_{XCB_ATOM_WM_NAME, intern(c, "_NET_WM_NAME"),
                                                            XCB_ATOM_WM_TRANSIENT_FOR} {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
            Form *form = formOf(notify->window);
            if (!form)
                break;
            if (notify->atom == extents_)
                QMetaObject::invokeMethod(form, &Form::checkFrame, Qt::QueuedConnection);
            else if (notify->state == XCB_PROPERTY_NEW_VALUE &&
                     std::find(hints_.begin(), hints_.end(), notify->atom) != hints_.end())
                QMetaObject::invokeMethod(
                    form, [form] { restoreHints(*form); }, Qt::QueuedConnection);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *notify = static_cast<const xcb_destroy_notify_event_t *>(message);
            if (Form *form = formOf(notify->window))
                QMetaObject::invokeMethod(form, &Form::UnloadMe, Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static Form *formOf(xcb_window_t window) {
        return qobject_cast<Form *>(QWidget::find(static_cast<WId>(window)));
    }

    xcb_atom_t extents_;
    std::array<xcb_atom_t, 3> hints_;
};

} // namespace

void prepare(Form &form) {
    xcb_connection_t *c = connectionOf();
    if (!c)
        return;
    static Watcher *watcher = nullptr;
    if (!watcher) {
        watcher = new Watcher(c);
        qApp->installNativeEventFilter(watcher);
    }
    const xcb_window_t window = windowOf(form);
    if (!form.design().showInTaskbar)
        skipTaskbar(c, window);
    limitFunctions(c, window, form.design().border != BorderStyle::None);
    restoreHints(form);
}

} // namespace forms::x11

#endif
