#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "questions/quizquestion.h"

#include <array>
#include <cstdint>

// What a level brings to the quiz window.
struct QuizLevel {
    int number; // the digit of the intro text
    QRgb titleColour;
    const QuestionSet &questions;
};

// The full-screen quiz window of every level: its controls, its state and handlers.
class QuizWindow : public forms::Form {
    Q_OBJECT

public:
    // The window's state.
    std::int16_t QuestionCount = 0; // questions presented; 251 once the level is completed
    std::int16_t MarksObtained = 0;
    std::int16_t CorrectOption = 0;                // key of the question on the screen
    std::array<std::int16_t, 251> QuestionOrder{}; // slots 1 to 250 hold the order; slot 0 is unused
    std::int16_t DrawnNumber = 0;
    std::int16_t ScanIndex = 0;

    // Children of the window.
    forms::TextBox Text1;
    forms::Frame Frame1;
    forms::CommandButton Command1;
    forms::CommandButton Command2;
    forms::CommandButton Command3;
    forms::CommandButton Command4;
    forms::Frame Frame3;
    forms::Frame Frame2;
    forms::Panel Picture1;
    forms::Image Image2;
    forms::Image Image3;
    // The title strip.
    forms::Image Image4;
    forms::Image Image6;
    forms::Image Image8;
    forms::Label Label2;
    forms::Image Image5;
    forms::Image Image7;
    forms::Image Image9;
    // The option labels.
    forms::Label Label6;
    forms::Label Label7;
    forms::Label Label8;
    forms::Label Label9;
    // The score line.
    forms::Label Label3;
    forms::Label Label10;
    forms::Label Label13;
    forms::Label Label14;
    forms::Label Label4;
    forms::Label Label11;
    // The button bar.
    forms::CommandButton cmdNext;
    forms::Image Image1;
    forms::CommandButton cmdQuit;

    const QuizLevel &level() const { return level_; }

    void cmdNext_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdQuit_Click();

protected:
    explicit QuizWindow(const QuizLevel &level);

    void Form_Load() override;

private:
    void drawQuestionOrder();
    void ShowQuestion(const QuizQuestion &question);
    void answer(int number);
    forms::Label &optionLabel(int number);
    void setAnswerButtonsEnabled(bool enabled);

    QuizLevel level_;
};
