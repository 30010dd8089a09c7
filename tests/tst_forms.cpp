// The window layer: geometry in twips, loading and unloading, the end of the
// program, controls, access keys, pictures, the random generator and the beep.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/platform.h"
#include "formsfixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using formsfixture::settle;

namespace {

using forms::ControlDesign;

// A small window with one control of each kind.
class TestWindow : public forms::Form, public forms::DefaultInstance<TestWindow> {
public:
    // Tests rely on details of this design. Without a border, the outer size equals the client
    // size. The button first is built before second but has the higher tab index, so tab order and
    // building order can be told apart. The box and the frame are given no tab index.
    TestWindow()
        : Form({.border = forms::BorderStyle::None, .clientWidth = 6000, .clientHeight = 4500}),
          panel(*this, {.left = 150,
                        .top = 150,
                        .width = 1500,
                        .height = 900,
                        .tabIndex = 0,
                        .backColor = qRgb(255, 192, 192),
                        .border = forms::ControlBorder::Single,
                        .takesFocus = true}),
          image(panel, {.left = 0, .top = 0, .width = 480, .height = 480, .picture = "HappyFaceIcon"}),
          label(*this, {.left = 150,
                        .top = 1200,
                        .width = 1500,
                        .height = 255,
                        .tabIndex = 1,
                        .caption = "&Label",
                        .font = {12, true}}),
          first(*this,
                {.left = 1800, .top = 1200, .width = 900, .height = 390, .tabIndex = 3, .caption = "&First"}),
          second(*this, {.left = 1800,
                         .top = 1800,
                         .width = 900,
                         .height = 390,
                         .tabIndex = 2,
                         .caption = "Se&cond",
                         .cancel = true}),
          box(*this, {.left = 150,
                      .top = 2400,
                      .width = 3000,
                      .height = 600,
                      .caption = "A & B",
                      .font = {12, true},
                      .backColor = qRgb(255, 255, 255),
                      .multiLine = true}),
          frame(*this, {.left = 3300, .top = 150, .width = 2000, .height = 1500, .caption = "Group"}) {
        // Counts presses however they arrive, by mouse, key or access key, so a test can also show
        // that none came.
        connect(&first, &QPushButton::clicked, this, [this] { ++firstClicks; });
        connect(&second, &QPushButton::clicked, this, [this] { ++secondClicks; });
    }

    // Members are built in the order declared here, and image takes panel as its container, so
    // panel has to stay ahead of it.
    forms::Panel panel;
    forms::Image image;
    forms::Label label;
    forms::CommandButton first;
    forms::CommandButton second;
    forms::TextBox box;
    forms::Frame frame;
    // Stays at 1 for the life of an object if Form_Load runs once; a rebuilt window starts again
    // from 0.
    int loads = 0;
    int firstClicks = 0;
    int secondClicks = 0;

protected:
    void Form_Load() override { ++loads; }
};

// A framed window whose button unloads it and loads the test window in one handler.
class Handover : public forms::Form, public forms::DefaultInstance<Handover> {
public:
    int frameChanges = 0;

    // The fixed dialog border gives this window a frame, which TestWindow lacks, so it serves the
    // tests of outer size and frame changes. Its client is 200 by 100 pixels.
    Handover()
        : Form({.border = forms::BorderStyle::FixedDialog, .clientWidth = 3000, .clientHeight = 1500}),
          go(*this, {.left = 100, .top = 100, .width = 900, .height = 390, .tabIndex = 0, .caption = "&Go"}) {
        // Between the two calls no window is loaded at all. The lambda captures nothing, so it
        // touches no member of the window it has just unloaded.
        connect(&go, &QPushButton::clicked, this, [] {
            Handover::Unload();
            TestWindow::Show();
        });
    }
    forms::CommandButton go;

protected:
    void frameMarginsChanged() override { ++frameChanges; }
};

} // namespace

// Each test starts with neither window loaded and a new end counter. Tests reach their window
// through its default instance, and cleanup unloads whatever a test, passed or failed, has left
// behind.
class TestForms : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pixelsFromTwips_data();
    void pixelsFromTwips();
    void geometryReadsBackAsWritten();
    void screenSizeInTwips();
    void framedWindowOuterSize();

    void frameChangeIsReported();
    void loadShowUnload();
    void closeByWindowSystemUnloads();
    void programEndsOnceNoWindowIsLoaded();
    void unloadAndLoadInOneHandlerDoesNotEnd();

    void accessKeyMarkers_data();
    void accessKeyMarkers();
    void labelDrawsUnderlineNotAmpersand();
    void labelAutoSizeAndWrap();
    void accessKeysPressEnabledButtonsOnly();
    void labelAccessKeyMovesFocus();
    void escapePressesCancelButton();
    void sharedAccessKeyOnlyMovesFocus();
    void controlsGoneBeforeTheirWindow();
    void windowDeletedWithoutUnload();
    void textBoxShowsTextAsStored();
    void textBoxDoesNotScroll();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void unloadedWindowTakesNoInput();
    void frameCaptionStandsOnItsLine();
    void tabOrderFollowsTabIndex();

    void imagePictureCopyAndClear();
    void transparentPixelsShowContainer();
    void fontsAreServed();

    void randomValuesStayBelowOne();
    void randomTestSource();
    void beepIsCounted();
    void titleAndVersion();

private:
    // Lives from init to cleanup, so the ends counted belong to one test.
    std::optional<formsfixture::EndCounter> end_;
};

void TestForms::init() {
    end_.emplace();
}

// Unloads first, then lets pending deletions and a pending end run while the counter still exists.
void TestForms::cleanup() {
    TestWindow::Unload();
    Handover::Unload();
    settle();
    // An empty function brings back the built-in generator. randomTestSource installs a source
    // that refers to its own local variables, and if that test stops early this line is what
    // removes it.
    forms::Random::setSourceForTesting({});
    end_.reset();
}

// A pixel is 15 twips and a half rounds up: 4492.5 / 15 = 299.5 gives 300, while 4492 / 15 =
// 299.47 gives 299. The score line is 8294.4 / 15 = 552.96, so 553.
void TestForms::pixelsFromTwips_data() {
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 9600.0f << 640;
    QTest::newRow("half a pixel rounds up") << 4492.5f << 300;
    QTest::newRow("below half") << 4492.0f << 299;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("score line") << 8294.4f << 553;
}

void TestForms::pixelsFromTwips() {
    QFETCH(float, twips);
    QFETCH(int, pixels);
    QCOMPARE(forms::toPixels(twips), pixels);
}

// Properties keep single-precision twips; the widgets get whole pixels.
void TestForms::geometryReadsBackAsWritten() {
    TestWindow::Load();
    TestWindow &w = *TestWindow::Instance();
    w.label.setLeft(4492.5f);
    QCOMPARE(w.label.Left(), 4492.5f);
    // The property keeps the half pixel that the widget's own position cannot hold.
    QCOMPARE(w.label.x(), 300);
    w.label.setWidth(1815);
    QCOMPARE(w.label.width(), 121);
    // Worked out in double and narrowed once, so the value written and the value expected are the
    // same float, about 8294.4.
    const float odd = static_cast<float>(11520.0 * 0.72);
    w.panel.setTop(odd);
    QCOMPARE(w.panel.Top(), odd);
    QCOMPARE(w.panel.y(), 553);

    // With no frame to add, the outer size goes straight to the widget: 15360 / 15 = 1024 and
    // 11520 / 15 = 768.
    w.setWidth(15360);
    w.setHeight(11520);
    w.setLeft(0);
    w.setTop(0);
    QCOMPARE(w.Width(), 15360.0f);
    QCOMPARE(w.Height(), 11520.0f);
    QCOMPARE(w.size(), QSize(1024, 768));
    QCOMPARE(w.Left(), 0.0f);
}

// The expected size uses the fixed 15 twips to the pixel, not the screen's reported resolution.
void TestForms::screenSizeInTwips() {
    const QSize px = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(forms::Screen::Width(), static_cast<float>(px.width() * 15));
    QCOMPARE(forms::Screen::Height(), static_cast<float>(px.height() * 15));
}

// A framed window's Width and Height are its outer size: the client plus the frame.
void TestForms::framedWindowOuterSize() {
    Handover::Load();
    Handover &w = *Handover::Instance();
    // The window has a handle after Load alone, before it is shown, so its frame can already be
    // asked for.
    const QMargins frame = w.windowHandle()->frameMargins();
    QVERIFY2(frame.left() > 0, "the offscreen platform simulates frames in these tests");
    // Qt's size() leaves the frame out, 3000 / 15 by 1500 / 15, whereas Width and Height below
    // include it. With 2-pixel sides, Width would be 3060.
    QCOMPARE(w.size(), QSize(200, 100));
    QCOMPARE(w.Width(), 3000.0f + 15.0f * static_cast<float>(frame.left() + frame.right()));
    QCOMPARE(w.Height(), 1500.0f + 15.0f * static_cast<float>(frame.top() + frame.bottom()));
    // Left and Top are set before showing and place the outer corner: 1500 / 15 = 100 and 750 / 15
    // = 50.
    w.setLeft(1500);
    w.setTop(750);
    Handover::Show();
    // The window system places the window in its own time, so the position is polled for.
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(100, 50));
}

// A window hears when the frame the window system reports changes after it is shown
// (on X11 only the window manager knows it, once it manages the window).
void TestForms::frameChangeIsReported() {
    Handover::Show();
    Handover &w = *Handover::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.frameChanges, 0); // the offscreen platform knows the frame from the start
    w.windowHandle()->setWindowStates(Qt::WindowFullScreen); // no frame while full screen
    // The count must reach exactly 1, so the change to full screen is reported once; going back
    // adds one more.
    QTRY_COMPARE(w.frameChanges, 1);
    QCOMPARE(w.windowHandle()->frameMargins(), QMargins());
    w.windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_COMPARE(w.frameChanges, 2);
    QVERIFY(w.windowHandle()->frameMargins() != QMargins());
}

// Follows one window through its life: loaded but hidden, loaded again without effect, shown,
// unloaded, deleted, and built anew on next use.
void TestForms::loadShowUnload() {
    QVERIFY(!TestWindow::Instance());
    TestWindow::Load();
    TestWindow *first = TestWindow::Instance();
    QVERIFY(first);
    QCOMPARE(first->loads, 1);
    QVERIFY(!first->isVisible());
    QCOMPARE(forms::Program::loadedWindows(), 1);

    TestWindow::Load(); // loaded already: nothing happens
    QCOMPARE(TestWindow::Instance(), first);
    QCOMPARE(first->loads, 1);

    // The altered caption serves as a mark: it survives Show if the same object is shown, and is
    // back to the design's text if the window was rebuilt.
    first->label.setCaption(QStringLiteral("changed"));
    TestWindow::Show();
    QVERIFY(first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(first->label.Caption(), QStringLiteral("changed"));

    // Tells the deletion apart from the unloading: the default instance is null right after
    // Unload, while this pointer must be null only after settle.
    QPointer<TestWindow> guard(first);
    TestWindow::Unload();
    QVERIFY(!TestWindow::Instance());
    // The old pointer may still be used here because the object outlives Unload until events are
    // processed.
    QVERIFY(!first->isVisible());
    QCOMPARE(forms::Program::loadedWindows(), 0);
    settle();
    QVERIFY(guard.isNull());

    // The next use builds the window afresh from its design.
    TestWindow::Show();
    TestWindow *second = TestWindow::Instance();
    QVERIFY(second);
    QCOMPARE(second->loads, 1);
    QCOMPARE(second->label.Caption(), QStringLiteral("&Label"));
}

// Closing from outside goes the same way as Unload: the instance is given up, the object deleted
// later, and the end follows as no other window is loaded.
void TestForms::closeByWindowSystemUnloads() {
    TestWindow::Show();
    QPointer<TestWindow> w(TestWindow::Instance());
    QVERIFY(w->close());
    QVERIFY(!TestWindow::Instance());
    settle();
    QVERIFY(w.isNull());
    QCOMPARE(end_->ends(), 1);
}

// Unloading one of two windows must not end the program; unloading the second does, but only after
// the event being handled is finished.
void TestForms::programEndsOnceNoWindowIsLoaded() {
    TestWindow::Show();
    Handover::Show();
    TestWindow::Unload();
    settle();
    QCOMPARE(end_->ends(), 0);
    Handover::Unload();
    QCOMPARE(end_->ends(), 0); // not within the event in hand
    settle();
    QCOMPARE(end_->ends(), 1);
}

// The button's handler passes through a moment with no window loaded. Since the end is decided
// later, the new window is counted by then and the program goes on.
void TestForms::unloadAndLoadInOneHandlerDoesNotEnd() {
    Handover::Show();
    // mouseClick returns after the handler has run, so both instances can be checked without
    // waiting.
    QTest::mouseClick(&Handover::Instance()->go, Qt::LeftButton);
    QVERIFY(!Handover::Instance());
    QVERIFY(TestWindow::Instance());
    settle();
    QCOMPARE(end_->ends(), 0);
    QCOMPARE(forms::Program::loadedWindows(), 1);
}

// The underlined column is an index into the text shown, not the caption, and -1 means no
// underline. In \"A&&B &C\" the doubled sign becomes one character, giving \"A&B C\", where C is
// at 4. A sign at the very end has nothing to mark and stays.
void TestForms::accessKeyMarkers_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("underlined");
    QTest::newRow("digit") << "&1"
                           << "1" << 0;
    QTest::newRow("inside") << "E&xit"
                            << "Exit" << 1;
    QTest::newRow("before a blank") << "Hershey & Chase"
                                    << "Hershey  Chase" << 8;
    QTest::newRow("doubled") << "Salt && pepper"
                             << "Salt & pepper" << -1;
    QTest::newRow("doubled then key") << "A&&B &C"
                                      << "A&B C" << 4;
    QTest::newRow("only the first marks") << "&a&b"
                                          << "ab" << 0;
    QTest::newRow("none") << "Level   1"
                          << "Level   1" << -1;
    QTest::newRow("trailing") << "end&"
                              << "end&" << -1;
}

void TestForms::accessKeyMarkers() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(int, underlined);
    // No row expects -2, so a call that leaves the index unset fails even where the answer is -1.
    int index = -2;
    QCOMPARE(forms::withoutAccessKey(caption, &index), shown);
    QCOMPARE(index, underlined);
}

// "Hershey & Chase" draws as "Hershey  Chase" with the second blank underlined.
void TestForms::labelDrawsUnderlineNotAmpersand() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    // 200 pixels, to give both captions room on one line; if they wrapped, the two pictures could
    // not be compared blank by blank.
    w.label.setWidth(3000);
    w.label.setCaption(QStringLiteral("Hershey  Chase"));
    const QImage plain = w.label.grab().toImage();
    w.label.setCaption(QStringLiteral("Hershey & Chase"));
    QCOMPARE(w.label.displayedText(), QStringLiteral("Hershey  Chase"));
    QCOMPARE(w.label.underlinedIndex(), 8);
    const QImage marked = w.label.grab().toImage();

    // The two differ only by the underline below the blank after "Hershey ".
    const QFontMetrics metrics(w.label.font());
    // The first blank is character 7 and the marked one character 8, so it lies between the widths
    // of the text up to and including each. The comparison below allows one pixel on either side.
    const int from = metrics.horizontalAdvance(QStringLiteral("Hershey "));
    const int to = metrics.horizontalAdvance(QStringLiteral("Hershey  "));
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                ++changed;
                QVERIFY2(x >= from - 1 && x <= to + 1, "a change outside the underlined blank");
                QVERIFY2(y > metrics.ascent(), "a change above the base line");
            }
    // Without this check, two identical pictures would pass, as the loop would find nothing to
    // object to.
    QVERIFY2(changed > 0, "no underline drawn");
}

void TestForms::labelAutoSizeAndWrap() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    // Built on the stack inside a window that lives on until cleanup, so the label is destroyed
    // first and must detach itself.
    forms::Label grown(w, {.left = 300,
                           .top = 3300,
                           .width = 2220,
                           .height = 465,
                           .caption = "Mirovane",
                           .font = {20.25f, true},
                           .autoSize = true});
    const QFontMetricsF metrics(grown.font());
    // The design width of 2220 gives way to the width of the text, rounded up so that the last
    // letter is not cut.
    QCOMPARE(grown.width(),
             static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("Mirovane")))));
    // An automatic size is whole pixels, so the width in twips is a multiple of 15.
    QCOMPARE(grown.Width(), static_cast<float>(grown.width() * 15));
    QCOMPARE(grown.Left(), 300.0f);
    QCOMPARE(grown.Top(), 3300.0f);

    // A fixed label keeps its size; a second line starts below the first and is cut.
    w.label.setCaption(QStringLiteral("Question Number"));
    QCOMPARE(w.label.Width(), 1500.0f);
    QCOMPARE(w.label.Height(), 255.0f);
    // The label is 1500 / 15 = 100 by 255 / 15 = 17 pixels. The second word wraps to a line below
    // that height, so the picture must equal the one with the first word alone.
    const QImage wrapped = w.label.grab().toImage();
    QCOMPARE(wrapped.size(), QSize(100, 17));
    w.label.setCaption(QStringLiteral("Question"));
    QCOMPARE(w.label.grab().toImage(), wrapped);
}

// An access key presses its button and moves the focus there. A disabled button ignores its key,
// while the other button's key goes on working.
void TestForms::accessKeysPressEnabledButtonsOnly() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 1); // at once, not after an animation
    QCOMPARE(QApplication::focusWidget(), &w.first);
    w.first.setEnabled(false);
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 1);
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(w.secondClicks, 1);
}

// A label's access key moves the focus to the next control in tab order that can take it.
void TestForms::labelAccessKeyMovesFocus() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Both moves start from the panel, so the focus seen afterwards comes from the access key and
    // not from an earlier step.
    w.panel.setFocus();
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &w.second); // tab index 2
    // With the control at index 2 disabled, the search has to go on to index 3.
    w.second.setEnabled(false);
    w.panel.setFocus();
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &w.first); // tab index 3
    // The focus moves without pressing the button it lands on.
    QCOMPARE(w.firstClicks, 0);
    QCOMPARE(w.secondClicks, 0);
}

void TestForms::escapePressesCancelButton() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.second.Cancel());
    QVERIFY(!w.first.Cancel());
    // The focus is put on the other button, so Escape has to find the cancel button from elsewhere
    // in the window.
    w.first.setFocus();
    QTest::keyClick(&w.first, Qt::Key_Escape);
    QCOMPARE(w.secondClicks, 1);
    QCOMPARE(w.firstClicks, 0);
    // Disabled, the cancel button is not pressed, and Escape does not press the focused button in
    // its place.
    w.second.setEnabled(false);
    QTest::keyClick(&w.first, Qt::Key_Escape);
    QCOMPARE(w.secondClicks, 1);
}

// Two buttons with one access key: the key moves the focus between them, as Qt's
// own buttons do, and presses neither.
void TestForms::sharedAccessKeyOnlyMovesFocus() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Shares the letter F with the caption of first. It is a local, so it leaves the window again
    // when the test returns.
    forms::CommandButton twin(
        w, {.left = 3000, .top = 3000, .width = 900, .height = 390, .tabIndex = 4, .caption = "&Further"});
    twin.show(); // a control made after its window shows is hidden until shown
    int twinClicks = 0;
    connect(&twin, &QPushButton::clicked, this, [&twinClicks] { ++twinClicks; });
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 0);
    QCOMPARE(twinClicks, 0);
    // Which of the two has the focus after two presses is left open; it must be one of them.
    QVERIFY(QApplication::focusWidget() == &w.first || QApplication::focusWidget() == &twin);
}

// A control destroyed before its window leaves the tab order and the access keys.
void TestForms::controlsGoneBeforeTheirWindow() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
        // Has the same tab index as second, so if its entry outlived it, the access key below
        // could lead to a deleted button.
        forms::CommandButton early(
            w, {.left = 3000, .top = 3000, .width = 900, .height = 390, .tabIndex = 2, .caption = "Early"});
        // The panel, the two buttons and this one; the label has a tab index too but is not in the
        // order.
        QCOMPARE(w.tabOrder().size(), std::size_t{4});
    }
    // Once the block has ended, the list must be back to three live controls in their former
    // order.
    QCOMPARE(w.tabOrder(), (std::vector<QWidget *>{&w.panel, &w.second, &w.first}));
    w.panel.setFocus();
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &w.second);
}

// A window deleted other than by Unload is unloaded all the same.
// Without scroll bars the box keeps its first line at the top, wheel or no wheel.
void TestForms::textBoxDoesNotScroll() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Five lines are more than a box of 600 / 15 = 40 pixels can show, so there is something to
    // scroll to.
    w.box.setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive"));
    QScrollBar *bar = w.box.verticalScrollBar();
    QVERIFY(bar->maximum() > 0); // there is more than the box shows
    // Negative steps turn the wheel towards the end of the text and the positive one back towards
    // its start; the bar must stay at 0 after each.
    for (const int delta : {-120, -360, 120}) {
        // The event goes to the viewport, the part of a Qt scroll area that receives the mouse,
        // and sendEvent handles it before the value is read.
        QWheelEvent wheel(QPointF(20, 10), w.box.viewport()->mapToGlobal(QPointF(20, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.box.viewport(), &wheel);
        QCOMPARE(bar->value(), 0);
    }
}

// The keys column is a list parted by blanks, so \"Return Return\" is two presses and two clicks.
// With Shift held, Return does not press the button.
void TestForms::returnPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("onButton"); // the focus on the button, else on the panel
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << "Return" << true << 1;
    QTest::newRow("keypad Enter") << "Enter" << true << 1;
    QTest::newRow("Space") << "Space" << true << 1;
    QTest::newRow("Return twice") << "Return Return" << true << 2;
    QTest::newRow("Shift+Return") << "Shift+Return" << true << 0;
    QTest::newRow("Return on the panel") << "Return" << false << 0;
    QTest::newRow("Enter on the panel") << "Enter" << false << 0;
}

// Return and Enter press the button with the focus, as Space does; no button is a
// default button that they press from elsewhere.
void TestForms::returnPressesTheFocusedButton() {
    QFETCH(QString, keys);
    QFETCH(bool, onButton);
    QFETCH(int, clicks);
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    formsfixture::requireActive(w);
    (onButton ? static_cast<QWidget &>(w.first) : w.panel).setFocus();
    formsfixture::queueKeys(w, keys);
    QCOMPARE(w.firstClicks, clicks);
    // The cancel button stays unpressed throughout, even when the focus is on the panel.
    QCOMPARE(w.secondClicks, 0);
    QVERIFY(!w.first.isDefault() && !w.second.isDefault());
    // A held Return repeats its press: the button is pressed once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    // The repeat goes straight to the button, also in the rows where the panel has the focus, and
    // must add no click in either.
    QApplication::sendEvent(&w.first, &repeat);
    QCOMPARE(w.firstClicks, clicks);
}

// Unloaded, the window stays until it is deleted, and ignores what still reaches it.
void TestForms::unloadedWindowTakesNoInput() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    formsfixture::requireActive(w);
    w.first.setFocus();
    // Guards the reference w: the checks at the end may read its counters only because the window
    // has not been deleted yet.
    QPointer<TestWindow> gone(&w);
    TestWindow::Unload();
    // Covers the ways a key could press a button: directly, by access key and by the cancel key.
    // The mouse click after it tries the remaining way.
    formsfixture::queueKeys(w, QStringLiteral("Space Return Alt+F Alt+C Escape"));
    QTest::mouseClick(&w.first, Qt::LeftButton);
    QVERIFY(gone);
    QCOMPARE(w.firstClicks, 0);
    QCOMPARE(w.secondClicks, 0);
}

// The frame draws its line with the caption standing on it, and nothing inside: the
// window's colour shows through.
void TestForms::frameCaptionStandsOnItsLine() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The whole window is drawn, not the frame alone, so that the window's own colour can be seen
    // through the frame.
    const QImage image = w.grab().toImage();
    const QRect frame = w.frame.geometry();
    const QColor windowColour = w.palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(frame.center()), windowColour);
    // The top line runs through the middle of the caption's height.
    const int line = frame.top() + QFontMetrics(w.frame.font()).height() / 2;
    // Near the right end the line runs clear of the caption, and 4 pixels in keeps off the right
    // side's line.
    const int right = frame.right() - 4;
    QVERIFY(image.pixelColor(right, line) != windowColour);
    // Two pixels above and three below must be plain again, so what was found is a thin line and
    // not a filled area.
    QCOMPARE(image.pixelColor(right, line - 2), windowColour);
    QCOMPARE(image.pixelColor(right, line + 3), windowColour);
    bool inkAbove = false, inkBelow = false, lineUnderCaption = true;
    const int captionWidth = QFontMetrics(w.frame.font()).horizontalAdvance(w.frame.Caption());
    // The caption is looked for from 8 pixels inside the left edge, over the width its text takes
    // in the frame's font.
    for (int x = frame.left() + 8; x < frame.left() + 8 + captionWidth; ++x) {
        inkAbove = inkAbove || image.pixelColor(x, line - 3) != windowColour;
        inkBelow = inkBelow || image.pixelColor(x, line + 3) != windowColour;
        // Remains true only if the row under the caption has the line's colour at every pixel,
        // which would mean the line runs on unbroken through the text.
        lineUnderCaption = lineUnderCaption && image.pixelColor(x, line) == image.pixelColor(right, line);
    }
    // Letters must show on both sides of the line's height, so the caption straddles it rather
    // than sitting wholly above or below.
    QVERIFY(inkAbove && inkBelow);
    QVERIFY(!lineUnderCaption);
}

// Deleting the object directly must leave the same state as Unload: no instance, no loaded window,
// and one end of the program. The next Load then builds a new window.
void TestForms::windowDeletedWithoutUnload() {
    TestWindow::Load();
    QCOMPARE(forms::Program::loadedWindows(), 1);
    delete TestWindow::Instance();
    QVERIFY(!TestWindow::Instance());
    QCOMPARE(forms::Program::loadedWindows(), 0);
    settle();
    QCOMPARE(end_->ends(), 1);
    TestWindow::Load();
    QCOMPARE(TestWindow::Instance()->loads, 1);
}

// The text box takes an ampersand as plain text, where a label or button would read it as an
// access key marker.
void TestForms::textBoxShowsTextAsStored() {
    TestWindow::Load();
    TestWindow &w = *TestWindow::Instance();
    QCOMPARE(w.box.Text(), QStringLiteral("A & B"));
    QCOMPARE(w.box.toPlainText(), QStringLiteral("A & B"));
    w.box.setText(QStringLiteral("two  blanks"));
    QCOMPARE(w.box.toPlainText(), QStringLiteral("two  blanks"));
    QCOMPARE(w.box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.box.BackColor(), QColor(255, 255, 255));
    QVERIFY(w.box.isReadOnly());
    // A carriage return and line feed start a second line, as stored.
    w.box.setText(QStringLiteral("Line\r\n"));
    // Text gives back the carriage return and line feed as written, although the document holds
    // them as a break between two blocks.
    QCOMPARE(w.box.Text(), QStringLiteral("Line\r\n"));
    QCOMPARE(w.box.document()->blockCount(), 2);
}

// The order goes by tab index, 0, 2, 3, and not by building order. The label's index 1 is absent
// because a label does not take the focus.
void TestForms::tabOrderFollowsTabIndex() {
    TestWindow::Load();
    TestWindow &w = *TestWindow::Instance();
    const std::vector<QWidget *> order = w.tabOrder();
    const std::vector<QWidget *> expected{&w.panel, &w.second, &w.first};
    QCOMPARE(order, expected);
    // Qt's own focus chain has to agree with the list, as the Tab key follows the chain.
    QCOMPARE(w.panel.nextInFocusChain(), &w.second);
}

void TestForms::imagePictureCopyAndClear() {
    TestWindow::Load();
    TestWindow &w = *TestWindow::Instance();
    // Given no picture in its design, it starts with a null one, the same state that setting an
    // empty picture brings back.
    forms::Image other(w, {.left = 3000, .top = 3000, .width = 615, .height = 495});
    QVERIFY(other.picture().isNull());
    other.setPicture(w.image.picture());
    QCOMPARE(other.picture().bytes(), w.image.picture().bytes());
    // The picture keeps its own 32 by 32 pixels inside a control that is 615 / 15 = 41 pixels
    // wide.
    QCOMPARE(other.picture().pixmap().size(), QSize(32, 32));
    QCOMPARE(other.Width(), 615.0f); // the control keeps its size
    other.setPicture({});
    QVERIFY(other.picture().isNull());
    // Every copy of a picture is the same bytes, the compiled-in icon file's.
    QFile file(QStringLiteral(":/icons/HappyFaceIcon.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(w.image.picture().bytes(), file.readAll());
}

// Compares one fully transparent and one fully opaque pixel of the icon with what the panel shows
// at the same places.
void TestForms::transparentPixelsShowContainer() {
    TestWindow::Show();
    TestWindow &w = *TestWindow::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage picture = w.image.picture().pixmap().toImage();
    // A coordinate of -1 means not found yet, so the loops keep the first pixel of each kind and
    // pass over partly transparent ones.
    QPoint clear(-1, -1), solid(-1, -1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0 && clear.x() < 0)
                clear = QPoint(x, y);
            if (qAlpha(picture.pixel(x, y)) == 255 && solid.x() < 0)
                solid = QPoint(x, y);
        }
    // An icon without both kinds of pixel could prove nothing, so the test fails here rather than
    // looking up a place outside the picture.
    QVERIFY(clear.x() >= 0 && solid.x() >= 0);
    const QImage shown = w.panel.grab().toImage();
    // The panel's border and inner area may shift the image, so its origin is mapped to the panel
    // and not taken as 0, 0.
    const QPoint origin = w.image.mapTo(&w.panel, QPoint(0, 0));
    QCOMPARE(shown.pixelColor(origin + clear), QColor(255, 192, 192));
    QCOMPARE(shown.pixelColor(origin + solid), picture.pixelColor(solid));
    // 480 / 15 = 32, the icon's own width, so the icon's pixels and the screen's match one to one.
    QCOMPARE(w.image.width(), 32);
}

// "Times New Roman" is served by its metric-compatible substitute.
void TestForms::fontsAreServed() {
    const QFont serif = forms::fontFor({12, true});
    // QFontInfo reports the font really used, while QFont repeats the request, so this test
    // depends on the substitute being available.
    QCOMPARE(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(serif).bold(), true);
    QCOMPARE(serif.pointSizeF(), 12.0);
    const QFont dialog = forms::fontFor({});
    QCOMPARE(dialog.pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(dialog).bold(), false);
    // The default dialog font must not fall back to the serif face.
    QVERIFY(QFontInfo(dialog).family() != QFontInfo(serif).family());
}

// Checks the range 0 to 1 with 1 itself left out; narrowing a double just below 1 to float can
// round up to 1.
void TestForms::randomValuesStayBelowOne() {
    forms::Random::Randomize();
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = forms::Random::Rnd();
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Over 200000 even draws, about 200 should fall in each outer thousandth, so missing one of
    // these bounds points to a generator that does not cover its range.
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

void TestForms::randomTestSource() {
    // nextafter gives the largest float below 1, the upper edge of what the generator may return.
    const float values[] = {0.0f, 0.5f, std::nextafter(1.0f, 0.0f)};
    int next = 0;
    // The lambda holds references to values and next, so it must be removed before this function
    // returns.
    forms::Random::setSourceForTesting([&] { return values[next++ % 3]; });
    forms::Random::Randomize(); // seeding leaves a test source alone
    QCOMPARE(forms::Random::Rnd(), 0.0f);
    QCOMPARE(forms::Random::Rnd(), 0.5f);
    QCOMPARE(forms::Random::Rnd(), std::nextafter(1.0f, 0.0f));
    forms::Random::setSourceForTesting({});
    QVERIFY(forms::Random::Rnd() < 1.0f);
}

void TestForms::beepIsCounted() {
    // The count runs on for the whole program, so the test measures the difference and not the
    // total.
    const int before = forms::beepCount();
    forms::Beep();
    forms::Beep();
    QCOMPARE(forms::beepCount(), before + 2);
}

// The version parts are 16-bit integers, and the casts give QCOMPARE the same type on both sides.
void TestForms::titleAndVersion() {
    QCOMPARE(forms::App::Title(), QStringLiteral("Mirovane"));
    QCOMPARE(forms::App::Major(), std::int16_t{1});
    QCOMPARE(forms::App::Minor(), std::int16_t{0});
    QCOMPARE(forms::App::Revision(), std::int16_t{0});
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
