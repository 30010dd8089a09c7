#pragma once

// Helpers for driving a quiz window: a chosen question order, the window's state
// as one of its five, and its controls by name.

#include "forms/platform.h"
#include "formsfixture.h"
#include "quiz/levelwindows.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace quizfixture {

using namespace formsfixture;

// A generator that makes the load step draw `first` in that order, then every other
// number in ascending order.
inline std::function<float()> orderStartingWith(std::vector<int> first) {
    auto order = std::make_shared<std::vector<int>>(std::move(first));
    for (int n = 1; n <= 250; ++n)
        if (std::find(order->begin(), order->end(), n) == order->end())
            order->push_back(n);
    auto next = std::make_shared<std::size_t>(0);
    return [order, next] {
        const int n = (*order)[(*next)++ % order->size()];
        return static_cast<float>((n - 0.5) / 250.0);
    };
}

enum class State { Intro, Waiting, Answered, Completed, Invalid };

inline const char *name(State s) {
    switch (s) {
    case State::Intro:
        return "Intro";
    case State::Waiting:
        return "Question waiting";
    case State::Answered:
        return "Answered";
    case State::Completed:
        return "Completed";
    case State::Invalid:
        break;
    }
    return "none of the five states";
}

inline bool answersEnabled(const QuizWindow &w, bool enabled) {
    for (const forms::CommandButton *b : {&w.Command1, &w.Command2, &w.Command3, &w.Command4})
        if (b->isEnabled() != enabled)
            return false;
    return true;
}

// Which of the five states the window is in, from its count and its buttons.
inline State stateOf(const QuizWindow &w) {
    const bool next = w.cmdNext.isEnabled();
    const QString caption = w.cmdNext.Caption();
    if (!w.cmdQuit.isEnabled())
        return State::Invalid;
    if (w.QuestionCount == 0 && next && caption == QLatin1String("&Start") && answersEnabled(w, false))
        return State::Intro;
    if (w.QuestionCount >= 1 && w.QuestionCount <= 250 && caption == QLatin1String("&Next")) {
        if (!next && answersEnabled(w, true))
            return State::Waiting;
        if (next && answersEnabled(w, false))
            return State::Answered;
    }
    if (w.QuestionCount == 251 && !next && caption == QLatin1String("&Next") && answersEnabled(w, false) &&
        w.Text1.Text() == QLatin1String("You have Completed this level."))
        return State::Completed;
    return State::Invalid;
}

inline forms::Label &optionLabel(QuizWindow &w, int n) {
    forms::Label *labels[] = {&w.Label6, &w.Label7, &w.Label8, &w.Label9};
    return *labels[n - 1];
}

inline forms::CommandButton &answerButton(QuizWindow &w, int n) {
    forms::CommandButton *buttons[] = {&w.Command1, &w.Command2, &w.Command3, &w.Command4};
    return *buttons[n - 1];
}

inline QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A level window class reached through its default instance, with what its level is.
struct LevelWindow {
    int digit;
    QColor colour;
    const QuestionSet *set;
    void (*show)();
    QuizWindow *(*instance)();
    void (*unload)();
};

template <class W> LevelWindow levelWindowOf(int digit, QColor colour, const QuestionSet &set) {
    return {digit, colour, &set, &W::Show, []() -> QuizWindow * { return W::Instance(); }, &W::Unload};
}

// The six levels, in order.
inline const std::vector<LevelWindow> &levelWindows() {
    static const std::vector<LevelWindow> all{
        levelWindowOf<frmScience1>(1, QColor(255, 0, 0), QuestionSet1),
        levelWindowOf<frmScience2>(2, QColor(0, 128, 0), QuestionSet2),
        levelWindowOf<frmScience3>(3, QColor(128, 64, 0), QuestionSet3),
        levelWindowOf<frmScience4>(4, QColor(128, 0, 0), QuestionSet4),
        levelWindowOf<frmScience5>(5, QColor(0, 0, 255), QuestionSet5),
        levelWindowOf<frmScience6>(6, QColor(128, 0, 128), QuestionSet6),
    };
    return all;
}

inline const LevelWindow &levelWindow(int n) {
    return levelWindows().at(static_cast<std::size_t>(n - 1));
}

} // namespace quizfixture
