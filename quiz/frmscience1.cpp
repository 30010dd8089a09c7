/*
 * Builds the level-1 quiz window by handing QuizWindow its level record.
 */
#include "quiz/frmscience1.h"

namespace {
const QuizLevel Level1{1, qRgb(255, 0, 0), QuestionSet1};
}

frmScience1::frmScience1() : QuizWindow(Level1) {}
