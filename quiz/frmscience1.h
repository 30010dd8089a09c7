#pragma once

#include "quiz/quizwindow.h"

// The level-1 quiz window: red title, question set 1.
class frmScience1 : public QuizWindow, public forms::DefaultInstance<frmScience1> {
    Q_OBJECT

public:
    frmScience1();
};
