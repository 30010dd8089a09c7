// The main menu: its design, its place on the screen, the six levels it opens, and
// the ways out of it, driven end to end through the real windows.

#include "app/frmbrennart.h"
#include "app/frmmenu.h"
#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QtTest>

#include <map>

using namespace quizfixture;

namespace {

// The names must match those in designAfterLoad_data, which are looked up here with at() and throw
// if absent. The rows point at live controls, so a map is of use only while that menu is loaded.
std::map<QString, ControlRow> controlsOf(frmmenu &m) {
    return {
        {"Label1", rowOf(m.Label1)},       {"Picture1", rowOf(m.Picture1)},
        {"Label2", rowOf(m.Label2)},       {"Image1", rowOf(m.Image1)},
        {"cmdLevel1", rowOf(m.cmdLevel1)}, {"cmdLevel5", rowOf(m.cmdLevel5)},
        {"Image2", rowOf(m.Image2)},       {"Image3", rowOf(m.Image3)},
        {"cmdLevel2", rowOf(m.cmdLevel2)}, {"cmdLevel6", rowOf(m.cmdLevel6)},
        {"Image4", rowOf(m.Image4)},       {"Image7", rowOf(m.Image7)},
        {"cmdLevel3", rowOf(m.cmdLevel3)}, {"Image5", rowOf(m.Image5)},
        {"Image6", rowOf(m.Image6)},       {"cmdLevel4", rowOf(m.cmdLevel4)},
        {"cmdExit", rowOf(m.cmdExit)},     {"Image8", rowOf(m.Image8)},
    };
}

// Finds the name by comparing addresses. An object that is not among the listed controls, such as
// the window itself, gives an empty string.
QString nameOf(frmmenu &m, const QObject *o) {
    for (const auto &[name, row] : controlsOf(m))
        if (row.widget == o)
            return name;
    return {};
}

// Null while level n is not loaded, which the tests take as the sign that it is closed.
QuizWindow *levelWindowOpen(int n) {
    return levelWindow(n).instance();
}

// `n` must be 1 to 6, as nothing checks it before it indexes the array. The array is in level
// order, so level 5 is at index 4, although on the panel its button stands beside that of level 1.
forms::CommandButton &levelButton(frmmenu &m, int n) {
    forms::CommandButton *buttons[] = {&m.cmdLevel1, &m.cmdLevel2, &m.cmdLevel3,
                                       &m.cmdLevel4, &m.cmdLevel5, &m.cmdLevel6};
    return *buttons[n - 1];
}

} // namespace

// Every test starts from showMenu() and works through real clicks, keys and closes. Several also
// read the end counter: the program has to go on while a window is loaded and end once when the
// last one goes.
class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designAfterLoad_data();
    void designAfterLoad();
    void windowAndFocus();
    void centredByOuterRectangle();

    void eachButtonOpensItsLevel_data();
    void eachButtonOpensItsLevel();
    void quitThenOpenAfresh();
    void buttonOfLoadedLevelBringsItForward();
    void twoLevelsKeepTheirOwnState();
    void exitOpensAboutBox_data();
    void exitOpensAboutBox();
    void exitWithLevelLoadedThenOkThenQuit();
    void closedByWindowSystem_data();
    void closedByWindowSystem();

private:
    frmmenu &showMenu();
    void activate(QWidget *w);
    // Made anew for each test, so a count of 1 always refers to the test that reads it.
    std::optional<formsfixture::EndCounter> end_;
};

void TestMenu::init() {
    end_.emplace();
}

// The menu and the About box are unloaded even after tests that have already closed them, so both
// calls must accept a window that is not loaded. The counter goes last, because unloading the
// remaining windows may itself end the program.
void TestMenu::cleanup() {
    frmmenu::Unload();
    frmBrennart::Unload();
    for (const LevelWindow &l : levelWindows())
        l.unload();
    settle();
    end_.reset();
}

// The reference is good until the menu unloads. After Exit or a close, a test has to ask
// frmmenu::Instance() instead.
frmmenu &TestMenu::showMenu() {
    frmmenu::Load();
    frmmenu::Show();
    frmmenu &m = *frmmenu::Instance();
    activate(&m);
    return m;
}

// Brings a window to the front, as the window switcher or a task-bar button does.
void TestMenu::activate(QWidget *w) {
    // This is a request that the window system may grant later, so the check after it has to pass
    // before keys are sent.
    w->activateWindow();
    formsfixture::requireActive(*w);
}

// Places are in twips from the container's corner, 15 to a pixel: a button of 1935 by 495 is 129
// by 33 pixels. A tab index of -1 marks the images, which are not in the tab order.
void TestMenu::designAfterLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QVector<float>>("ltwh"); // -1: sized to its text
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("text"); // caption, or the picture's name
    const auto row = [](const char *name, const char *container, QVector<float> ltwh, int tab,
                        const char *text) {
        // The name is used twice: as the row's name in the report and as the key into
        // controlsOf().
        QTest::newRow(name) << QString(name) << QString(container) << ltwh << tab << QString(text);
    };
    row("Label1", "window", {600, 120, 6000, 375}, 8, "Mirovane");
    row("Picture1", "window", {600, 600, 6000, 2460}, 0, "");
    // Left and top are fixed here; the width that follows from the text is checked in
    // windowAndFocus.
    row("Label2", "window", {1635, 3180, -1, -1}, 9, "Developed by   Brennart Software");
    row("Image1", "Picture1", {60, 60, 480, 480}, -1, "GlobeIcon");
    // The panel's rows start at 60, 660, 1260 and 1860, so they are 600 twips apart; buttons 495
    // high leave 105 twips, or 7 pixels, between them. Images of 480 twips are 32 pixels, the size
    // of the icons they hold.
    row("cmdLevel1", "Picture1", {960, 60, 1935, 495}, 1, "Level   &1");
    row("cmdLevel5", "Picture1", {3000, 60, 1935, 495}, 2, "Level   &5");
    row("Image2", "Picture1", {5400, 60, 480, 480}, -1, "DishIcon");
    row("Image3", "Picture1", {60, 660, 480, 480}, -1, "ComputerIcon");
    row("cmdLevel2", "Picture1", {960, 660, 1935, 495}, 3, "Level   &2");
    row("cmdLevel6", "Picture1", {3000, 660, 1935, 495}, 4, "Level   &6");
    row("Image4", "Picture1", {5400, 660, 480, 480}, -1, "BulbIcon");
    row("Image7", "Picture1", {60, 1260, 480, 480}, -1, "ShuttleIcon");
    row("cmdLevel3", "Picture1", {960, 1260, 1935, 495}, 5, "Level   &3");
    row("Image5", "Picture1", {5400, 1260, 480, 480}, -1, "FlaskIcon");
    row("Image6", "Picture1", {60, 1860, 480, 480}, -1, "CoupleIcon");
    row("cmdLevel4", "Picture1", {960, 1860, 1935, 495}, 6, "Level   &4");
    row("cmdExit", "Picture1", {3000, 1860, 1935, 495}, 7, "E&xit");
    row("Image8", "Picture1", {5400, 1860, 480, 480}, -1, "RunnerIcon");
}

void TestMenu::designAfterLoad() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QVector<float>, ltwh);
    QFETCH(int, tabIndex);
    QFETCH(QString, text);
    frmmenu &m = showMenu();
    const ControlRow row = controlsOf(m).at(name);
    QWidget *parent = row.widget->parentWidget();
    // A control on the panel has a widget inside Picture1 as its parent, so the panel itself is
    // found one step further up. A control placed directly on the window stops at the first step.
    QCOMPARE(parent == &m ? QStringLiteral("window") : nameOf(m, parent->parentWidget()), container);
    formsfixture::comparePlace(row, ltwh, tabIndex);
    // A failed check inside a helper returns from the helper alone. Without this test the slot
    // would carry on after a wrong place.
    if (QTest::currentTestFailed())
        return;
    // The kind of control decides how `text` is read: as a resource name for an image, as the
    // caption for a button or label. For any other kind just the place is checked.
    if (auto *image = dynamic_cast<forms::Image *>(row.widget)) {
        QCOMPARE(image->picture().bytes(), forms::Picture::fromResource(qPrintable(text)).bytes());
        QCOMPARE(image->picture().pixmap().size(), QSize(32, 32));
    } else if (auto *button = dynamic_cast<forms::CommandButton *>(row.widget)) {
        QCOMPARE(button->Caption(), text);
        QCOMPARE(button->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(button->font().pointSizeF(), 12.0);
        QVERIFY(button->font().bold());
        // Cancel makes Esc press the button, so it has to be set on Exit and on none of the level
        // buttons.
        QCOMPARE(button->Cancel(), name == QLatin1String("cmdExit"));
    } else if (auto *label = dynamic_cast<forms::Label *>(row.widget)) {
        QCOMPARE(label->Caption(), text);
        QCOMPARE(label->alignment(), forms::Alignment::Centre);
    }
}

void TestMenu::windowAndFocus() {
    frmmenu &m = showMenu();
    QCOMPARE(m.size(), QSize(480, 244)); // 7200 by 3660 twips
    // Equal limits keep the window from being resized.
    QCOMPARE(m.minimumSize(), m.maximumSize());
    QCOMPARE(m.Caption(), QString());
    QVERIFY(!(m.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(m.ShowInTaskbar());
    QCOMPARE(m.palette().color(QPalette::Window), QColor(128, 128, 255));
    QCOMPARE(m.Picture1.BackColor(), QColor(192, 192, 255));
    QCOMPARE(m.Picture1.frameShadow(), QFrame::Sunken);
    QCOMPARE(m.Label1.ForeColor(), QColor(255, 0, 0));
    QCOMPARE(m.Label1.font().pointSizeF(), 18.0);
    QVERIFY(m.Label1.font().bold());
    QCOMPARE(m.Label2.ForeColor(), QColor(192, 192, 255));
    QCOMPARE(m.Label2.font().pointSizeF(), 15.75);
    QVERIFY(!m.Label2.font().bold());
    // The credit line sizes itself to its text from its fixed left and top.
    QCOMPARE(m.Label2.width(),
             static_cast<int>(
                 std::ceil(QFontMetricsF(m.Label2.font())
                               .horizontalAdvance(QStringLiteral("Developed by   Brennart Software")))));
    QVERIFY(m.Label2.AutoSize());
    // QIcon has no equality operator, so both icons are drawn at 32 pixels and compared as images.
    QCOMPARE(m.windowIcon().pixmap(32).toImage(),
             forms::Picture::fromResource("ShuttleIcon").icon().pixmap(32).toImage());

    // The panel has the focus; Tab goes through the buttons row by row.
    QCOMPARE(QApplication::focusWidget(), &m.Picture1);
    QStringList order;
    // Seven presses visit the seven buttons, and the eighth has to come back to the panel. Each
    // key goes to whatever has the focus by then.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << nameOf(m, QApplication::focusWidget());
    }
    QCOMPARE(order, QStringList({"cmdLevel1", "cmdLevel5", "cmdLevel2", "cmdLevel6", "cmdLevel3", "cmdLevel4",
                                 "cmdExit", "Picture1"}));
    // No two controls overlap.
    const auto controls = controlsOf(m);
    // `a < b` takes each pair once and keeps a control from being compared with itself. geometry()
    // is relative to the parent, so rectangles are compared just between controls that share one.
    for (const auto &[a, ra] : controls)
        for (const auto &[b, rb] : controls)
            if (a < b && ra.widget->parentWidget() == rb.widget->parentWidget())
                QVERIFY2(!ra.widget->geometry().intersects(rb.widget->geometry()), qPrintable(a + " " + b));
}

void TestMenu::centredByOuterRectangle() {
    frmmenu &m = showMenu();
    const QMargins frame = m.windowHandle()->frameMargins();
    // The test needs a window manager that draws a frame; without one the margins are 0 and outer
    // and inner size would be the same.
    QVERIFY(frame.left() > 0);
    // Width() and Height() include the frame, while the design size of 7200 by 3660 does not. Each
    // frame pixel adds 15 twips.
    const float outerWidth = 7200.0f + 15.0f * static_cast<float>(frame.left() + frame.right());
    const float outerHeight = 3660.0f + 15.0f * static_cast<float>(frame.top() + frame.bottom());
    QCOMPARE(m.Width(), outerWidth);
    QCOMPARE(m.Height(), outerHeight);
    const bool small = forms::Screen::Width() == 9600.0f;
    // These numbers hold for two screen sizes and one frame size. On the 9600 twip screen a left
    // of 1170 leaves 9600 - 2 * 1170 = 7260 for the window, which is 7200 plus 4 pixels of frame,
    // both sides together. Another screen or frame needs other numbers.
    QCOMPARE(m.Left(), small ? 1170.0f : 4050.0f);
    QCOMPARE(m.Top(), small ? 1740.0f : 3900.0f);
    // The window system may place the window a little later, so this comparison is repeated until
    // it holds or times out.
    QTRY_COMPARE(m.frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

void TestMenu::eachButtonOpensItsLevel_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("byKey");
    for (int n = 1; n <= 6; ++n) {
        QTest::addRow("level %d by click", n) << n << false;
        QTest::addRow("level %d by Alt+%d", n, n) << n << true;
    }
}

void TestMenu::eachButtonOpensItsLevel() {
    QFETCH(int, n);
    QFETCH(bool, byKey);
    frmmenu &m = showMenu();
    if (byKey)
        QTest::keyClick(&m, static_cast<Qt::Key>(Qt::Key_0 + n), Qt::AltModifier);
    else
        QTest::mouseClick(&levelButton(m, n), Qt::LeftButton);
    QuizWindow *w = levelWindowOpen(n);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // The window exists and is visible as soon as the click or key returns, but its activation has
    // to be waited for.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(stateOf(*w), State::Intro);
    QCOMPARE(w->Label2.ForeColor(), levelWindow(n).colour);
    QCOMPARE(
        w->Text1.Text(),
        QStringLiteral("Level %1 consists 250 Questions. Click on Start Button to start the Quiz").arg(n));
    QCOMPARE(&w->level().questions, levelWindow(n).set);
    QTest::mouseClick(&w->cmdNext, Qt::LeftButton);
    // Position 1 of the order is the first question asked, so this ties the text on screen to the
    // set of the level whose button was pressed.
    QCOMPARE(w->Text1.Text(), text(w->level().questions[w->QuestionOrder[1]].QuestionText));
    // The menu stays loaded behind it; only that level is open.
    QVERIFY(frmmenu::Instance());
    for (int other = 1; other <= 6; ++other)
        QCOMPARE(levelWindowOpen(other) != nullptr, other == n);
}

void TestMenu::quitThenOpenAfresh() {
    frmmenu &m = showMenu();
    QTest::mouseClick(&m.cmdLevel3, Qt::LeftButton);
    QuizWindow *w = levelWindowOpen(3);
    QTest::mouseClick(&w->cmdNext, Qt::LeftButton);
    QTest::mouseClick(&answerButton(*w, w->CorrectOption), Qt::LeftButton);
    // Kept for the comparison with the new window's order; `w` must not be used once Quit has been
    // handled.
    const auto order = w->QuestionOrder;
    QTest::mouseClick(&w->cmdQuit, Qt::LeftButton);
    settle();
    QVERIFY(!levelWindowOpen(3));
    // The menu is still loaded, so quitting the level does not end the program.
    QCOMPARE(end_->ends(), 0);
    activate(&m);
    QTest::mouseClick(&m.cmdLevel3, Qt::LeftButton);
    QuizWindow *fresh = levelWindowOpen(3);
    QCOMPARE(stateOf(*fresh), State::Intro);
    QCOMPARE(fresh->MarksObtained, std::int16_t{0});
    QCOMPARE(fresh->Label11.Caption(), QString());
    QVERIFY(fresh->QuestionOrder != order);
}

// Reached past the full-screen window, a level's button brings it forward unchanged.
void TestMenu::buttonOfLoadedLevelBringsItForward() {
    frmmenu &m = showMenu();
    QTest::mouseClick(&m.cmdLevel2, Qt::LeftButton);
    QuizWindow *w = levelWindowOpen(2);
    QTest::mouseClick(&w->cmdNext, Qt::LeftButton);
    const auto order = w->QuestionOrder;
    const QString question = w->Text1.Text();
    activate(&m);
    QTest::keyClick(&m, Qt::Key_2, Qt::AltModifier);
    // The same address shows that no second window was made; the unchanged order and count below
    // show that the quiz was not started over.
    QCOMPARE(levelWindowOpen(2), w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(stateOf(*w), State::Waiting);
    QCOMPARE(w->Text1.Text(), question);
    QCOMPARE(w->QuestionOrder, order);
    QCOMPARE(w->QuestionCount, std::int16_t{1});
}

// Level 1 is left with one answer and one mark while level 6 is opened and quit. Neither step may
// touch it, and with the menu and level 1 still loaded the program may not end.
void TestMenu::twoLevelsKeepTheirOwnState() {
    frmmenu &m = showMenu();
    QTest::mouseClick(&m.cmdLevel1, Qt::LeftButton);
    QuizWindow *one = levelWindowOpen(1);
    QTest::mouseClick(&one->cmdNext, Qt::LeftButton);
    QTest::mouseClick(&answerButton(*one, one->CorrectOption), Qt::LeftButton);
    activate(&m);
    QTest::mouseClick(&m.cmdLevel6, Qt::LeftButton);
    QuizWindow *six = levelWindowOpen(6);
    QCOMPARE(stateOf(*six), State::Intro);
    QTest::mouseClick(&six->cmdQuit, Qt::LeftButton);
    settle();
    QCOMPARE(stateOf(*one), State::Answered);
    QCOMPARE(one->MarksObtained, std::int16_t{1});
    QCOMPARE(end_->ends(), 0);
}

void TestMenu::exitOpensAboutBox_data() {
    QTest::addColumn<QString>("how");
    for (const char *how : {"click", "Alt+X", "Esc on the panel", "Esc on a level button"})
        QTest::newRow(how) << QString(how);
}

void TestMenu::exitOpensAboutBox() {
    QFETCH(QString, how);
    frmmenu &m = showMenu();
    // Becomes null when the menu object is destroyed. Instance() is already null when the press
    // returns, but the object may go later, so this pointer is tested after settle().
    QPointer<frmmenu> menu(&m);
    if (how == QLatin1String("click"))
        QTest::mouseClick(&m.cmdExit, Qt::LeftButton);
    else if (how == QLatin1String("Alt+X"))
        QTest::keyClick(&m, Qt::Key_X, Qt::AltModifier);
    else if (how == QLatin1String("Esc on the panel"))
        QTest::keyClick(&m.Picture1, Qt::Key_Escape);
    else {
        // With the focus on a level button, Esc still has to reach Exit and must not press the
        // focused button; the check on level 4 below would show that.
        m.cmdLevel4.setFocus();
        QTest::keyClick(&m.cmdLevel4, Qt::Key_Escape);
    }
    QVERIFY(!frmmenu::Instance());
    QVERIFY(frmBrennart::Instance());
    QVERIFY(frmBrennart::Instance()->isVisible());
    QVERIFY(!levelWindowOpen(4));
    settle();
    QVERIFY(menu.isNull());
    QCOMPARE(end_->ends(), 0); // unloading the menu and loading the box is one handler
    // The About box is the last window here, so closing it with OK ends the program, once.
    QTest::mouseClick(&frmBrennart::Instance()->cmdOk, Qt::LeftButton);
    settle();
    QCOMPARE(end_->ends(), 1);
}

void TestMenu::exitWithLevelLoadedThenOkThenQuit() {
    frmmenu &m = showMenu();
    QTest::mouseClick(&m.cmdLevel5, Qt::LeftButton);
    // The new level window is in front, so the menu has to be activated again before Exit is
    // pressed.
    activate(&m);
    QTest::mouseClick(&m.cmdExit, Qt::LeftButton);
    frmBrennart &about = *frmBrennart::Instance();
    activate(&about);
    // Esc closes the About box as OK does. Level 5 is still loaded, so the program goes on, and
    // the level still has to work with the menu gone; it ends when that level quits.
    QTest::keyClick(&about, Qt::Key_Escape);
    settle();
    QCOMPARE(end_->ends(), 0);
    QuizWindow *five = levelWindowOpen(5);
    QVERIFY(five);
    QTest::mouseClick(&five->cmdNext, Qt::LeftButton);
    QCOMPARE(stateOf(*five), State::Waiting);
    QTest::mouseClick(&five->cmdQuit, Qt::LeftButton);
    settle();
    QCOMPARE(end_->ends(), 1);
    QVERIFY(!frmBrennart::Instance());
    QVERIFY(!frmmenu::Instance());
}

void TestMenu::closedByWindowSystem_data() {
    QTest::addColumn<bool>("levelLoaded");
    QTest::newRow("alone") << false;
    QTest::newRow("with a level loaded") << true;
}

// A close of the menu by the window system unloads it without the About box.
void TestMenu::closedByWindowSystem() {
    QFETCH(bool, levelLoaded);
    frmmenu &m = showMenu();
    if (levelLoaded) {
        QTest::mouseClick(&m.cmdLevel1, Qt::LeftButton);
        activate(&m);
    }
    QVERIFY(m.close());
    QVERIFY(!frmmenu::Instance());
    QVERIFY(!frmBrennart::Instance());
    settle();
    // Alone, the menu was the last window, so the program ends with it. With level 1 loaded the
    // count stays 0 until that level is quit.
    QCOMPARE(end_->ends(), levelLoaded ? 0 : 1);
    if (levelLoaded) {
        QTest::mouseClick(&levelWindowOpen(1)->cmdQuit, Qt::LeftButton);
        settle();
        QCOMPARE(end_->ends(), 1);
    }
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
