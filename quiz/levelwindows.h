#pragma once

#include "quiz/quizwindow.h"

// The six level windows: the quiz window with each level's title colour, intro
// digit and question set, each with its own default instance and state.

class frmScience1 : public QuizWindow, public forms::DefaultInstance<frmScience1> {
    Q_OBJECT

public:
    frmScience1();
};

class frmScience2 : public QuizWindow, public forms::DefaultInstance<frmScience2> {
    Q_OBJECT

public:
    frmScience2();
};

class frmScience3 : public QuizWindow, public forms::DefaultInstance<frmScience3> {
    Q_OBJECT

public:
    frmScience3();
};

class frmScience4 : public QuizWindow, public forms::DefaultInstance<frmScience4> {
    Q_OBJECT

public:
    frmScience4();
};

class frmScience5 : public QuizWindow, public forms::DefaultInstance<frmScience5> {
    Q_OBJECT

public:
    frmScience5();
};

class frmScience6 : public QuizWindow, public forms::DefaultInstance<frmScience6> {
    Q_OBJECT

public:
    frmScience6();
};
