// On a real X server with a window manager: the hints the windows give it, and
// the About box centred by its outer rectangle once the manager has framed it.

#include "app/frmbrennart.h"
#include "app/frmmenu.h"
#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QGuiApplication>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR.
bool skipsTaskbar(QWidget &w) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    const auto cookie = xcb_get_property(c, 0, static_cast<xcb_window_t>(w.winId()), atom(c, "_NET_WM_STATE"),
                                         XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    bool found = false;
    if (reply) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            found = found || atoms[i] == skip;
        std::free(reply);
    }
    return found;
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
        quizfixture::settle();
        end_.reset();
    }
    void quizWindowCoversScreenWithoutTaskbarButton();
    void aboutBoxCentredOnceFramed();
    void menuCentredOnceFramedWithTaskbarButton();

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

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
