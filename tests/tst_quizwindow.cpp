// The level-1 quiz window driven through its real widgets: its design, the load
// step on the screen it runs on, Start and Next, the answers, Quit, and a random
// walk through its states.

#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>
#include <random>
#include <set>

using namespace quizfixture;

namespace {

// A second level window over the same set, to show that windows keep apart.
class frmOtherLevel : public QuizWindow, public forms::DefaultInstance<frmOtherLevel> {
public:
    // The base gets `level` by name although it is declared below: it is a static member, so it
    // exists before any window is built.
    frmOtherLevel() : QuizWindow(level) {}
    // Number and colour differ from what the tests expect of frmScience1, while the questions are
    // the same, so twoWindowsKeepTheirOwnState can tell the windows apart by "Level 7" and by the
    // green title.
    static inline const QuizLevel level{7, qRgb(0, 128, 0), QuestionSet1};
};

// Place and size as the controls report them, in floats because the load step yields halves such
// as 4492.5.
struct Twips {
    float left, top, width, height;
};

// A template, so that a control of any class will do as long as it has these four accessors.
template <class C> Twips twipsOf(const C &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// The pointer stays live, but the twips are copied when controlsOf runs: take a new map after
// anything that moves a control.
struct Shown {
    QWidget *widget;
    Twips twips;
};

// Ties the names used in the test tables to the window's members. A control missing here has no
// name for nameOf, drops out of stackingOf, and makes its row in designAfterLoad fail at the count
// check.
std::map<QString, Shown> controlsOf(QuizWindow &w) {
    return {
        {"Text1", {&w.Text1, twipsOf(w.Text1)}},          {"Frame1", {&w.Frame1, twipsOf(w.Frame1)}},
        {"Command1", {&w.Command1, twipsOf(w.Command1)}}, {"Command2", {&w.Command2, twipsOf(w.Command2)}},
        {"Command3", {&w.Command3, twipsOf(w.Command3)}}, {"Command4", {&w.Command4, twipsOf(w.Command4)}},
        {"Frame3", {&w.Frame3, twipsOf(w.Frame3)}},       {"Frame2", {&w.Frame2, twipsOf(w.Frame2)}},
        {"Picture1", {&w.Picture1, twipsOf(w.Picture1)}}, {"Image2", {&w.Image2, twipsOf(w.Image2)}},
        {"Image3", {&w.Image3, twipsOf(w.Image3)}},       {"Image4", {&w.Image4, twipsOf(w.Image4)}},
        {"Image6", {&w.Image6, twipsOf(w.Image6)}},       {"Image8", {&w.Image8, twipsOf(w.Image8)}},
        {"Label2", {&w.Label2, twipsOf(w.Label2)}},       {"Image5", {&w.Image5, twipsOf(w.Image5)}},
        {"Image7", {&w.Image7, twipsOf(w.Image7)}},       {"Image9", {&w.Image9, twipsOf(w.Image9)}},
        {"Label6", {&w.Label6, twipsOf(w.Label6)}},       {"Label7", {&w.Label7, twipsOf(w.Label7)}},
        {"Label8", {&w.Label8, twipsOf(w.Label8)}},       {"Label9", {&w.Label9, twipsOf(w.Label9)}},
        {"Label3", {&w.Label3, twipsOf(w.Label3)}},       {"Label10", {&w.Label10, twipsOf(w.Label10)}},
        {"Label13", {&w.Label13, twipsOf(w.Label13)}},    {"Label14", {&w.Label14, twipsOf(w.Label14)}},
        {"Label4", {&w.Label4, twipsOf(w.Label4)}},       {"Label11", {&w.Label11, twipsOf(w.Label11)}},
        {"cmdNext", {&w.cmdNext, twipsOf(w.cmdNext)}},    {"Image1", {&w.Image1, twipsOf(w.Image1)}},
        {"cmdQuit", {&w.cmdQuit, twipsOf(w.cmdQuit)}},
    };
}

// Searches a map built anew on each call, which is fine for a test. Null or an unlisted widget
// gives an empty string, and stackingOf relies on that to leave out unnamed children.
QString nameOf(QuizWindow &w, const QObject *widget) {
    if (widget == &w)
        return QStringLiteral("window");
    for (const auto &[name, shown] : controlsOf(w))
        if (shown.widget == widget)
            return name;
    return {};
}

// The control's container by name: a panel's controls sit on its inner area.
QString containerOf(QuizWindow &w, QWidget *control) {
    // A control in the panel has the inner area as parent and Picture1 as grandparent, so one
    // extra step up is enough to report "Picture1".
    QWidget *parent = control->parentWidget();
    if (parent && parent->parentWidget() == &w.Picture1)
        parent = &w.Picture1;
    return nameOf(w, parent);
}

// The named controls among a container's children, bottom of the stacking order first.
QStringList stackingOf(QuizWindow &w, QWidget *container) {
    // The panel's named controls are children of its inner area, so that is the list to read for
    // Picture1.
    QWidget *area = container == &w.Picture1 ? &w.Picture1.area() : container;
    QStringList names;
    // Qt keeps children() in stacking order, moving a raised widget to the end, so the list can be
    // read as bottom to top.
    for (const QObject *child : area->children())
        if (const QString name = nameOf(w, child); !name.isEmpty())
            names << name;
    return names;
}

// Gives the icon resource's raw bytes, or an empty array if it can't be opened.
QByteArray iconBytes(const char *name) {
    QFile f(QStringLiteral(":/icons/%1.ico").arg(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 9600 twips at 15 twips to the pixel is 640 pixels. The value is exact in a float, so == is
// enough; any other width counts as the large screen.
bool isSmallScreen() {
    return forms::Screen::Width() == 9600.0f;
}

} // namespace

// Qt Test runs each private slot as a test, except init, cleanup and the slots ending in _data,
// which fill the table for the test of the same name.
class TestQuizWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and, for those with a table, before every row, so no row
    // sees a window left by another.
    void init();
    void cleanup();

    void designAfterLoad_data();
    void designAfterLoad();
    void stackingAndTabOrder();
    void picturesAndColours();
    void screenLayout_data();
    void screenLayout();
    void introState();

    void drawWithChosenValues();
    void drawsDifferOnEachLoad();

    void startShowsFirstOfOrder();
    void textsShownAsStored();
    void nextClearsFeedback();
    void allWrongLeavesMarksEmpty();
    void accessKeysInEveryState();
    void focusFollowsTheQuiz();
    void queuedKeysReachTheButtonWithTheFocus_data();
    void queuedKeysReachTheButtonWithTheFocus();
    void completedLevelKeepsNoFocus();
    void quitWindowTakesNoMoreKeys();
    void quitInEveryStateAndFreshLoad_data();
    void quitInEveryStateAndFreshLoad();
    void twoWindowsKeepTheirOwnState();
    void randomWalkStaysInTheFiveStates();

private:
    // Shows a new level-1 window whose question order begins with `first`, and returns it once it
    // is active. The reference is good until the window is unloaded and the event loop has deleted
    // it.
    QuizWindow &load(std::vector<int> first = {});
    // Start and Next are one button, cmdNext, with a changing caption; this is its first press.
    void start(QuizWindow &w) { QTest::mouseClick(&w.cmdNext, Qt::LeftButton); }

    // Optional so that init can build a new counter for each test and cleanup can drop it at a set
    // moment.
    std::optional<formsfixture::EndCounter> end_;
};

void TestQuizWindow::init() {
    // Comes before any window is shown, so the count of ends starts at zero for this test.
    end_.emplace();
}

void TestQuizWindow::cleanup() {
    // A failed check returns from the test at once, so windows may still be open here; the
    // unloading has to happen in cleanup and not at the end of each test.
    frmScience1::Unload();
    frmOtherLevel::Unload();
    // Unloaded windows are deleted later, from the event loop. Settling here lets that finish
    // while the end counter still exists.
    settle();
    // An empty source takes the chosen values away, so that a later test such as
    // drawsDifferOnEachLoad gets real draws.
    forms::Random::setSourceForTesting({});
    end_.reset();
}

QuizWindow &TestQuizWindow::load(std::vector<int> first) {
    // Must come before Show: the order is drawn while the window loads, so a source set afterwards
    // would come too late.
    forms::Random::setSourceForTesting(orderStartingWith(std::move(first)));
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    // Key presses and focus checks need an active window; without this the focus tests would
    // depend on the window system's timing.
    formsfixture::requireActive(w);
    return w;
}

void TestQuizWindow::designAfterLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // Left, top, width and height in twips, relative to the control's container.
    QTest::addColumn<QVector<float>>("ltwh"); // -1: written by the load step, see screenLayout
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("visible");

    // Adds one row named after the control, so a failure names it. Points of 0 means the font is
    // not checked.
    const auto row = [](const char *name, const char *container, QVector<float> ltwh, const char *caption,
                        double points, bool bold, bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << ltwh
                            << QString::fromLatin1(caption) << points << bold << visible;
    };
    // The caption column is not compared for Text1; introState checks its words.
    row("Text1", "window", {120, 1320, -1, 785}, "", 12, true);
    row("Frame1", "window", {120, 2167, -1, 2602}, "Click The Correct  Answer", 9.75, false);
    row("Command1", "window", {240, 2640, 255, 285}, "&1", 12, true);
    row("Command2", "window", {240, 3120, 255, 285}, "&2", 12, true);
    row("Command3", "window", {240, 3600, 255, 285}, "&3", 12, true);
    row("Command4", "window", {240, 4080, 255, 285}, "&4", 12, true);
    row("Frame3", "window", {120, -1, -1, 615}, "", 0, false);
    row("Frame2", "window", {120, -1, -1, 855}, "", 0, false);
    row("Picture1", "window", {-1, 300, 6960, 675}, "", 0, false);
    // The two face pictures are the only rows expected hidden after a load.
    row("Image2", "window", {480, 4680, 480, 480}, "", 0, false, false);
    row("Image3", "window", {1800, 4680, 480, 480}, "", 0, false, false);
    row("Image4", "Picture1", {60, 60, 480, 480}, "", 0, false);
    row("Image6", "Picture1", {660, 60, 480, 480}, "", 0, false);
    row("Image8", "Picture1", {1200, 60, 480, 480}, "", 0, false);
    // The size is -1 here because the title fits itself to its caption; picturesAndColours checks
    // the width.
    row("Label2", "Picture1", {2400, 60, -1, -1}, "Mirovane", 20.25, true);
    row("Image5", "Picture1", {5400, 60, 480, 480}, "", 0, false);
    row("Image7", "Picture1", {6000, 60, 480, 480}, "", 0, false);
    row("Image9", "Picture1", {6480, 60, 480, 480}, "", 0, false);
    // Measured from Frame1, not from the window: 2167 + 460 puts the first option at 2627, which
    // stackingAndTabOrder compares with Command1's 2640.
    row("Label6", "Frame1", {480, 460, 8775, 375}, "", 12, true);
    row("Label7", "Frame1", {480, 940, 8775, 375}, "", 12, true);
    row("Label8", "Frame1", {480, 1420, 8775, 375}, "", 12, true);
    row("Label9", "Frame1", {480, 1900, 8775, 375}, "", 12, true);
    row("Label3", "Frame3", {180, 210, 1815, 255}, "Question Number", 12, true);
    row("Label10", "Frame3", {2220, 210, 495, 255}, "", 12, true);
    row("Label13", "Frame3", {-1, 210, 1815, 255}, "Correct Answer", 12, true);
    row("Label14", "Frame3", {-1, 210, 480, 285}, "", 12, true);
    row("Label4", "Frame3", {-1, 210, 1815, 255}, "Marks Obtained", 12, true);
    row("Label11", "Frame3", {-1, 210, 495, 255}, "", 12, true);
    row("cmdNext", "Frame2", {240, 240, 1215, 495}, "&Start", 12, true);
    row("Image1", "Frame2", {-1, 240, 615, 495}, "", 0, false);
    row("cmdQuit", "Frame2", {-1, 240, 1215, 495}, "&Quit", 12, true);
}

// Every control after a load: its container, place and size in twips and in pixels,
// caption, font and visibility.
void TestQuizWindow::designAfterLoad() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QVector<float>, ltwh);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, visible);

    // Each row loads its own window, so the values are those right after the load step, untouched
    // by other rows.
    QuizWindow &w = load();
    const auto controls = controlsOf(w);
    // Checked first because at() throws on an unknown name, which would end the run instead of
    // failing one row.
    QVERIFY(controls.count(name));
    const Shown shown = controls.at(name);
    QCOMPARE(containerOf(w, shown.widget), container);
    const float values[] = {shown.twips.left, shown.twips.top, shown.twips.width, shown.twips.height};
    const int pixels[] = {shown.widget->x(), shown.widget->y(), shown.widget->width(),
                          shown.widget->height()};
    for (int i = 0; i < 4; ++i) {
        // A negative number can't be a design value in this table, so it serves to skip what
        // depends on the screen or the font.
        if (ltwh[i] < 0)
            continue;
        QCOMPARE(values[i], ltwh[i]);
    }
    // These use the reported twips and not the table, so they also cover the values the table
    // skips.
    QCOMPARE(pixels[0], forms::toPixels(values[0]));
    QCOMPARE(pixels[1], forms::toPixels(values[1]));
    // The width in pixels is the distance between the two converted edges, not the converted
    // width, so that rounding can't open gaps between neighbours. For Command1: 495 twips is pixel
    // 33, 240 is pixel 16, width 17.
    QCOMPARE(pixels[2], forms::toPixels(values[0] + values[2]) - forms::toPixels(values[0]));

    // Stays empty for controls of other classes, such as pictures, and their rows expect an empty
    // caption.
    QString shownCaption;
    if (auto *label = dynamic_cast<forms::Label *>(shown.widget))
        shownCaption = label->Caption();
    else if (auto *button = dynamic_cast<forms::CommandButton *>(shown.widget))
        shownCaption = button->Caption();
    else if (auto *frame = dynamic_cast<forms::Frame *>(shown.widget))
        shownCaption = frame->Caption();
    if (name != QLatin1String("Text1"))
        QCOMPARE(shownCaption, caption);
    if (points > 0) {
        const QFont font = shown.widget->font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), false);
        QCOMPARE(font.underline(), false);
    }
    // isVisibleTo asks whether the control would show if the window did, so the result rests on
    // the control's own hidden flag and those of its containers.
    QCOMPARE(shown.widget->isVisibleTo(&w), visible);
    // The four answer buttons may be disabled before Start. The match is case-sensitive, so
    // cmdNext and cmdQuit get no such allowance.
    QVERIFY(shown.widget->isEnabled() || name.startsWith(QLatin1String("Command")));
}

void TestQuizWindow::stackingAndTabOrder() {
    QuizWindow &w = load();
    // The answer buttons come after Frame1, which puts them above it. If Frame1 were raised, it
    // would cover them and take their clicks.
    QCOMPARE(stackingOf(w, &w), QStringList({"Image2", "Image3", "Text1", "Frame1", "Command1", "Command2",
                                             "Command3", "Command4", "Frame2", "Frame3", "Picture1"}));
    QCOMPARE(stackingOf(w, &w.Picture1),
             QStringList({"Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Label2"}));
    // Label14 sits above Label4 here, out of numeric order; screenLayout checks that the two don't
    // overlap.
    QCOMPARE(stackingOf(w, &w.Frame3),
             QStringList({"Label3", "Label10", "Label13", "Label4", "Label14", "Label11"}));
    QCOMPARE(stackingOf(w, &w.Frame2), QStringList({"Image1", "cmdNext", "cmdQuit"}));
    QCOMPARE(stackingOf(w, &w.Frame1), QStringList({"Label6", "Label7", "Label8", "Label9"}));

    // The tab order of the controls that take the focus; the question box does not.
    QStringList order;
    // This list holds the disabled answer buttons too; which of them Tab really reaches depends on
    // the state and is tried below.
    for (QWidget *widget : w.tabOrder())
        order << nameOf(w, widget);
    QCOMPARE(order, QStringList({"Command1", "Command2", "Command3", "Command4", "cmdNext", "cmdQuit"}));
    // With the answer buttons disabled, Start has the focus when the window first shows.
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);
    // Tab skips the disabled answer buttons and wraps, so it only swaps between Start and Quit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.cmdQuit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);

    // The answer buttons lie over the answer frame and take the clicks there.
    const QPoint inFrame = w.Command2.geometry().center();
    // Both geometries are relative to the window, as the button and the frame are siblings there,
    // so the point needs no conversion.
    QVERIFY(w.Frame1.geometry().contains(inFrame));
    start(w);
    // The focus moves on from the disabled Start button only when events run; without this the
    // first Tab could set out from the wrong place.
    settle();
    // While a question waits, Tab goes through the answer buttons, then Quit.
    QStringList visited;
    // Five buttons can take the focus now, so six presses go once round and one further, proving
    // the wrap. The focus starts on Command1, hence Command2 comes first.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << nameOf(w, QApplication::focusWidget());
    }
    QCOMPARE(visited, QStringList({"Command2", "Command3", "Command4", "cmdQuit", "Command1", "Command2"}));
    QCOMPARE(w.childAt(inFrame), &w.Command2);
    // Sent to the native window and not to a widget, so Qt itself picks the target by stacking
    // order. A click on Command2 directly would pass even if the frame covered it.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, inFrame);
    QCOMPARE(stateOf(w), State::Answered);
    // Button k's top lies 13 twips below option label k's, and option texts begin at 600.
    for (int k = 1; k <= 4; ++k) {
        // For k = 1: 2167 + 460 + 13 = 2640, the top given for Command1. Moving the frame or a
        // label means moving the buttons as well, since they aren't its children.
        QCOMPARE(answerButton(w, k).Top(), w.Frame1.Top() + optionLabel(w, k).Top() + 13);
        QCOMPARE(w.Frame1.Left() + optionLabel(w, k).Left(), 600.0f);
        // The buttons end at 240 + 255 = 495, which leaves 105 twips before the option texts.
        QCOMPARE(answerButton(w, k).Left() + answerButton(w, k).Width(), 495.0f);
    }
}

// The pictures are compared byte for byte with the icon resources, and the colours with those of
// level 1.
void TestQuizWindow::picturesAndColours() {
    QuizWindow &w = load();
    const std::pair<forms::Image *, const char *> pictures[] = {
        {&w.Image4, "GlobeIcon"},     {&w.Image6, "ComputerIcon"}, {&w.Image8, "ShuttleIcon"},
        {&w.Image5, "DishIcon"},      {&w.Image7, "BulbIcon"},     {&w.Image9, "FlaskIcon"},
        {&w.Image2, "HappyFaceIcon"}, {&w.Image3, "SadFaceIcon"},
    };
    for (const auto &[image, icon] : pictures) {
        QCOMPARE(image->picture().bytes(), iconBytes(icon));
        // Also catches a missing icon: its bytes would be empty on both sides and compare equal,
        // but the pixmap would not be 32 by 32.
        QCOMPARE(image->picture().pixmap().size(), QSize(32, 32));
    }
    QVERIFY(w.Image1.picture().isNull());
    QCOMPARE(w.Label2.ForeColor(), QColor(255, 0, 0));
    // The title is as wide as its caption in its font, whatever the design's width.
    QCOMPARE(w.Label2.width(),
             static_cast<int>(
                 std::ceil(QFontMetricsF(w.Label2.font()).horizontalAdvance(QStringLiteral("Mirovane")))));
    QCOMPARE(w.Text1.BackColor(), QColor(255, 255, 255));
    // A button's BackColor is an optional colour, so the expected value is wrapped to give both
    // sides one type.
    QCOMPARE(w.cmdNext.BackColor(), std::optional<QColor>(QColor(192, 192, 192)));
    QCOMPARE(w.cmdQuit.BackColor(), std::optional<QColor>(QColor(192, 192, 192)));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(optionLabel(w, k).ForeColor(), QColor(0, 0, 0));
    // No border, no caption, no task-bar button.
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.Caption(), QString());
    QVERIFY(!w.ShowInTaskbar());
    QVERIFY(w.windowIcon().isNull()); // no icon of its own
}

void TestQuizWindow::screenLayout_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<float>("value");
    // One run sees one screen, so it checks one of the two columns; covering both takes a run on
    // each screen size.
    const bool small = isSmallScreen();
    const auto row = [](const char *property, float value) {
        QTest::newRow(property) << QString(property) << value;
    };
    row("window width", small ? 9600.0f : 15360.0f);
    row("window height", small ? 7200.0f : 11520.0f);
    row("window left", 0);
    row("window top", 0);
    // Centred: (9600 - 6960) / 2 = 1320, and (15360 - 6960) / 2 = 4200.
    row("Picture1 left", small ? 1320.0f : 4200.0f);
    // The window's width less 225 twips. With a left of 120, that leaves 105 free on the right.
    row("Frame1 width", small ? 9375.0f : 15135.0f);
    row("Text1 width", small ? 9375.0f : 15135.0f);
    row("Frame2 width", small ? 9375.0f : 15135.0f);
    row("Frame3 width", small ? 9375.0f : 15135.0f);
    // 240 twips from the frame's right edge: 9375 - 1215 - 240 = 7920, matching Start's 240 on the
    // left.
    row("cmdQuit left", small ? 7920.0f : 13680.0f);
    // Half of the window's width less the picture's: (9600 - 615) / 2 = 4492.5. It is centred by
    // the window's width, though the left is counted from the frame.
    row("Image1 left", small ? 4492.5f : 7372.5f);
    row("Label4 left", small ? 6840.0f : 12600.0f);
    // Flush with the frame's right edge: 9375 - 495 = 8880. Label4 starts 2040 twips further left,
    // at 6840.
    row("Label11 left", small ? 8880.0f : 14640.0f);
    // Centred by the window's width, (9600 - 1815) / 2 = 3892.5, with Label14 2000 twips to its
    // right.
    row("Label13 left", small ? 3892.5f : 6772.5f);
    row("Label14 left", small ? 5892.5f : 8772.5f);
    // The window's height less 1000: 7200 - 1000 = 6200.
    row("Frame2 top", small ? 6200.0f : 10520.0f);
    // 0.72 of the window's height: 0.72 × 7200 = 5184, and 0.72 × 11520 = 8294.4.
    row("Frame3 top", small ? 5184.0f : 8294.4f);
}

// The load step's layout on the screen this run has (640 by 480 or 1024 by 768).
void TestQuizWindow::screenLayout() {
    QFETCH(QString, property);
    QFETCH(float, value);
    QuizWindow &w = load();
    // The keys must match the row names in screenLayout_data letter for letter; at() throws on a
    // name that isn't here.
    const std::map<QString, float> actual{
        {"window width", w.Width()},
        {"window height", w.Height()},
        {"window left", w.Left()},
        {"window top", w.Top()},
        {"Picture1 left", w.Picture1.Left()},
        {"Frame1 width", w.Frame1.Width()},
        {"Text1 width", w.Text1.Width()},
        {"Frame2 width", w.Frame2.Width()},
        {"Frame3 width", w.Frame3.Width()},
        {"cmdQuit left", w.cmdQuit.Left()},
        {"Image1 left", w.Image1.Left()},
        {"Label4 left", w.Label4.Left()},
        {"Label11 left", w.Label11.Left()},
        {"Label13 left", w.Label13.Left()},
        {"Label14 left", w.Label14.Left()},
        {"Frame2 top", w.Frame2.Top()},
        {"Frame3 top", w.Frame3.Top()},
    };
    QCOMPARE(actual.at(property), value);
    // The window covers the screen.
    QCOMPARE(w.geometry(), QGuiApplication::primaryScreen()->geometry());
    // Nothing visible overlaps but the answer buttons on the answer frame.
    const QRect frame1 = w.Frame1.geometry();
    // All of these are children of the window, so their rectangles share one coordinate system and
    // can be compared directly.
    for (QWidget *other : {static_cast<QWidget *>(&w.Frame2), static_cast<QWidget *>(&w.Frame3),
                           static_cast<QWidget *>(&w.Picture1), static_cast<QWidget *>(&w.Text1)})
        QVERIFY(!other->geometry().intersects(frame1) || other == &w.Frame1);
    // The tightest case is the small screen: Frame3 ends at 5184 + 615 = 5799, above Frame2's top
    // of 6200.
    QVERIFY(!w.Frame3.geometry().intersects(w.Frame2.geometry()));
    // On the small screen Label14 ends at 5892.5 + 480 = 6372.5, short of Label4's left of 6840.
    QVERIFY(!w.Label14.geometry().intersects(w.Label4.geometry()));
}

void TestQuizWindow::introState() {
    QuizWindow &w = load();
    QCOMPARE(stateOf(w), State::Intro);
    // The braces give the literal the field's own type, as QCOMPARE wants both sides alike.
    QCOMPARE(w.MarksObtained, std::int16_t{0});
    QCOMPARE(w.Text1.Text(),
             QStringLiteral("Level 1 consists 250 Questions. Click on Start Button to start the Quiz"));
    // Compares the text the control reports with what its document holds, so neither can change
    // alone.
    QCOMPARE(w.Text1.toPlainText(), w.Text1.Text());
    for (forms::Label *empty :
         {&w.Label6, &w.Label7, &w.Label8, &w.Label9, &w.Label10, &w.Label11, &w.Label14})
        QCOMPARE(empty->Caption(), QString());
    QVERIFY(w.Image1.picture().isNull());
    QVERIFY(w.cmdQuit.isEnabled());
}

// Chosen values: repeats, 0 and the largest float below 1 all end in a permutation.
void TestQuizWindow::drawWithChosenValues() {
    // The six leading values draw 1, 1, 250, 126, 126 and 1. The repeats must be thrown away, so
    // only three places are filled: 1, 250, 126.
    std::vector<float> values{0.0f, 0.0f, std::nextafter(1.0f, 0.0f), 0.5f, 0.5f, 0.0f};
    for (int n = 250; n >= 1; --n)
        values.push_back(static_cast<float>((n - 0.5) / 250.0));
    // The counter is shared by pointer because the source may be copied; every copy then goes on
    // from the same place.
    auto next = std::make_shared<std::size_t>(0);
    // The modulo starts the values over when they run out, so the index stays in range however
    // many draws are made.
    forms::Random::setSourceForTesting([values, next] { return values[(*next)++ % values.size()]; });
    // Load without Show is enough: the order is drawn in the load step and nothing here needs a
    // visible window.
    frmScience1::Load();
    QuizWindow &w = *frmScience1::Instance();

    // The order counts from 1; element 0 is not a place in it and stays 0.
    QCOMPARE(w.QuestionOrder[0], std::int16_t{0});
    QCOMPARE(w.QuestionOrder[1], std::int16_t{1});   // 0 draws 1
    QCOMPARE(w.QuestionOrder[2], std::int16_t{250}); // the largest value below 1 draws 250
    QCOMPARE(w.QuestionOrder[3], std::int16_t{126}); // 0.5 draws 126
    std::set<int> seen;
    for (int k = 1; k <= 250; ++k) {
        const int n = w.QuestionOrder[static_cast<std::size_t>(k)];
        QVERIFY(n >= 1 && n <= 250);
        seen.insert(n);
    }
    // 250 different numbers, each from 1 to 250, can only be a permutation.
    QCOMPARE(seen.size(), std::size_t{250});
    // The descending tail fills the rest in its own order, skipping what is placed.
    QCOMPARE(w.QuestionOrder[4], std::int16_t{249});
    // The tail runs down to 2 before the last place is filled. Its final value, for 1, would be a
    // repeat.
    QCOMPARE(w.QuestionOrder[250], std::int16_t{2});
    QCOMPARE(w.QuestionCount, std::int16_t{0});
    QCOMPARE(w.ScanIndex, std::int16_t{250});
    // The last number drawn. Had the draw gone on after place 250 was filled, the tail's next
    // value would have left 1 here.
    QCOMPARE(w.DrawnNumber, std::int16_t{2});
}

// Each load seeds the generator from the clock and draws afresh.
void TestQuizWindow::drawsDifferOnEachLoad() {
    frmScience1::Load();
    // A copy, as the window it comes from is unloaded in the next step.
    const auto first = frmScience1::Instance()->QuestionOrder;
    frmScience1::Unload();
    frmScience1::Load();
    const auto second = frmScience1::Instance()->QuestionOrder;
    QVERIFY(first != second);
    for (const auto &order : {first, second}) {
        // Skips element 0, which is not part of the order. The set is sorted, so its first and
        // last elements are the least and the greatest number.
        std::set<int> seen(order.begin() + 1, order.end());
        QCOMPARE(seen.size(), std::size_t{250});
        QCOMPARE(*seen.begin(), 1);
        QCOMPARE(*seen.rbegin(), 250);
    }
}

void TestQuizWindow::startShowsFirstOfOrder() {
    QuizWindow &w = load({240, 1});
    // Taken before Start and compared at the end, as the count may already have been raised by
    // other tests.
    const int beeps = forms::beepCount();
    start(w);
    QCOMPARE(stateOf(w), State::Waiting);
    QCOMPARE(w.cmdNext.Caption(), QStringLiteral("&Next"));
    QCOMPARE(w.Label10.Caption(), QStringLiteral("1"));
    // The numbers in the order index the question set directly, without subtracting one; only the
    // option texts count from 0.
    const QuizQuestion &entry = QuestionSet1[240];
    QCOMPARE(w.Text1.Text(), text(entry.QuestionText));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(optionLabel(w, k).Caption(), text(entry.OptionTexts[static_cast<std::size_t>(k - 1)]));
    QCOMPARE(w.CorrectOption, entry.RightOption);
    QCOMPARE(w.Label14.Caption(), QString());
    QVERIFY(w.Image1.picture().isNull());
    QCOMPARE(w.MarksObtained, std::int16_t{0});
    QCOMPARE(forms::beepCount(), beeps);
}

void TestQuizWindow::textsShownAsStored() {
    // Each entry is picked for its text: 1 and 68 have double spaces, 33 is the longest question,
    // 132 has the longest option.
    QuizWindow &w = load({1, 68, 33, 132});
    start(w);
    QVERIFY(w.Text1.toPlainText().contains(QStringLiteral("nuclei  from")));
    // Right or wrong doesn't matter here; any answer enables Next.
    QTest::mouseClick(&w.Command1, Qt::LeftButton);
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(optionLabel(w, k).Caption().contains(QStringLiteral("  ")));
        // displayedText is what the label really draws, so a run of spaces collapsed on the way to
        // the screen would show up here.
        QCOMPARE(optionLabel(w, k).displayedText(), optionLabel(w, k).Caption());
    }
    QTest::mouseClick(&w.Command1, Qt::LeftButton);
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);

    // The longest question fills the two lines of the box and loses nothing.
    QCOMPARE(w.Text1.Text().size(), 128);
    QTextDocument *doc = w.Text1.document();
    // Lays the text out at the width the box shows. Lines are only counted properly once the
    // document knows where to wrap.
    doc->setTextWidth(w.Text1.viewport()->width());
    int lines = 0;
    // A block is a paragraph and may wrap into several lines, so the lines are summed over all
    // blocks.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines += b.layout()->lineCount();
    QVERIFY2(lines <= 2, qPrintable(QString::number(lines)));
    QVERIFY(doc->size().height() <= w.Text1.viewport()->height());
    QTest::mouseClick(&w.Command1, Qt::LeftButton);
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);

    // The longest option stays on one line of its label.
    QCOMPARE(w.Label8.Caption().size(), 80);
    // Compares the width of the text in the label's own font with the label's width in pixels; a
    // wider text would not fit on one line.
    QVERIFY(QFontMetricsF(w.Label8.font()).horizontalAdvance(w.Label8.Caption()) <= w.Label8.width());
}

void TestQuizWindow::nextClearsFeedback() {
    QuizWindow &w = load({240, 49});
    start(w);
    QTest::mouseClick(&w.Command3, Qt::LeftButton); // wrong: option 3 red, option 2 blue
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    QCOMPARE(stateOf(w), State::Waiting);
    QCOMPARE(w.Label10.Caption(), QStringLiteral("2"));
    QCOMPARE(w.Label14.Caption(), QString());
    QVERIFY(w.Image1.picture().isNull());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(optionLabel(w, k).ForeColor(), QColor(0, 0, 0));
    // Before the first right answer the marks label is empty and not "0".
    QCOMPARE(w.Label11.Caption(), QString());
    QTest::mouseClick(&w.Command4, Qt::LeftButton); // right
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    QCOMPARE(w.Label11.Caption(), QStringLiteral("1")); // marks stay
}

void TestQuizWindow::allWrongLeavesMarksEmpty() {
    QuizWindow &w = load();
    const int beeps = forms::beepCount();
    for (int k = 1; k <= 250; ++k) {
        // The button's key follows its caption: Alt+S for the first question, Alt+N from then on.
        QTest::keyClick(&w, k == 1 ? Qt::Key_S : Qt::Key_N, Qt::AltModifier);
        // Picks the next option round the circle: 1 gives 2, 2 gives 3, 3 gives 4 and 4 gives 1,
        // so it is never the right one.
        const int wrong = w.CorrectOption % 4 + 1;
        // The digit keys have consecutive codes, so Key_0 + 3 is Key_3.
        QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + wrong), Qt::AltModifier);
        QCOMPARE(w.Label11.Caption(), QString());
    }
    // After the 250th answer one more Next is needed to complete the level.
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Completed);
    QCOMPARE(w.Label11.Caption(), QString());
    QCOMPARE(w.MarksObtained, std::int16_t{0});
    QCOMPARE(forms::beepCount(), beeps);
}

// Alt and the underlined character press a button only while it is enabled.
void TestQuizWindow::accessKeysInEveryState() {
    QuizWindow &w = load({49, 240});
    // Intro: only Start.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_N})
        QTest::keyClick(&w, key, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Intro);
    // The keys go to the window and not to a button, as access keys must work wherever the focus
    // is.
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Waiting);
    // Waiting: Next is disabled, and Start's key is gone with its caption.
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Waiting);
    QCOMPARE(w.QuestionCount, std::int16_t{1});
    // 4 is the right option of entry 49, the first in this order.
    QTest::keyClick(&w, Qt::Key_4, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Answered);
    QCOMPARE(w.MarksObtained, std::int16_t{1});
    // Answered: the answer keys do nothing.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_S})
        QTest::keyClick(&w, key, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Answered);
    QCOMPARE(w.MarksObtained, std::int16_t{1});
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(stateOf(w), State::Waiting);
    QCOMPARE(w.QuestionCount, std::int16_t{2});
    // A wrong answer to entry 240, whose right option is 2; that number then appears in Label14.
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(w.Label14.Caption(), QStringLiteral("2"));
    // Quit's key works in any state.
    QTest::keyClick(&w, Qt::Key_Q, Qt::AltModifier);
    // The instance is gone as soon as the key is handled, even though the object itself is deleted
    // later.
    QVERIFY(!frmScience1::Instance());
}

// Disabling the button with the focus leaves the focus on the first button that
// can take it, so Space goes on with the quiz and never quits it by surprise.
void TestQuizWindow::focusFollowsTheQuiz() {
    QuizWindow &w = load({240, 1});
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);
    QTest::keyClick(&w.cmdNext, Qt::Key_Space); // Start
    // The focus settles only once pending events have run, so each press is followed by this
    // before the focus is checked.
    settle();
    QCOMPARE(stateOf(w), State::Waiting);
    QCOMPARE(QApplication::focusWidget(), &w.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // the right answer to entry 240
    settle();
    QCOMPARE(w.MarksObtained, std::int16_t{1});
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next
    settle();
    QCOMPARE(w.QuestionCount, std::int16_t{2});
    QCOMPARE(QApplication::focusWidget(), &w.Command1);
    // Would fail if one of the Space presses had landed on Quit.
    QVERIFY(frmScience1::Instance());
}

void TestQuizWindow::queuedKeysReachTheButtonWithTheFocus_data() {
    // Even presses, counted from 0, go to cmdNext and odd ones to the right answer: 1 leaves the
    // first question waiting, 2 leaves it answered with one mark.
    QTest::addColumn<int>("presses"); // Start/Next and right answers by the mouse before the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("marks");
    QTest::addColumn<int>("red"); // the option shown red, 0 for none

    // The order asks entry 240 (key 2), then 1 (key 1), then 2 (key 3).
    const int answered = static_cast<int>(State::Answered), waiting = static_cast<int>(State::Waiting);
    // The first Space starts entry 240 and moves the focus to Command1; the second picks option 1,
    // which is wrong, so it turns red.
    QTest::newRow("intro: Space Space") << 0 << "Space Space" << answered << 1 << 0 << 1;
    QTest::newRow("intro: Space Tab Tab Space") << 0 << "Space Tab Tab Space" << answered << 1 << 0 << 3;
    QTest::newRow("intro: Return Return") << 0 << "Return Return" << answered << 1 << 0 << 1;
    // The Tab goes from Command1 to Command2, the right answer to entry 240: one mark and nothing
    // red.
    QTest::newRow("intro: Enter Tab Enter") << 0 << "Enter Tab Enter" << answered << 1 << 1 << 0;
    // The first Space answers 1, wrongly; the focus goes to Next, and the second Space brings up
    // question 2, which clears the red.
    QTest::newRow("waiting: Space Space") << 1 << "Space Space" << waiting << 2 << 0 << 0;
    // After the answer only Next and Quit can take the focus, so two Tabs come back to Next and
    // the last Space goes on.
    QTest::newRow("waiting: Space Tab Tab Space") << 1 << "Space Tab Tab Space" << waiting << 2 << 0 << 0;
    // Starts with one mark. Next brings entry 1, whose right option is 1, so Space on Command1
    // earns the second.
    QTest::newRow("answered: Space Space") << 2 << "Space Space" << answered << 2 << 2 << 0;
    QTest::newRow("answered: Space Tab Tab Space") << 2 << "Space Tab Tab Space" << answered << 2 << 1 << 3;
    // Next, then Tab to Command2, which is wrong for entry 1: the mark from before stays and
    // option 2 turns red.
    QTest::newRow("answered: Return Tab Return") << 2 << "Return Tab Return" << answered << 2 << 1 << 2;
}

// Keys that wait while a press is handled go where the focus is once the handler is
// done, never to the control that followed a disabled one in tab order.
void TestQuizWindow::queuedKeysReachTheButtonWithTheFocus() {
    QFETCH(int, presses);
    QFETCH(QString, keys);
    QFETCH(int, state);
    QFETCH(int, count);
    QFETCH(int, marks);
    QFETCH(int, red);
    QuizWindow &w = load({240, 1, 2});
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(i % 2 == 0 ? static_cast<QWidget *>(&w.cmdNext) : &answerButton(w, w.CorrectOption),
                          Qt::LeftButton);
    // The keys are queued together, so the later ones already wait while the first is handled;
    // separate clicks would not test this.
    formsfixture::queueKeys(w, keys);
    QVERIFY(frmScience1::Instance());
    // Compared by name, so that a failure prints the state in words and not as a number.
    QCOMPARE(name(stateOf(w)), name(static_cast<State>(state)));
    QCOMPARE(w.QuestionCount, std::int16_t(count));
    QCOMPARE(w.MarksObtained, std::int16_t(marks));
    for (int option = 1; option <= 4; ++option)
        QCOMPARE(optionLabel(w, option).ForeColor() == QColor(255, 0, 0), option == red);
}

// After the completion no button has the focus: only Quit's own key, or Tab to it,
// ends the level.
void TestQuizWindow::completedLevelKeepsNoFocus() {
    QuizWindow &w = load();
    // 250 questions with two presses each, all answered rightly; the level is then one Next short
    // of completion.
    for (int i = 0; i < 500; ++i)
        QTest::mouseClick(i % 2 == 0 ? static_cast<QWidget *>(&w.cmdNext) : &answerButton(w, w.CorrectOption),
                          Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &w.cmdNext);
    // The first Space presses Next and completes the level; the other three keys must find no
    // button to press.
    formsfixture::queueKeys(w, QStringLiteral("Space Space Return Enter"));
    QCOMPARE(name(stateOf(w)), name(State::Completed));
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(frmScience1::Instance());
    // Sent to the window, as no control has the focus. Quit is the one button Tab can still reach.
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.cmdQuit);
    QTest::keyClick(&w.cmdQuit, Qt::Key_Space);
    QVERIFY(!frmScience1::Instance());
}

// Keys that follow Quit find the window unloaded: they press none of its buttons.
void TestQuizWindow::quitWindowTakesNoMoreKeys() {
    QuizWindow &w = load();
    // Turns null by itself when the window is deleted, so the test can tell unloaded from
    // destroyed.
    QPointer<QuizWindow> quit(&w);
    formsfixture::queueKeys(w, QStringLiteral("Alt+Q Tab Space Return"));
    QVERIFY(!frmScience1::Instance());
    QVERIFY(quit); // deleted later
    // Still readable because deletion waits for the event loop. A Start pressed by the queued
    // Space or Return would have made this 1 and the caption "&Next".
    QCOMPARE(quit->QuestionCount, std::int16_t{0});
    QCOMPARE(quit->cmdNext.Caption(), QStringLiteral("&Start"));
}

void TestQuizWindow::quitInEveryStateAndFreshLoad_data() {
    QTest::addColumn<int>("presses"); // Start/Next and answer presses before Quit
    QTest::newRow("intro") << 0;
    QTest::newRow("question waiting") << 1;
    QTest::newRow("answered") << 2;
    // 500 presses open and answer all 250 questions; the last one is the Next that completes the
    // level.
    QTest::newRow("completed") << 501;
}

void TestQuizWindow::quitInEveryStateAndFreshLoad() {
    QFETCH(int, presses);
    QuizWindow &w = load();
    for (int i = 0; i < presses; ++i) {
        if (i % 2 == 0)
            QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
        else
            QTest::mouseClick(&answerButton(w, w.CorrectOption), Qt::LeftButton);
    }
    // Copied now, since the window will be gone when the new order is compared with it.
    const auto order = w.QuestionOrder;
    QPointer<QuizWindow> old(&w);
    QTest::mouseClick(&w.cmdQuit, Qt::LeftButton);
    QVERIFY(!frmScience1::Instance());
    // Hidden at once, while the object lives on until settle() runs the deletion.
    QVERIFY(!old->isVisible());
    settle();
    QVERIFY(old.isNull());
    QCOMPARE(end_->ends(), 1); // it was the last window

    // Takes away the source set by load(), so that the second window draws an order of its own.
    forms::Random::setSourceForTesting({});
    frmScience1::Show();
    QuizWindow &fresh = *frmScience1::Instance();
    QCOMPARE(stateOf(fresh), State::Intro);
    QCOMPARE(fresh.MarksObtained, std::int16_t{0});
    QCOMPARE(fresh.Label11.Caption(), QString());
    QCOMPARE(fresh.Label10.Caption(), QString());
    QVERIFY(fresh.QuestionOrder != order);
}

void TestQuizWindow::twoWindowsKeepTheirOwnState() {
    QuizWindow &one = load({49});
    frmOtherLevel::Show();
    QuizWindow &other = *frmOtherLevel::Instance();
    QCOMPARE(other.Label2.ForeColor(), QColor(0, 128, 0));
    QCOMPARE(other.Text1.Text(),
             QStringLiteral("Level 7 consists 250 Questions. Click on Start Button to start the Quiz"));
    QTest::mouseClick(&other.cmdNext, Qt::LeftButton);
    // Asks the window for its right option, since only the start of the first window's order was
    // chosen.
    QTest::mouseClick(&answerButton(other, other.CorrectOption), Qt::LeftButton);
    QCOMPARE(other.MarksObtained, std::int16_t{1});

    QCOMPARE(stateOf(one), State::Intro);
    QCOMPARE(one.MarksObtained, std::int16_t{0});
    QCOMPARE(one.Label2.ForeColor(), QColor(255, 0, 0));
    QTest::mouseClick(&one.cmdNext, Qt::LeftButton);
    QCOMPARE(one.Text1.Text(), text(QuestionSet1[49].QuestionText));
    QTest::mouseClick(&one.cmdQuit, Qt::LeftButton);
    settle();
    // Closing one window doesn't end the program while the other is still open.
    QCOMPARE(end_->ends(), 0);
    QCOMPARE(stateOf(other), State::Answered);
    QCOMPARE(other.MarksObtained, std::int16_t{1});
}

// Buttons and keys pressed in any order never leave the five states or the ranges.
void TestQuizWindow::randomWalkStaysInTheFiveStates() {
    // A fixed seed gives the same walk on every run. The engine's numbers are set by the standard,
    // and the plain % keeps it so, where a library distribution could differ between platforms.
    // The question order is not fixed, as no source is set.
    std::mt19937 random(20261219);
    frmScience1::Show();
    int quits = 0;
    for (int step = 0; step < 4000; ++step) {
        QuizWindow *w = frmScience1::Instance();
        // True right after a quit: the walk goes on in a new window, which must begin in the intro
        // whatever state the last one was left in.
        if (!w) {
            frmScience1::Show();
            w = frmScience1::Instance();
            QCOMPARE(stateOf(*w), State::Intro);
        }
        const int action = static_cast<int>(random() % 100);
        // Of 100 numbers, 40 click an answer, 20 press an access key, 39 click Start or Next and
        // one quits.
        if (action < 40) {
            // The button is often disabled at this point; the click must then change nothing.
            QTest::mouseClick(&answerButton(*w, 1 + static_cast<int>(random() % 4)), Qt::LeftButton);
        } else if (action < 60) {
            const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_S, Qt::Key_N};
            QTest::keyClick(w, keys[random() % 6], Qt::AltModifier);
        } else if (action < 99) {
            QTest::mouseClick(&w->cmdNext, Qt::LeftButton);
        } else {
            QTest::keyClick(w, Qt::Key_Q, Qt::AltModifier);
            ++quits;
            // The window has just been unloaded, so the checks below must not use `w`; the next
            // step shows a new one.
            continue;
        }
        const State state = stateOf(*w);
        QVERIFY2(state != State::Invalid, qPrintable(QStringLiteral("step %1").arg(step)));
        // The count reaches 251 when Next is pressed after question 250 to complete the level.
        QVERIFY(w->QuestionCount >= 0 && w->QuestionCount <= 251);
        // No more than one mark per question shown, and no more than 250 even when the count
        // stands at 251.
        QVERIFY(w->MarksObtained >= 0 && w->MarksObtained <= std::min<int>(w->QuestionCount, 250));
        QCOMPARE(w->Label11.Caption().isEmpty(), w->MarksObtained == 0);
        // The right option is checked only while a question is on the screen; in other states its
        // value is not tested.
        if (state == State::Waiting || state == State::Answered)
            QVERIFY(w->CorrectOption >= 1 && w->CorrectOption <= 4);
    }
    // Makes sure the walk really took the quit branch; with one chance in 100 over 4000 steps,
    // about 40 are expected.
    QVERIFY(quits > 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
