// On a real X server with a window manager: the hints the windows give it, read
// back from the server; the About box centred by its outer rectangle once the
// manager has framed it; keys typed faster than they are handled; and windows that
// are unloaded or destroyed by another client.

#include "app/frmbrennart.h"
#include "app/frmmenu.h"
#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

xcb_connection_t *connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t windowOf(QWidget &w) {
    return static_cast<xcb_window_t>(w.winId());
}

// A property of the window as the server holds it, or nothing where it has none.
std::optional<QByteArray> serverProperty(QWidget &w, const char *name) {
    xcb_connection_t *c = connection();
    const auto cookie =
        xcb_get_property(c, 0, windowOf(w), atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    std::optional<QByteArray> value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply) * (reply->format / 8));
    std::free(reply);
    return value;
}

// A property of 32-bit values, empty where the window has none.
std::vector<std::uint32_t> cardinals(QWidget &w, const char *name) {
    const QByteArray bytes = serverProperty(w, name).value_or(QByteArray());
    std::vector<std::uint32_t> values(static_cast<std::size_t>(bytes.size()) / 4);
    std::memcpy(values.data(), bytes.constData(), values.size() * 4);
    return values;
}

bool holdsAtom(QWidget &w, const char *property, const char *name) {
    const std::vector<std::uint32_t> atoms = cardinals(w, property);
    return std::find(atoms.begin(), atoms.end(), atom(connection(), name)) != atoms.end();
}

// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR.
bool skipsTaskbar(QWidget &w) {
    return holdsAtom(w, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
}

// Where the server has the window, in root coordinates.
QRect serverGeometry(QWidget &w) {
    xcb_connection_t *c = connection();
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, windowOf(w)), nullptr);
    xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, windowOf(w), geometry->root, 0, 0), nullptr);
    const QRect rect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(origin);
    std::free(geometry);
    return rect;
}

// Runs xdotool and waits for it without handling any event, so that what it types
// waits on the connection until it is done: keys typed while the program is busy.
void xdotool(const QStringList &arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Lets what the server has sent arrive and be handled.
void handleFor(int ms) {
    QTest::qWait(ms);
    quizfixture::settle();
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT

private slots:
    void init() { end_.emplace(); }
    void cleanup() {
        frmBrennart::Unload();
        frmmenu::Unload();
        frmScience1::Unload();
        frmScience4::Unload();
        forms::Random::setSourceForTesting({});
        quizfixture::settle();
        end_.reset();
    }
    void quizWindowCoversScreenWithoutTaskbarButton();
    void aboutBoxCentredOnceFramed();
    void menuCentredOnceFramedWithTaskbarButton();
    void namesAndIconsAsDesigned();
    void aboutBoxHasNoOwner();
    void noWindowResizedNorLevelMoved();
    void keysTypedFasterThanHandled_data();
    void keysTypedFasterThanHandled();
    void unloadedMenuTakesNoKeys();
    void windowDestroyedByAnotherClient();

private:
    std::optional<formsfixture::EndCounter> end_;
};

void TestX11::quizWindowCoversScreenWithoutTaskbarButton() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(skipsTaskbar(w));
    QTRY_COMPARE(w.windowHandle()->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
}

void TestX11::aboutBoxCentredOnceFramed() {
    frmBrennart::Show();
    frmBrennart &b = *frmBrennart::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(skipsTaskbar(b));
    // The window manager adds a title bar, and the box moves to centre its outer rectangle.
    QTRY_VERIFY(b.windowHandle()->frameMargins().top() > 0);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QTRY_VERIFY2((b.windowHandle()->frameGeometry().center() - centre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(b.windowHandle()->frameGeometry().center().x())
                                .arg(b.windowHandle()->frameGeometry().center().y())));
    QCOMPARE(b.Height(), 3540.0f + 15.0f * static_cast<float>(b.windowHandle()->frameMargins().top() +
                                                              b.windowHandle()->frameMargins().bottom()));
}

void TestX11::menuCentredOnceFramedWithTaskbarButton() {
    frmmenu::Show();
    frmmenu &m = *frmmenu::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QVERIFY(!skipsTaskbar(m));
    QTRY_VERIFY(m.windowHandle()->frameMargins().top() > 0);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QTRY_VERIFY((m.windowHandle()->frameGeometry().center() - centre).manhattanLength() <= 1);
}

// Empty captions give empty names; only the menu has an icon of its own. A window
// manager may put an icon of its own on a window that has none once it manages the
// window (Openbox does), so the icons are read before the windows are shown.
void TestX11::namesAndIconsAsDesigned() {
    frmmenu::Load();
    frmScience1::Load();
    frmBrennart::Load();
    frmmenu &m = *frmmenu::Instance();
    QuizWindow &w = *frmScience1::Instance();
    frmBrennart &b = *frmBrennart::Instance();
    quizfixture::settle();
    const std::vector<std::uint32_t> icon = cardinals(m, "_NET_WM_ICON");
    QVERIFY(icon.size() >= 2 && icon[0] == 32 && icon[1] == 32);
    QVERIFY(!serverProperty(w, "_NET_WM_ICON"));
    QVERIFY(!serverProperty(b, "_NET_WM_ICON"));

    frmmenu::Show();
    frmScience1::Show();
    frmBrennart::Show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    for (QWidget *window : {static_cast<QWidget *>(&m), static_cast<QWidget *>(&w)})
        for (const char *name : {"WM_NAME", "_NET_WM_NAME"})
            QTRY_COMPARE(serverProperty(*window, name), std::optional<QByteArray>(QByteArray()));
    QCOMPARE(serverProperty(b, "WM_NAME"), std::optional<QByteArray>("About Mirovane"));
    QCOMPARE(serverProperty(b, "_NET_WM_NAME"), std::optional<QByteArray>("About Mirovane"));
}

// The About box keeps its dialog frame but is nobody's transient.
void TestX11::aboutBoxHasNoOwner() {
    frmBrennart::Show();
    frmBrennart &b = *frmBrennart::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTRY_VERIFY(!serverProperty(b, "WM_TRANSIENT_FOR"));
    QVERIFY(holdsAtom(b, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
    handleFor(100);
    QVERIFY(!serverProperty(b, "WM_TRANSIENT_FOR"));
}

// Every window has one size for the window manager; the level window may not be
// moved either, so Alt+drag and Alt+right-drag leave it covering the screen.
void TestX11::noWindowResizedNorLevelMoved() {
    frmmenu::Show();
    frmBrennart::Show();
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (QWidget *window : {static_cast<QWidget *>(frmmenu::Instance()), static_cast<QWidget *>(&w),
                            static_cast<QWidget *>(frmBrennart::Instance())}) {
        // WM_SIZE_HINTS: flags, four unused, minimum width and height, maximum width and height.
        const std::vector<std::uint32_t> hints = cardinals(*window, "WM_NORMAL_HINTS");
        QVERIFY(hints.size() >= 9);
        QVERIFY((hints[0] & 0x30) == 0x30); // minimum and maximum size given
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), window->size());
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), window->size());
        // Motif functions: given, and neither all, nor resize; move only where there is a frame.
        const std::vector<std::uint32_t> motif = cardinals(*window, "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 2 && (motif[0] & 1));
        QCOMPARE(motif[1] & 0x7, window == &w ? 0u : 0x4u);
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(serverGeometry(w), screen);
    xdotool({"mousemove", "300", "300", "keydown", "alt", "mousedown", "1", "mousemove", "350", "350",
             "mousemove", "400", "400", "mouseup", "1", "keyup", "alt"});
    handleFor(300);
    QCOMPARE(serverGeometry(w), screen);
    xdotool({"mousemove", "300", "300", "keydown", "alt", "mousedown", "3", "mousemove", "250", "250",
             "mousemove", "200", "200", "mouseup", "3", "keyup", "alt"});
    handleFor(300);
    QCOMPARE(serverGeometry(w), screen);
}

void TestX11::keysTypedFasterThanHandled_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("red"); // the option shown red
    // Entry 240 first (key 2), then entry 1 (key 1).
    QTest::newRow("Start and answer 1") << QStringList{"space", "space"} << 1 << 1;
    QTest::newRow("Start and answer 3") << QStringList{"space", "Tab", "Tab", "space"} << 1 << 3;
    QTest::newRow("by Return") << QStringList{"Return", "Return"} << 1 << 1;
    QTest::newRow("Start, answer, Next, answer")
        << QStringList{"space", "space", "space", "Tab", "space"} << 2 << 2;
}

// Keys that wait on the connection while the program is busy reach the button that
// has the focus once each press is handled.
void TestX11::keysTypedFasterThanHandled() {
    QFETCH(QStringList, keys);
    QFETCH(int, count);
    QFETCH(int, red);
    forms::Random::setSourceForTesting(quizfixture::orderStartingWith({240, 1}));
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);
    // A few milliseconds apart: the same key pressed twice with one time stamp reads as
    // a key held down.
    xdotool(QStringList{"key", "--delay", "20"} + keys);
    handleFor(300);
    QVERIFY(frmScience1::Instance());
    QCOMPARE(quizfixture::name(quizfixture::stateOf(w)), quizfixture::name(quizfixture::State::Answered));
    QCOMPARE(w.QuestionCount, std::int16_t(count));
    QCOMPARE(quizfixture::optionLabel(w, red).ForeColor(), QColor(255, 0, 0));
}

// Keys typed right after Exit find the menu unloaded: Shift+Tab and Space open no level
// beside the About box.
void TestX11::unloadedMenuTakesNoKeys() {
    frmmenu::Show();
    frmmenu &m = *frmmenu::Instance();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.cmdExit.setFocus();
    xdotool({"key", "--delay", "20", "alt+x", "shift+Tab", "space", "Return"});
    handleFor(300);
    QVERIFY(!frmmenu::Instance());
    QVERIFY(frmBrennart::Instance());
    QVERIFY(!frmScience4::Instance());
    QCOMPARE(forms::Program::loadedWindows(), 1);
}

// Another client destroying a loaded window unloads it: its level opens again, and the
// program ends once the About box is closed.
void TestX11::windowDestroyedByAnotherClient() {
    frmmenu::Show();
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    xdotool({"windowclose", QString::number(windowOf(w))});
    QTRY_VERIFY(!frmScience1::Instance());
    quizfixture::settle();
    frmmenu &m = *frmmenu::Instance();
    QTest::mouseClick(&m.cmdLevel1, Qt::LeftButton);
    QVERIFY(frmScience1::Instance());
    QVERIFY(QTest::qWaitForWindowExposed(frmScience1::Instance()));
    frmScience1::Unload();
    QTest::mouseClick(&m.cmdExit, Qt::LeftButton);
    frmBrennart &b = *frmBrennart::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTest::mouseClick(&b.cmdOk, Qt::LeftButton);
    quizfixture::settle();
    QCOMPARE(forms::Program::loadedWindows(), 0);
    QCOMPARE(end_->ends(), 1);
}

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
