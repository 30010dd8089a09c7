#include "forms/form.h"

#include "forms/picture.h"
#include "forms/platform.h"
#include "forms/x11.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include <algorithm>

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

} // namespace

Form::Form(const WindowDesign &design)
    : QWidget(nullptr, flagsFor(design.border)), design_(design), clientWidth_(design.clientWidth),
      clientHeight_(design.clientHeight) {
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
    x11::prepare(*this);
    knownFrame_ = frameMarginsPx();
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
    // No window is resized by the user: the window system is told the one size.
    const QSize client(toPixels(clientWidth_), toPixels(clientHeight_));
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
    // Keys already on their way to the window find it disabled.
    setEnabled(false);
    hide();
    // Unloading may come from one of the window's own handlers, still on the stack.
    deleteLater();
    if (std::exchange(loaded_, false))
        detail::windowUnloaded();
}

void Form::beginInput() {
    if (inputDepth_++ > 0)
        return;
    focusBeforeInput_ = focusWidget();
    disabledBeforeInput_.clear();
    for (QWidget *control : tabOrder())
        if (!control->isEnabled())
            disabledBeforeInput_.push_back(control);
}

// The handler disabled the control with the focus: the focus goes to the first control
// in tab order that the handler enabled, or to none, so that the next key does not
// reach whatever followed the disabled control.
void Form::endInput() {
    if (--inputDepth_ > 0 || !isEnabled() || !focusBeforeInput_ || focusBeforeInput_->isEnabled())
        return;
    for (QWidget *control : tabOrder())
        if (control->isEnabled() && control->isVisible() &&
            std::find(disabledBeforeInput_.begin(), disabledBeforeInput_.end(), control) !=
                disabledBeforeInput_.end()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
}

Form::InputScope::InputScope(QWidget *control) : form_(Form::of(control)) {
    if (form_)
        form_->beginInput();
}

Form::InputScope::~InputScope() {
    if (form_)
        form_->endInput();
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
