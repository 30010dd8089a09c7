/*
 * Defines six quiz windows that differ only in the level record each constructor hands to
 * QuizWindow. The records have static lifetime, so a reference to one stays valid however often
 * its window is loaded and unloaded.
 */
#include "quiz/levelwindows.h"

namespace {
const QuizLevel Level1{1, qRgb(255, 0, 0), QuestionSet1};   // red
const QuizLevel Level2{2, qRgb(0, 128, 0), QuestionSet2};   // green
const QuizLevel Level3{3, qRgb(128, 64, 0), QuestionSet3};  // brown
const QuizLevel Level4{4, qRgb(128, 0, 0), QuestionSet4};   // maroon
const QuizLevel Level5{5, qRgb(0, 0, 255), QuestionSet5};   // blue
const QuizLevel Level6{6, qRgb(128, 0, 128), QuestionSet6}; // purple
} // namespace

frmScience1::frmScience1() : QuizWindow(Level1) {}
frmScience2::frmScience2() : QuizWindow(Level2) {}
frmScience3::frmScience3() : QuizWindow(Level3) {}
frmScience4::frmScience4() : QuizWindow(Level4) {}
frmScience5::frmScience5() : QuizWindow(Level5) {}
frmScience6::frmScience6() : QuizWindow(Level6) {}
