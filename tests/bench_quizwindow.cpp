// How long a level window takes to load, with its draw, and to run through all
// 250 questions.

#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QtTest>

using namespace quizfixture;

class BenchQuizWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh counter; emplace destroys the old one first, so its destructor can't
    // clear the new end action.
    void init() { end_.emplace(); }
    void cleanup() {
        frmScience1::Unload();
        settle();
    }
    void loadWithDraw();
    void fullRun();

private:
    std::optional<EndCounter> end_;
};

void BenchQuizWindow::loadWithDraw() {
    // settle() is measured too, so the cost includes deferred deletes.
    QBENCHMARK {
        frmScience1::Load();
        frmScience1::Unload();
        settle();
    }
}

void BenchQuizWindow::fullRun() {
    frmScience1::Show();
    QuizWindow &w = *frmScience1::Instance();
    QBENCHMARK_ONCE {
        for (int k = 1; k <= 250; ++k) {
            // Must come first: it enables the answer buttons and sets the CorrectOption read next.
            // Answering right each time gives 250 marks.
            w.cmdNext.click();
            answerButton(w, w.CorrectOption).click();
        }
        w.cmdNext.click();
    }
    QCOMPARE(stateOf(w), State::Completed);
    QCOMPARE(w.MarksObtained, std::int16_t{250});
}

QTEST_MAIN(BenchQuizWindow)
#include "bench_quizwindow.moc"
