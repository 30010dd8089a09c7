#include "forms/form.h"

#include "forms/picture.h"
#include "forms/platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include <algorithm>

#if defined(MIROVANE_X11) && !QT_CONFIG(xcb)
#undef MIROVANE_X11
#endif

#ifdef MIROVANE_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace forms {

namespace {

int &loadedCount() {
    static int count = 0;
    return count;
}

std::function<void()> &endAction() {
    static std::function<void()> action = [] { QCoreApplication::quit(); };
    return action;
}

Qt::WindowFlags flagsFor(BorderStyle border) {
    switch (border) {
    case BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
        break;
    }
    // A title bar with a close button and no minimise or maximise button.
    const Qt::WindowFlags type = border == BorderStyle::FixedDialog ? Qt::Dialog : Qt::Window;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

#ifdef MIROVANE_X11
xcb_atom_t intern(xcb_connection_t *connection, const char *name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Keeps the window off the task bar. Qt has no flag for it on X11, so the EWMH state
// is set on the unmapped window; Qt merges its own states into it when mapping.
void skipTaskbar(QWidget *window, xcb_connection_t *connection) {
    const xcb_atom_t state = intern(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = intern(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

// An X11 window manager tells the frame in the window's _NET_FRAME_EXTENTS once it
// manages the window, and Qt sends no event for that: watch the property, and check
// the frame once Qt has read the change.
class FrameExtentsWatcher : public QAbstractNativeEventFilter {
public:
    explicit FrameExtentsWatcher(xcb_atom_t extents) : extents_(extents) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->atom != extents_)
            return false;
        if (auto *form = qobject_cast<Form *>(QWidget::find(static_cast<WId>(notify->window))))
            QMetaObject::invokeMethod(form, &Form::checkFrame, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t extents_;
};

// The X11 work a window needs as it is created.
void prepareX11Window(QWidget *window, bool showInTaskbar) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static FrameExtentsWatcher *watcher = nullptr;
    if (!watcher) {
        watcher = new FrameExtentsWatcher(intern(x11->connection(), "_NET_FRAME_EXTENTS"));
        qApp->installNativeEventFilter(watcher);
    }
    if (!showInTaskbar)
        skipTaskbar(window, x11->connection());
}
#endif

} // namespace

Form::Form(const WindowDesign &design)
    : QWidget(nullptr, flagsFor(design.border)), clientWidth_(design.clientWidth),
      clientHeight_(design.clientHeight), fixedSize_(design.border != BorderStyle::None),
      showInTaskbar_(design.showInTaskbar) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (design.backColor) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromRgb(*design.backColor));
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (design.icon)
        setWindowIcon(Picture::fromResource(design.icon).icon());
    placeWindow();
    // The platform window exists from the start, at the design's size, so the frame
    // is known where the platform tells it before the window is shown.
    winId();
#ifdef MIROVANE_X11
    prepareX11Window(this, showInTaskbar_);
#endif
    knownFrame_ = frameMarginsPx();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && !old->isEnabled() && old->window() == this)
            refocusLater();
    });
}

void Form::checkFrame() {
    if (const QMargins frame = frameMarginsPx(); frame != knownFrame_) {
        knownFrame_ = frame;
        frameMarginsChanged();
    }
}

QMargins Form::frameMarginsPx() const {
    const QWindow *handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void Form::placeWindow() {
    const QSize client(toPixels(clientWidth_), toPixels(clientHeight_));
    if (fixedSize_)
        setFixedSize(client);
    // Left and top are those of the outer frame; the client lies inside the frame
    // the platform reports now, the same frame that Width and Height include.
    const QMargins frame = frameMarginsPx();
    setGeometry(QRect(QPoint(toPixels(left_) + frame.left(), toPixels(top_) + frame.top()), client));
}

void Form::setLeft(float twips) {
    left_ = twips;
    placeWindow();
}

void Form::setTop(float twips) {
    top_ = twips;
    placeWindow();
}

float Form::Width() const {
    const QMargins frame = frameMarginsPx();
    return clientWidth_ + toTwips(frame.left() + frame.right());
}

float Form::Height() const {
    const QMargins frame = frameMarginsPx();
    return clientHeight_ + toTwips(frame.top() + frame.bottom());
}

void Form::setWidth(float twips) {
    const QMargins frame = frameMarginsPx();
    clientWidth_ = twips - toTwips(frame.left() + frame.right());
    placeWindow();
}

void Form::setHeight(float twips) {
    const QMargins frame = frameMarginsPx();
    clientHeight_ = twips - toTwips(frame.top() + frame.bottom());
    placeWindow();
}

void Form::centreLeftOnScreen() {
    const float outerWidth = Width();
    setLeft(static_cast<float>(Screen::Width() / 2.0 - outerWidth / 2.0));
}

void Form::centreTopOnScreen() {
    const float outerHeight = Height();
    setTop(static_cast<float>(Screen::Height() / 2.0 - outerHeight / 2.0));
}

void Form::UnloadMe() {
    if (unload_)
        unload_();
}

void Form::addControl(QWidget *control, int tabIndex) {
    controls_.emplace_back(tabIndex, control);
}

Form *Form::of(QWidget *control) {
    return control ? qobject_cast<Form *>(control->window()) : nullptr;
}

void Form::stack(std::initializer_list<QWidget *> topToBottom) {
    for (auto it = std::rbegin(topToBottom); it != std::rend(topToBottom); ++it)
        (*it)->raise();
}

std::vector<std::pair<int, QWidget *>> Form::sortedControls() const {
    std::vector<std::pair<int, QWidget *>> sorted;
    for (const auto &[index, control] : controls_)
        if (control)
            sorted.emplace_back(index, control.data());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return sorted;
}

std::vector<QWidget *> Form::tabOrder() const {
    std::vector<QWidget *> order;
    for (const auto &[index, widget] : sortedControls())
        if (index >= 0 && (widget->focusPolicy() & Qt::TabFocus))
            order.push_back(widget);
    return order;
}

void Form::focusAfter(int index) {
    for (const auto &[i, widget] : sortedControls()) {
        if (i > index && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisible()) {
            widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

Form::~Form() {
    // A window deleted without an unload is unloaded all the same.
    if (std::exchange(loaded_, false))
        detail::windowUnloaded();
}

void Form::load(void (*unload)()) {
    unload_ = unload;
    loaded_ = true;
    const std::vector<QWidget *> order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    detail::windowLoaded();
    Form_Load();
}

void Form::showWindow() {
    show();
    raise();
    activateWindow();
}

void Form::destroyWindow() {
    unload_ = nullptr;
    hide();
    // Unloading may come from one of the window's own handlers, still on the stack.
    deleteLater();
    if (std::exchange(loaded_, false))
        detail::windowUnloaded();
}

// A handler that disables the control with the focus leaves the focus, once it is
// done, on the first control in tab order that can take it, not on whatever
// followed the disabled control.
void Form::refocusLater() {
    if (std::exchange(refocusPending_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refocusPending_ = false;
            for (QWidget *control : tabOrder())
                if (control->isEnabled() && control->isVisible()) {
                    control->setFocus(Qt::OtherFocusReason);
                    return;
                }
        },
        Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent *event) {
    event->accept();
    UnloadMe();
}

bool Form::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::PlatformSurface:
    case QEvent::WindowActivate:
        checkFrame();
        break;
    default:
        break;
    }
    return handled;
}

int Program::loadedWindows() {
    return loadedCount();
}

void Program::setEndAction(std::function<void()> action) {
    endAction() = action ? std::move(action) : [] { QCoreApplication::quit(); };
}

void detail::windowLoaded() {
    ++loadedCount();
}

void detail::windowUnloaded() {
    if (--loadedCount() > 0 || !qApp)
        return;
    // Once the event in hand has been handled, end unless a window was loaded since.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (loadedCount() == 0)
                endAction()();
        },
        Qt::QueuedConnection);
}

} // namespace forms
