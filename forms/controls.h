#pragma once

#include "forms/form.h"
#include "forms/picture.h"
#include "forms/platform.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <optional>
#include <string_view>

class QShortcut;

namespace forms {

// A font of the design; a size of 0 means the platform's default dialog font.
struct FontDesign {
    float points = 0;
    bool bold = false;
};

QFont fontFor(const FontDesign &font);

enum class Alignment { Left, Centre };
enum class ControlBorder { None, Single };

// What a control is when its window is created. Each kind reads the fields it has.
struct ControlDesign {
    float left = 0; // twips, from the container's top-left corner
    float top = 0;
    float width = 0;
    float height = 0;
    int tabIndex = -1; // -1: not in the tab order
    std::string_view caption{};
    FontDesign font{};
    std::optional<QRgb> foreColor{};
    std::optional<QRgb> backColor{};
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool opaque = false; // labels: paint the back colour
    ControlBorder border = ControlBorder::None;
    bool visible = true;
    bool cancel = false;     // buttons: Esc presses it
    bool multiLine = false;  // text boxes
    bool takesFocus = false; // panels
    const char *picture = nullptr;
};

// Removes the access-key markers of a caption: "&x" draws x underlined and "&&" draws
// one "&". underlined is set to the index of the underlined character, or -1.
QString withoutAccessKey(const QString &caption, int *underlined = nullptr);

// Place and size in twips, kept as written and applied to the widget in whole pixels.
template <class Widget> class Control : public Widget {
public:
    float Left() const { return left_; }
    void setLeft(float twips) {
        left_ = twips;
        place();
    }
    float Top() const { return top_; }
    void setTop(float twips) {
        top_ = twips;
        place();
    }
    float Width() const { return width_; }
    void setWidth(float twips) {
        width_ = twips;
        place();
    }
    float Height() const { return height_; }
    void setHeight(float twips) {
        height_ = twips;
        place();
    }
    int TabIndex() const { return tabIndex_; }

protected:
    Control(QWidget &container, const ControlDesign &design)
        : Widget(childArea(container)), left_(design.left), top_(design.top), width_(design.width),
          height_(design.height), tabIndex_(design.tabIndex) {
        Widget::setFont(fontFor(design.font));
        if (!design.visible)
            Widget::setVisible(false);
        if (Form *form = Form::of(&container))
            form->addControl(this, tabIndex_);
        place();
    }

    void place() {
        const int x = toPixels(left_);
        const int y = toPixels(top_);
        Widget::setGeometry(x, y, toPixels(left_ + width_) - x, toPixels(top_ + height_) - y);
    }

private:
    static QWidget *childArea(QWidget &container);

    float left_;
    float top_;
    float width_;
    float height_;
    int tabIndex_;
};

// A label: a caption with an access key, drawn left or centred, wrapped at blanks and
// clipped to its size, or sized to its caption.
class Label : public Control<QWidget> {
public:
    Label(QWidget &container, const ControlDesign &design);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor &colour);
    QColor BackColor() const { return backColor_; }
    bool AutoSize() const { return autoSize_; }
    bool Opaque() const { return opaque_; }
    Alignment alignment() const { return alignment_; }
    ControlBorder Border() const { return border_; }
    // The text as drawn, and the index of its underlined character (-1 for none).
    QString displayedText() const { return withoutAccessKey(caption_); }
    int underlinedIndex() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitToCaption();

    QString caption_;
    QColor foreColor_;
    QColor backColor_;
    Alignment alignment_;
    bool autoSize_;
    bool opaque_;
    ControlBorder border_;
    int shortcutId_ = 0;
};

// A push button; Alt and its access key, or Esc for the cancel button, press it while
// it is enabled.
class CommandButton : public Control<QPushButton> {
public:
    CommandButton(QWidget &container, const ControlDesign &design);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Cancel() const { return cancel_ != nullptr; }
    std::optional<QColor> BackColor() const { return backColor_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void press();

    QShortcut *cancel_ = nullptr;
    std::optional<QColor> backColor_;
};

// A text box; it shows its text as it is, "&" included, wrapped at words, with no
// scroll bars. The program only writes it.
class TextBox : public Control<QTextEdit> {
public:
    TextBox(QWidget &container, const ControlDesign &design);

    QString Text() const { return text_; }
    void setText(const QString &text);
    bool MultiLine() const { return multiLine_; }
    QColor BackColor() const;
    Alignment alignment() const { return alignment_; }
    ControlBorder Border() const { return border_; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QString text_;
    bool multiLine_;
    Alignment alignment_;
    ControlBorder border_;
};

// A frame that groups controls, with or without a caption.
class Frame : public Control<QGroupBox> {
public:
    Frame(QWidget &container, const ControlDesign &design);

    QString Caption() const { return title(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A panel with a back colour and a sunken border; its controls are placed from the
// top-left corner inside the border.
class Panel : public Control<QFrame> {
public:
    Panel(QWidget &container, const ControlDesign &design);

    QColor BackColor() const;
    ControlBorder Border() const { return border_; }
    QWidget &area() { return *area_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *area_;
    ControlBorder border_;
};

// An image control: its picture at the picture's own size from the top-left corner,
// never stretched; transparent pixels show the container.
class Image : public Control<QWidget> {
public:
    Image(QWidget &container, const ControlDesign &design);

    const Picture &picture() const { return picture_; }
    void setPicture(const Picture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture picture_;
};

template <class Widget> QWidget *Control<Widget>::childArea(QWidget &container) {
    if (auto *panel = dynamic_cast<Panel *>(&container))
        return &panel->area();
    return &container;
}

} // namespace forms
