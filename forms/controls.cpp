/*
 * Draws and drives the controls of a form on top of Qt widgets, each set up once from its
 * ControlDesign. The Control base has already set the parent, font and geometry and registered the
 * control with its form when a constructor here runs, so these add only colours, focus policy,
 * caption and border. Captions keep their access-key markers and are stripped for measuring and
 * drawing. Keyboard and mouse input to a button runs inside a Form::InputScope, which lets the
 * form move the focus if a handler disables the control that had it.
 */
#include "forms/controls.h"

#include <QKeySequence>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTextLayout>

#include <cmath>

namespace forms {

QFont fontFor(const FontDesign &design) {
    // The dialog font's nearest face where it is missing: a sans face of its widths.
    static const bool substituted = [] {
        // The substitution table belongs to the whole application, so the static initialiser fills
        // it once, on the first call.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arial")});
        return true;
    }();
    Q_UNUSED(substituted);
    // Size 0 gives the dialog font at 8.25 points, and bold still applies to it; size 12 gives
    // Times New Roman at 12.
    const bool dialogFont = design.points <= 0;
    QFont font(dialogFont ? QStringLiteral("MS Sans Serif") : QStringLiteral("Times New Roman"));
    font.setStyleHint(dialogFont ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(dialogFont ? 8.25 : design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    // Whole-pixel advances, as the texts were measured for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// "R&&D &x" becomes "R&D x" with index 4: the index counts in the stripped text, not in the
// caption.
QString withoutAccessKey(const QString &caption, int *underlined) {
    QString shown;
    shown.reserve(caption.size());
    int key = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" at the very end marks nothing and is kept as text.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            // Only the first marker counts; later ones are removed without an underline. The size
            // is read before the character is added, so it is that character's index.
            if (caption[i] != QLatin1Char('&') && key < 0)
                key = static_cast<int>(shown.size());
        }
        shown += caption[i];
    }
    if (underlined)
        *underlined = key;
    return shown;
}

namespace {

QColor colourOr(const std::optional<QRgb> &rgb, const QColor &fallback) {
    return rgb ? QColor::fromRgb(*rgb) : fallback;
}

Qt::Alignment qtAlignment(Alignment alignment) {
    return alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Changes one palette role of this widget and leaves the others. Despite the name it serves for
// the text colour too.
void setBackground(QWidget &widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette p = widget.palette();
    p.setColor(role, colour);
    widget.setPalette(p);
}

} // namespace

// Label

Label::Label(QWidget &container, const ControlDesign &design)
    : Control(container, design),
      foreColor_(colourOr(design.foreColor, palette().color(QPalette::WindowText))),
      backColor_(colourOr(design.backColor, palette().color(QPalette::Window))), alignment_(design.alignment),
      autoSize_(design.autoSize), opaque_(design.opaque), border_(design.border) {
    setFocusPolicy(Qt::NoFocus);
    // Comes last, since fitting to the caption needs the font and autoSize_.
    setCaption(QString::fromLatin1(design.caption.data(), static_cast<qsizetype>(design.caption.size())));
}

void Label::setCaption(const QString &caption) {
    caption_ = caption;
    // An id of 0 means no key is held. The old key is released first, or the label would go on
    // answering to it.
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    if (const QKeySequence key = QKeySequence::mnemonic(caption_); !key.isEmpty())
        shortcutId_ = grabShortcut(key);
    fitToCaption();
    update();
}

void Label::setForeColor(const QColor &colour) {
    foreColor_ = colour;
    update();
}

int Label::underlinedIndex() const {
    int index = -1;
    withoutAccessKey(caption_, &index);
    return index;
}

// Measures the caption on one line without its markers. Fractions are rounded up so that the last
// character is not cut: 120.3 pixels become 121. Only the size changes, so the label grows right
// and down from its corner.
void Label::fitToCaption() {
    if (!autoSize_)
        return;
    const QFontMetricsF metrics(font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(displayedText())));
    const int height = static_cast<int>(std::ceil(metrics.height()));
    setWidth(toTwips(width));
    setHeight(toTwips(height));
}

void Label::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Unless opaque, nothing is filled and the container shows through.
    if (opaque_)
        painter.fillRect(rect(), backColor_);
    if (border_ == ControlBorder::Single) {
        // A sunken line: dark above and to the left, light below and to the right.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }

    int underlined = -1;
    const QString text = withoutAccessKey(caption_, &underlined);
    // The border is already drawn at this point, so a label without a caption can serve as a plain
    // line.
    if (text.isEmpty())
        return;
    QTextLayout layout(text, font());
    QTextOption option(qtAlignment(alignment_));
    option.setWrapMode(autoSize_ ? QTextOption::NoWrap : QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    if (underlined >= 0) {
        QTextLayout::FormatRange range;
        // The text layout knows nothing of "&", so the underline is set as a format on that one
        // character.
        range.start = underlined;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout.setFormats(formats);

    // Lines past the label's lower edge are clipped by the widget.
    const QFontMetricsF metrics(font());
    qreal y = 0;
    layout.beginLayout();
    // The width must be set before the next line is created, because it decides how much text this
    // one takes. With a height of 13 the lines start at 0, 13 and 26; an invalid line means the
    // text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += metrics.height();
    }
    layout.endLayout();
    painter.setPen(foreColor_);
    layout.draw(&painter, QPointF(0, 0));
}

bool Label::event(QEvent *event) {
    // A label cannot take the focus, so its key passes it on: a label with tab index 4 gives it to
    // the first usable control above 4. Other shortcuts go to the base class.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == shortcutId_) {
        if (Form *form = Form::of(this))
            form->focusAfter(TabIndex());
        return true;
    }
    return Control::event(event);
}

// CommandButton

CommandButton::CommandButton(QWidget &container, const ControlDesign &design) : Control(container, design) {
    setText(QString::fromLatin1(design.caption.data(), static_cast<qsizetype>(design.caption.size())));
    // Qt's own handling of Return in dialogs is turned off; keyPressEvent does it.
    setAutoDefault(false);
    // Without a tab index the button can still be focused by a click, but not by Tab.
    setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    if (design.backColor) {
        backColor_ = QColor::fromRgb(*design.backColor);
        setBackground(*this, QPalette::Button, *backColor_);
    }
    if (design.cancel) {
        // The shortcut belongs to the window, not the button, so Esc works wherever the focus is
        // in it.
        cancel_ = new QShortcut(QKeySequence(Qt::Key_Escape), window(), nullptr, nullptr, Qt::WindowShortcut);
        connect(cancel_, &QShortcut::activated, this, &CommandButton::press);
    }
}

void CommandButton::press() {
    // The Esc shortcut fires whatever the state of the button, so a disabled or hidden one is
    // turned away here.
    if (isEnabled() && isVisible()) {
        Form::InputScope scope(this);
        click();
    }
}

bool CommandButton::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Shortcut: {
        // The access key presses the button at once, as a click would; a key that two
        // controls share only moves the focus between them.
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (shortcut->key() != QKeySequence::mnemonic(text()))
            break;
        if (isEnabled()) {
            // The focus moves before the press because InputScope notes the focused control at its
            // start. If the handler then disables this button, the form can find another place for
            // the focus.
            setFocus(Qt::ShortcutFocusReason);
            if (!shortcut->isAmbiguous())
                press();
        }
        // The key counts as handled even when the button is disabled.
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The base class emits clicked from inside these events, so the scope has to last until it
        // returns. Scopes may nest: only the outermost one settles the focus.
        Form::InputScope scope(this);
        return Control::event(event);
    }
    default:
        break;
    }
    return Control::event(event);
}

// Return and Enter press the button with the focus at once, as Space does on its
// release; a held key presses it once.
void CommandButton::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, which is masked out; with Ctrl, Alt or
    // Shift held the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    Control::keyPressEvent(event);
}

// TextBox

TextBox::TextBox(QWidget &container, const ControlDesign &design)
    : Control(container, design), multiLine_(design.multiLine), alignment_(design.alignment),
      border_(design.border) {
    // The box only displays: it takes no focus, no selection and no typing.
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(multiLine_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WordWrap);
    setFrameStyle(border_ == ControlBorder::Single ? (QFrame::StyledPanel | QFrame::Sunken)
                                                   : QFrame::NoFrame);
    document()->setDocumentMargin(2);
    if (design.backColor)
        setBackground(*this, QPalette::Base, QColor::fromRgb(*design.backColor));
    if (design.foreColor)
        setBackground(*this, QPalette::Text, QColor::fromRgb(*design.foreColor));
    setText(QString::fromLatin1(design.caption.data(), static_cast<qsizetype>(design.caption.size())));
}

void TextBox::setText(const QString &text) {
    text_ = text;
    // text_ keeps the text as given and only the shown copy is changed. A box of one line shows
    // what comes before the first break: "A\r\nB" shows "A".
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!multiLine_)
        shown = shown.section(QLatin1Char('\n'), 0, 0);
    setPlainText(shown);
    QTextOption option = document()->defaultTextOption();
    // Set on the document, so the alignment holds for every paragraph.
    option.setAlignment(qtAlignment(alignment_));
    option.setWrapMode(multiLine_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
}

QColor TextBox::BackColor() const {
    return palette().color(QPalette::Base);
}

// Without scroll bars the box does not scroll: its first line stays at the top.
void TextBox::wheelEvent(QWheelEvent *event) {
    // Left unaccepted, the event can go on to the parent widget.
    event->ignore();
}

// Frame

Frame::Frame(QWidget &container, const ControlDesign &design) : Control(container, design) {
    setTitle(QString::fromLatin1(design.caption.data(), static_cast<qsizetype>(design.caption.size())));
    setFocusPolicy(Qt::NoFocus);
}

// An etched line round the frame, its caption standing on the top line; the inside
// shows the container's colour.
void Frame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = withoutAccessKey(title());
    // The top line runs through the middle of the caption: a text height of 13 puts it at 6.
    // Without a caption it lies on the upper edge.
    const int line = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect outer = rect().adjusted(0, line, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    // Two rectangles one pixel apart make the etched look. In a frame 100 pixels wide the dark one
    // covers columns 0 to 98 and the light one 1 to 99.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.adjusted(1, 1, 0, 0));
    if (caption.isEmpty())
        return;
    constexpr int captionLeft = 8, gap = 2;
    const QRect text(captionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
    // Wipes the line behind the caption, 2 pixels beyond it on both sides: a text 40 wide is
    // cleared from 6 to 49.
    painter.fillRect(text.adjusted(-gap, 0, gap, 0), palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    // Passes the title with its marker, which this flag turns into the underline; the width above
    // was measured without it.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}

// Panel

Panel::Panel(QWidget &container, const ControlDesign &design)
    : Control(container, design), area_(new QWidget(this)), border_(design.border) {
    setFocusPolicy(design.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (border_ == ControlBorder::Single) {
        // Style and line width come before contentsRect is read below, as they decide how far the
        // inner area is inset.
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
    if (design.backColor)
        setBackground(*this, QPalette::Window, QColor::fromRgb(*design.backColor));
    setAutoFillBackground(true);
    // The base constructor sized the panel before area_ existed, so the first fit is made here;
    // resizeEvent keeps it up to date.
    area_->setGeometry(contentsRect());
}

QColor Panel::BackColor() const {
    return palette().color(QPalette::Window);
}

void Panel::resizeEvent(QResizeEvent *event) {
    Control::resizeEvent(event);
    area_->setGeometry(contentsRect());
}

// Image

Image::Image(QWidget &container, const ControlDesign &design) : Control(container, design) {
    setFocusPolicy(Qt::NoFocus);
    // With no picture named, picture_ stays null and the control paints nothing.
    if (design.picture)
        picture_ = Picture::fromResource(design.picture);
}

void Image::setPicture(const Picture &picture) {
    // The control keeps its size, so a larger picture is clipped at its edges.
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent *) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_.pixmap());
}

} // namespace forms
