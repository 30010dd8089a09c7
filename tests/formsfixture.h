#pragma once

// Helpers for tests of windows: posted events, the end of the program, and a
// control's place as a table row.

#include "forms/form.h"
#include "forms/platform.h"

#include <QtTest>

#include <optional>

namespace formsfixture {

// Processes posted events, deferred deletes included.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// While it lives, the program's end is counted instead of quitting the test.
class EndCounter {
public:
    EndCounter() {
        forms::Program::setEndAction([this] { ++ends_; });
    }
    ~EndCounter() { forms::Program::setEndAction({}); }
    EndCounter(const EndCounter &) = delete;
    EndCounter &operator=(const EndCounter &) = delete;

    int ends() const { return ends_; }

private:
    int ends_ = 0;
};

// Fails the running test unless the window becomes active: access keys reach only
// the active window.
inline void requireActive(QWidget &window) {
    if (!QTest::qWaitForWindowActive(&window))
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
}

// Keys as a window system queues them: every press and release is posted to the
// window before any is handled, and then all are handled in a row. Keys are named
// as in "Space Tab Return Enter Shift+Tab Alt+Q".
inline void queueKeys(QWidget &window, const QString &keys) {
    QWindow *handle = window.windowHandle();
    QVERIFY(handle);
    for (const QString &name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence =
            QKeySequence::fromString(name == QLatin1String("Enter") ? QStringLiteral("Num+Enter") : name);
        QVERIFY2(sequence.count() == 1, qPrintable(name));
        const QKeyCombination combination = sequence[0];
        const Qt::Key key = combination.key();
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        QString text;
        if (key == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (key == Qt::Key_Tab)
            text = QStringLiteral("\t");
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }
    QCoreApplication::sendPostedEvents();
}

// A control's place in twips and its tab index, as a table row.
struct ControlRow {
    QWidget *widget;
    float left, top, width, height;
    int tabIndex;
};

template <class C> ControlRow rowOf(C &c) {
    return {&c, c.Left(), c.Top(), c.Width(), c.Height(), c.TabIndex()};
}

// Compares a control's place with a table's (a negative value: not given) and the
// pixels its widget stands at, and its tab index.
inline void comparePlace(const ControlRow &row, const QVector<float> &ltwh, int tabIndex) {
    const float values[] = {row.left, row.top, row.width, row.height};
    for (int i = 0; i < 4; ++i)
        if (ltwh[i] >= 0)
            QCOMPARE(values[i], ltwh[i]);
    QCOMPARE(row.widget->pos(), QPoint(forms::toPixels(row.left), forms::toPixels(row.top)));
    QCOMPARE(row.tabIndex, tabIndex);
}

} // namespace formsfixture
