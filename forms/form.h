#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

enum class BorderStyle {
    None,        // no frame, no title bar
    FixedSingle, // thin frame with a title bar, not resizable
    FixedDialog, // dialog frame with a title bar, not resizable
};

// What a window is when it is created.
struct WindowDesign {
    BorderStyle border = BorderStyle::None;
    float clientWidth = 0; // twips
    float clientHeight = 0;
    std::optional<QRgb> backColor{};
    const char *icon = nullptr; // picture name, or none
    bool showInTaskbar = true;
};

// A top-level window. Its geometry is kept in twips, single precision, and reads
// back exactly what was written; Width and Height are the outer size, frame and
// title bar included.
class Form : public QWidget {
    Q_OBJECT

public:
    float Left() const { return left_; }
    void setLeft(float twips);
    float Top() const { return top_; }
    void setTop(float twips);
    float Width() const;
    void setWidth(float twips);
    float Height() const;
    void setHeight(float twips);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    bool ShowInTaskbar() const { return design_.showInTaskbar; }
    const WindowDesign &design() const { return design_; }

    // Unloads the window through its default instance.
    void UnloadMe();

    // The controls that can take the focus, in tab order.
    std::vector<QWidget *> tabOrder() const;
    // Moves the focus to the first control after tab index `index` that can take it.
    void focusAfter(int index);

    // Wraps the handling of one input event by a control of the window. If the handling
    // disables the control with the focus, the focus is put right before the next input.
    class InputScope {
    public:
        explicit InputScope(QWidget *control);
        ~InputScope();
        InputScope(const InputScope &) = delete;
        InputScope &operator=(const InputScope &) = delete;

    private:
        QPointer<Form> form_;
    };

    // Called by each control as it is created.
    void addControl(QWidget *control, int tabIndex);

    // Tells the window when the frame the window system reports has changed.
    void checkFrame();

    // The window a control is on.
    static Form *of(QWidget *control);

    // Stacks the given siblings, topmost first.
    static void stack(std::initializer_list<QWidget *> topToBottom);

    ~Form() override;

protected:
    explicit Form(const WindowDesign &design);

    // Centre the outer rectangle on the whole screen, across or down, in single precision.
    void centreLeftOnScreen();
    void centreTopOnScreen();

    // The load step, run once the window and its controls are built.
    virtual void Form_Load() {}
    // The window system has told the outer frame of a shown window.
    virtual void frameMarginsChanged() {}

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    template <class T> friend class DefaultInstance;

    void load(void (*unload)());
    void beginInput();
    void endInput();
    void showWindow();
    void destroyWindow();
    QMargins frameMarginsPx() const;
    std::vector<std::pair<int, QWidget *>> sortedControls() const;
    void placeWindow();

    WindowDesign design_;
    float left_ = 0;
    float top_ = 0;
    float clientWidth_ = 0;
    float clientHeight_ = 0;
    QMargins knownFrame_;
    void (*unload_)() = nullptr;
    bool loaded_ = false;
    std::vector<std::pair<int, QPointer<QWidget>>> controls_;
    int inputDepth_ = 0;
    QPointer<QWidget> focusBeforeInput_;
    std::vector<QWidget *> disabledBeforeInput_;
};

// The windows that are loaded, and the end of the program: it ends once the event
// in hand has been handled with no window loaded.
namespace Program {
int loadedWindows();
// What ending does; by default it quits the application. For tests.
void setEndAction(std::function<void()> action);
} // namespace Program

namespace detail {
void windowLoaded();
void windowUnloaded();
} // namespace detail

// The one default instance of a window class T, created by Load and destroyed by Unload.
template <class T> class DefaultInstance {
public:
    static void Load() {
        if (instance_)
            return;
        T *form = new T;
        instance_ = form;
        form->load(&DefaultInstance::Unload);
    }

    static void Show() {
        Load();
        instance_->showWindow();
    }

    static void Unload() {
        if (T *form = instance_.data()) {
            instance_ = nullptr;
            form->destroyWindow();
        }
    }

    // The loaded window, or null.
    static T *Instance() { return instance_.data(); }

private:
    static inline QPointer<T> instance_;
};

} // namespace forms
