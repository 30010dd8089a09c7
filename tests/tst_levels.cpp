// Every level window: its own title colour, intro text, set and state; a run from
// Start to completion; and the telling entries of each set answered on screen.

#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QtTest>

#include <map>
#include <set>

using namespace quizfixture;

namespace {

// Gives a named icon in the same form as Image1's picture, so tellingAnswers can compare the face
// on screen with its resource byte for byte.
QByteArray iconBytes(const char *name) {
    return forms::Picture::fromResource(name).bytes();
}

// Takes its rows from the level table itself, so the two tests that share it cover whatever levels
// the table holds and keep no list of their own in step.
void addLevelRows() {
    QTest::addColumn<int>("levelNo");
    for (const LevelWindow &l : levelWindows())
        QTest::addRow("level %d", l.digit) << l.digit;
}

} // namespace

// The tests drive real level windows, which stay loaded after a slot returns. Qt Test calls init()
// and cleanup() around each data row as well as each slot, so no row sees a window left by the one
// before.
class TestLevels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingShowsItsOwnIntro_data() { addLevelRows(); }
    void openingShowsItsOwnIntro();
    void fullRunPresentsEachEntryOnce_data() { addLevelRows(); }
    void fullRunPresentsEachEntryOnce();
    void tellingAnswers_data();
    void tellingAnswers();
    void textsShownAsStored();

private:
    // The numbers in `first` are entries of the set, counted from 1, in the order the quiz is to
    // ask them.
    QuizWindow &open(int levelNo, std::vector<int> first = {});
    std::optional<EndCounter> end_;
};

void TestLevels::init() {
    end_.emplace();
}

// Unloads all levels, whether or not the test opened them, and drops the counter last, so that it
// is still there while the windows go.
void TestLevels::cleanup() {
    for (const LevelWindow &l : levelWindows())
        l.unload();
    settle();
    // The source is shared by the whole process. Clearing it here as well as in open() keeps a
    // fixed order from reaching the next test.
    forms::Random::setSourceForTesting({});
    end_.reset();
}

// Opens a level; with `first`, its order starts with those entries, else it is drawn.
QuizWindow &TestLevels::open(int levelNo, std::vector<int> first) {
    // Has to be set before show(), because the order is drawn as the window opens.
    if (!first.empty())
        forms::Random::setSourceForTesting(orderStartingWith(std::move(first)));
    levelWindow(levelNo).show();
    // Cleared at once, so the fixed numbers serve this one window and the next level draws an
    // order of its own.
    forms::Random::setSourceForTesting({});
    QuizWindow &w = *levelWindow(levelNo).instance();
    // The tests send keys and Alt shortcuts as soon as they have the window, and those need it to
    // be the active one.
    formsfixture::requireActive(w);
    return w;
}

// A level opens in its own colour with its own intro; another level loaded at the
// same time keeps its title, marks and order.
void TestLevels::openingShowsItsOwnIntro() {
    QFETCH(int, levelNo);
    const LevelWindow &l = levelWindow(levelNo);
    // Some level other than the one under test: level 1 is paired with 2, and the rest are paired
    // with 1.
    const int otherNo = levelNo == 1 ? 2 : 1;
    QuizWindow &other = open(otherNo);
    // One right answer leaves this window unlike a fresh one: state Answered, one mark. Anything
    // the two windows shared would then show, either as marks in the new window or as a reset in
    // this one.
    QTest::mouseClick(&other.cmdNext, Qt::LeftButton);
    QTest::mouseClick(&answerButton(other, other.CorrectOption), Qt::LeftButton);
    const auto otherOrder = other.QuestionOrder;

    QuizWindow &w = open(levelNo);
    // Compared by address: the window has to use the very set that the table names for the level,
    // not another with equal texts.
    QCOMPARE(&w.level().questions, l.set);
    QCOMPARE(w.Label2.ForeColor(), l.colour);
    QCOMPARE(w.Label2.Caption(), QStringLiteral("Mirovane"));
    QCOMPARE(w.Text1.Text(),
             QStringLiteral("Level %1 consists 250 Questions. Click on Start Button to start the Quiz")
                 .arg(l.digit));
    QCOMPARE(w.Text1.Text().size(), 71);
    QCOMPARE(stateOf(w), State::Intro);
    // In a running quiz these hold the question's number, the marks and the number of the right
    // option. Before Start they are blank, not 0.
    for (forms::Label *value : {&w.Label10, &w.Label11, &w.Label14})
        QCOMPARE(value->Caption(), QString());

    QCOMPARE(other.Label2.ForeColor(), levelWindow(otherNo).colour);
    QCOMPARE(stateOf(other), State::Answered);
    QCOMPARE(other.MarksObtained, std::int16_t{1});
    QCOMPARE(other.QuestionOrder, otherOrder);
    // Both orders are drawn at random from 250 entries, so two equal ones by chance are too
    // unlikely to matter.
    QVERIFY(w.QuestionOrder != otherOrder);
}

// Start to completion: each entry once, the count in Label10, then the completion text.
void TestLevels::fullRunPresentsEachEntryOnce() {
    QFETCH(int, levelNo);
    const QuestionSet &set = *levelWindow(levelNo).set;
    QuizWindow &w = open(levelNo);
    std::map<QString, int> entryOf;
    // The window shows a question's text but not its entry number, so this map leads from the one
    // back to the other. Two entries with the same text would share a key and leave fewer than
    // 250, which the size check catches; without that, the lookups below could name the wrong
    // entry.
    for (int n = 1; n <= 250; ++n)
        entryOf[text(set[n].QuestionText)] = n;
    QCOMPARE(entryOf.size(), std::size_t{250});

    std::set<int> presented;
    // Other tests in the same run beep too, so beeps are counted from here.
    const int beeps = forms::beepCount();
    for (int k = 1; k <= 250; ++k) {
        QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
        QCOMPARE(stateOf(w), State::Waiting);
        QCOMPARE(w.Label10.Caption(), QString::number(k));
        // at() throws on a text that belongs to no entry, where operator[] would quietly add it as
        // entry 0.
        const int n = entryOf.at(w.Text1.Text());
        // The order is read from position 1: position k holds the entry asked as the k-th
        // question.
        QCOMPARE(n, int(w.QuestionOrder[static_cast<std::size_t>(k)]));
        QCOMPARE(w.CorrectOption, set[n].RightOption);
        presented.insert(n);
        QTest::mouseClick(&answerButton(w, w.CorrectOption), Qt::LeftButton);
        QCOMPARE(w.MarksObtained, std::int16_t(k));
    }
    // A std::set drops repeats, so 250 numbers left after 250 questions means that none came
    // twice.
    QCOMPARE(presented.size(), std::size_t{250});
    QCOMPARE(forms::beepCount(), beeps + 250);
    const QString lastOptions = w.Label6.Caption();

    // The 251st press finds no question left. The count goes to 251 while Label10 stays at 250,
    // and the last question's options and right number stay on screen; the face is removed and the
    // option colours go back to black.
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    QCOMPARE(stateOf(w), State::Completed);
    QCOMPARE(w.QuestionCount, std::int16_t{251});
    QCOMPARE(w.Label10.Caption(), QStringLiteral("250"));
    QCOMPARE(w.Label6.Caption(), lastOptions);
    QCOMPARE(w.Label14.Caption(), QString::number(w.CorrectOption));
    QCOMPARE(w.Label11.Caption(), QStringLiteral("250"));
    QVERIFY(w.Image1.picture().isNull());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(optionLabel(w, k).ForeColor(), QColor(0, 0, 0));
    // Neither the mouse nor Alt+N goes further.
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(w.QuestionCount, std::int16_t{251});
}

// `pressed` is the option chosen and `key` the right one; `right` is true exactly where the two
// are equal.
void TestLevels::tellingAnswers_data() {
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("key");
    // One entry may have several rows, so `what` is part of the name to keep them apart in the
    // report.
    const auto row = [](int levelNo, int entry, int pressed, bool right, int key, const char *what) {
        QTest::addRow("level %d entry %d: %s", levelNo, entry, what)
            << levelNo << entry << pressed << right << key;
    };
    // Options 3 and 4 read the same here and neither is right. With 3 pressed, 3 turns red, 2
    // blue, and 4 stays black although its text matches.
    row(1, 240, 2, true, 2, "&2 right");
    row(1, 240, 3, false, 2, "&3 wrong, same text as &4");
    row(1, 240, 4, false, 2, "&4 wrong, same text as &3");
    row(1, 100, 3, false, 2, "Both 1 and 2 is wrong");
    row(1, 100, 2, true, 2, "&2 right");
    row(1, 105, 4, true, 4, "&4 beside AB is right");
    row(1, 105, 3, false, 4, "&3 beside O is wrong");
    row(1, 49, 4, true, 4, "all of the above is right");
    row(1, 69, 3, false, 1, "all of the above third is wrong");
    row(1, 1, 1, true, 1, "first entry right");
    row(2, 107, 1, true, 1, "&1 right beside the & option");
    row(2, 7, 4, true, 4, "all of the above is right");
    row(2, 62, 4, false, 3, "none of the above is wrong");
    row(2, 238, 3, false, 2, "Both of these is wrong");
    row(3, 84, 1, false, 3, "&1 wrong, same text as &4");
    row(3, 84, 4, false, 3, "&4 wrong, same text as &1");
    row(3, 40, 3, true, 3, "&3 beside 4 is right");
    row(3, 40, 4, false, 3, "&4 beside 5 is wrong");
    row(3, 120, 2, true, 2, "&2 right");
    row(3, 204, 4, true, 4, "none of the above is right");
    // Entries 1 and 250 are the two ends of the set, where an index off by one would show.
    row(4, 1, 1, true, 1, "the first row, drawn as 1");
    row(4, 250, 4, true, 4, "the last row, drawn as 250");
    row(4, 226, 4, true, 4, "&4 beside U is right");
    row(4, 226, 1, false, 4, "&1 beside Pb is wrong");
    row(4, 192, 4, false, 1, "none of the  above is wrong");
    row(4, 5, 1, true, 1, "benedict 's test is right");
    row(4, 76, 4, true, 4, "all the above is right");
    row(4, 81, 4, true, 4, "All of these is right");
    row(4, 126, 4, true, 4, "all of the above is right");
    row(4, 130, 4, true, 4, "BOTH (1) and (3) is right");
    row(4, 130, 3, false, 4, "&3 alone is wrong");
    // Entries 20 and 128 have different keys, 2 and 1, so a key taken from the wrong one of the
    // pair fails.
    row(4, 20, 2, true, 2, "&2 right where row 128 has &1");
    row(4, 128, 1, true, 1, "&1 right where row 20 has &2");
    row(4, 128, 2, false, 1, "&2 wrong here");
    row(5, 1, 1, true, 1, "the first row, drawn as 1");
    row(5, 250, 2, true, 2, "the last row, drawn as 250");
    row(5, 167, 3, true, 3, "&3 beside -40 is right");
    row(5, 110, 3, true, 3, "the option with its double blank is right");
    for (int entry : {33, 122, 175, 203, 235})
        row(5, entry, 4, true, 4, "the catch-all is right");
    row(5, 188, 4, false, 1, "ALL THE ABOVE is wrong here");
    row(5, 189, 2, true, 2, "&2 right where row 193 has &4");
    row(5, 193, 4, true, 4, "&4 right where row 189 has &2");
    row(5, 193, 2, false, 4, "&2 wrong here");
    // Options 1 and 4 read alike, yet just 1 earns the mark: with 4 pressed, 1 turns blue, 4 turns
    // red and the marks stay at 0.
    row(5, 147, 1, true, 1, "electron, the first of two");
    row(5, 147, 4, false, 1, "electron again, judged by its number");
    row(6, 1, 4, true, 4, "the first row, drawn as 1");
    row(6, 250, 3, true, 3, "the last row, drawn as 250");
    row(6, 20, 1, true, 1, "&1 beside 0 is right");
    row(6, 20, 2, false, 1, "&2 beside 1 is wrong");
    for (int entry : {37, 54, 97, 159, 166, 245})
        row(6, entry, 4, true, 4, "the catch-all is right");
    row(6, 241, 3, true, 3, "Both 1 and 2 is right");
    row(6, 241, 4, false, 3, "NONE OF THESE is wrong");
    row(6, 26, 4, false, 1, "none of the above is wrong");
    row(6, 136, 2, true, 2, "&2 right where row 216 has &3");
    row(6, 216, 3, true, 3, "&3 right where row 136 has &2");
    row(6, 216, 2, false, 3, "&2 wrong here");
}

// The first answer after Start on a telling entry: marks, colours, faces and the beep.
void TestLevels::tellingAnswers() {
    QFETCH(int, levelNo);
    QFETCH(int, entry);
    QFETCH(int, pressed);
    QFETCH(bool, right);
    QFETCH(int, key);
    // Putting the entry first in the order means a single press of Start brings it up.
    QuizWindow &w = open(levelNo, {entry});
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    QCOMPARE(w.Text1.Text(), text((*levelWindow(levelNo).set)[entry].QuestionText));
    QCOMPARE(w.CorrectOption, std::int16_t(key));
    const int beeps = forms::beepCount();
    QTest::mouseClick(&answerButton(w, pressed), Qt::LeftButton);

    QCOMPARE(stateOf(w), State::Answered);
    QCOMPARE(w.MarksObtained, std::int16_t(right ? 1 : 0));
    // A wrong first answer leaves the marks label blank; it does not show 0.
    QCOMPARE(w.Label11.Caption(), right ? QStringLiteral("1") : QString());
    QCOMPARE(w.Label14.Caption(), QString::number(key));
    QCOMPARE(forms::beepCount(), beeps + (right ? 1 : 0));
    QCOMPARE(w.Image1.picture().bytes(), iconBytes(right ? "HappyFaceIcon" : "SadFaceIcon"));
    for (int k = 1; k <= 4; ++k) {
        // The key is tested first, so a right answer comes out blue, not red. With key 2 and 3
        // pressed, options 1 to 4 are black, blue, red, black.
        const QColor expected = k == key       ? QColor(0, 0, 255)
                                : k == pressed ? QColor(255, 0, 0)
                                               : QColor(0, 0, 0);
        QCOMPARE(optionLabel(w, k).ForeColor(), expected);
    }
    // An answer is given once: the buttons and their keys do nothing now.
    QTest::mouseClick(&answerButton(w, key), Qt::LeftButton);
    // Qt's digit keys have consecutive codes, so key 2 gives Key_2. The right option is the one
    // tried again because, after a wrong answer, a second try that counted would lift the marks
    // from 0 to 1.
    QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + key), Qt::AltModifier);
    QCOMPARE(w.MarksObtained, std::int16_t(right ? 1 : 0));
    QCOMPARE(forms::beepCount(), beeps + (right ? 1 : 0));
}

// Texts reach the window as stored: an "&" in an option marks the blank after it,
// and double blanks stay.
void TestLevels::textsShownAsStored() {
    // The entries come up in the order listed. Alt+S starts the quiz, and each question is
    // answered before Alt+N asks for the next.
    QuizWindow &two = open(2, {107, 75, 216});
    QTest::keyClick(&two, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(two.Label7.Caption(), QStringLiteral("Hershey & Chase"));
    // The "&" is dropped, which leaves the blanks on either side of it next to each other.
    // "Hershey" takes indexes 0 to 6 and the first blank 7, so the marked blank is at 8.
    QCOMPARE(two.Label7.displayedText(), QStringLiteral("Hershey  Chase"));
    QCOMPARE(two.Label7.underlinedIndex(), 8);
    QTest::keyClick(&two, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(two.MarksObtained, std::int16_t{1});
    QTest::keyClick(&two, Qt::Key_N, Qt::AltModifier);
    QVERIFY(two.Text1.toPlainText().contains(QStringLiteral("type.  What")));
    QTest::keyClick(&two, Qt::Key_4, Qt::AltModifier);
    QTest::keyClick(&two, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(two.Label8.displayedText(), QStringLiteral("silicon  chip"));

    QuizWindow &three = open(3, {222});
    QTest::keyClick(&three, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(three.Text1.toPlainText(), QStringLiteral("Pituitary gland is situated  at the base of"));

    QuizWindow &four = open(4, {192, 5, 63});
    QTest::keyClick(&four, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(four.Label9.displayedText(), QStringLiteral("none of the  above"));
    QTest::keyClick(&four, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(&four, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(four.Label6.displayedText(), QStringLiteral("benedict 's test"));
    QCOMPARE(four.Label7.displayedText(), QStringLiteral("barford 's test"));
    QTest::keyClick(&four, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(&four, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(four.Text1.toPlainText().size(), 140); // the longest question reaches the box whole

    QuizWindow &five = open(5, {167, 26, 110});
    QTest::keyClick(&five, Qt::Key_S, Qt::AltModifier);
    // The question box shows an "&" as it is, unlike the option labels, where it marks the
    // character after it.
    QVERIFY(five.Text1.toPlainText().contains(QStringLiteral("Fahrenheit & centigrade")));
    QCOMPARE(five.Label6.displayedText(), QStringLiteral("0"));
    QCOMPARE(five.Label8.displayedText(), QStringLiteral("-40"));
    QTest::keyClick(&five, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(five.MarksObtained, std::int16_t{1});
    QTest::keyClick(&five, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(five.Text1.toPlainText(),
             QStringLiteral("Formations of innumerable  stars grouped together  by force of gravity"));
    QTest::keyClick(&five, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(&five, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(five.Label8.displayedText(), QStringLiteral("One Kg of lightly packed  feathers"));

    QuizWindow &six = open(6, {97, 166, 135, 73, 244, 108, 221});
    QTest::keyClick(&six, Qt::Key_S, Qt::AltModifier);
    QVERIFY(six.Text1.toPlainText().startsWith(QStringLiteral("In AIDS  patients")));
    // Answers 1 whether or not that is right, since this part looks at texts and not at marks. Six
    // calls after Start walk through the seven entries.
    const auto next = [&six] {
        QTest::keyClick(&six, Qt::Key_1, Qt::AltModifier);
        QTest::keyClick(&six, Qt::Key_N, Qt::AltModifier);
    };
    next();
    QVERIFY(six.Text1.toPlainText().contains(QStringLiteral("function.  With")));
    next();
    QCOMPARE(six.Label7.displayedText(), QStringLiteral("boyle 's law"));
    next();
    QCOMPARE(six.Text1.toPlainText(), QStringLiteral("`Light Year' is the unit to measure"));
    next();
    QVERIFY(six.Text1.toPlainText().contains(QStringLiteral("`brain'")));
    next();
    // Long texts are checked by length, here and for the option below: one cut short or with its
    // double blanks collapsed would not match.
    QCOMPARE(six.Text1.toPlainText().size(), 134);
    next();
    QCOMPARE(six.Label6.displayedText().size(), 76);
}

// The test class is declared in a .cpp file, so its moc output has to be included here; without it
// the class has no meta-object to link against.
QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
