/*
 * Runs a 250-question quiz in one full-screen window. Loading lays the controls out for the
 * screen, draws a random question order and leaves the answer buttons disabled. After that two
 * kinds of click alternate: cmdNext_Click advances QuestionCount, shows the question in that slot
 * of QuestionOrder and disables itself, then an answer button goes through answer(), which scores,
 * colours the options and enables cmdNext again. QuestionCount, CorrectOption and MarksObtained
 * carry the state from one click to the next.
 */
#include "quiz/quizwindow.h"

#include "forms/platform.h"
#include "quiz/quizdesign.h"

#include <cmath>

namespace {

const QColor Black = QColor::fromRgb(0, 0, 0);
const QColor Blue = QColor::fromRgb(0, 0, 255);
const QColor Red = QColor::fromRgb(255, 0, 0);

// A computed place, written as a single-precision number of twips.
float single(double twips) {
    return static_cast<float>(twips);
}

QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Works on a copy, so a level's title colour never changes the shared design.
forms::ControlDesign titleDesign(QRgb colour) {
    forms::ControlDesign design = quizdesign::Label2;
    design.foreColor = colour;
    return design;
}

} // namespace

// Members are built in the header's order, so Picture1 and the frames exist before the controls
// placed in them. level_ comes last, which is why the title colour is read from the parameter. The
// copy in level_ still refers to the caller's question set, which must outlive the window.
QuizWindow::QuizWindow(const QuizLevel &level)
    : Form(quizdesign::Window), Text1(*this, quizdesign::Text1), Frame1(*this, quizdesign::Frame1),
      Command1(*this, quizdesign::Command1), Command2(*this, quizdesign::Command2),
      Command3(*this, quizdesign::Command3), Command4(*this, quizdesign::Command4),
      Frame3(*this, quizdesign::Frame3), Frame2(*this, quizdesign::Frame2),
      Picture1(*this, quizdesign::Picture1), Image2(*this, quizdesign::Image2),
      Image3(*this, quizdesign::Image3), Image4(Picture1, quizdesign::Image4),
      Image6(Picture1, quizdesign::Image6), Image8(Picture1, quizdesign::Image8),
      Label2(Picture1, titleDesign(level.titleColour)), Image5(Picture1, quizdesign::Image5),
      Image7(Picture1, quizdesign::Image7), Image9(Picture1, quizdesign::Image9),
      Label6(Frame1, quizdesign::Label6), Label7(Frame1, quizdesign::Label7),
      Label8(Frame1, quizdesign::Label8), Label9(Frame1, quizdesign::Label9),
      Label3(Frame3, quizdesign::Label3), Label10(Frame3, quizdesign::Label10),
      Label13(Frame3, quizdesign::Label13), Label14(Frame3, quizdesign::Label14),
      Label4(Frame3, quizdesign::Label4), Label11(Frame3, quizdesign::Label11),
      cmdNext(Frame2, quizdesign::cmdNext), Image1(Frame2, quizdesign::Image1),
      cmdQuit(Frame2, quizdesign::cmdQuit), level_(level) {
    // Each call lists the children of a single parent: the window, then Picture1, Frame3, Frame2
    // and Frame1.
    stack({&Picture1, &Frame3, &Frame2, &Command4, &Command3, &Command2, &Command1, &Frame1, &Text1, &Image3,
           &Image2});
    stack({&Label2, &Image9, &Image8, &Image7, &Image6, &Image5, &Image4});
    stack({&Label11, &Label14, &Label4, &Label13, &Label10, &Label3});
    stack({&cmdQuit, &cmdNext, &Image1});
    stack({&Label9, &Label8, &Label7, &Label6});

    connect(&cmdNext, &QPushButton::clicked, this, &QuizWindow::cmdNext_Click);
    connect(&Command1, &QPushButton::clicked, this, &QuizWindow::Command1_Click);
    connect(&Command2, &QPushButton::clicked, this, &QuizWindow::Command2_Click);
    connect(&Command3, &QPushButton::clicked, this, &QuizWindow::Command3_Click);
    connect(&Command4, &QPushButton::clicked, this, &QuizWindow::Command4_Click);
    connect(&cmdQuit, &QPushButton::clicked, this, &QuizWindow::cmdQuit_Click);
}

void QuizWindow::Form_Load() {
    using forms::Screen::Height;
    using forms::Screen::Width;

    MarksObtained = 0;
    setWidth(Width());
    setHeight(Height());
    setLeft(0);
    setTop(0);
    const float stripWidth = Picture1.Width();
    // Centres the strip: a screen 15360 twips wide and a strip of 9360 give a left edge of 3000.
    Picture1.setLeft(single(Width() / 2.0 - stripWidth / 2.0));
    Frame1.setWidth(single(Width() - 225.0));
    Text1.setWidth(single(Width() - 225.0));
    Frame2.setWidth(single(Width() - 225.0));
    cmdQuit.setLeft(single(Width() - 1680.0));
    const float pictureWidth = Image1.Width();
    Image1.setLeft(single(Width() / 2.0 - pictureWidth / 2.0));
    Label4.setLeft(single(Width() - 2760.0));
    Label11.setLeft(single(Width() - 720.0));
    const float captionWidth = Label13.Width();
    Label13.setLeft(single(Width() / 2.0 - captionWidth / 2.0));
    // Placed relative to Label13, so Label13 must have been moved first.
    Label14.setLeft(single(Label13.Left() + 2000.0));
    Text1.setText(QStringLiteral("Level %1 consists 250 Questions. Click on Start Button to start the Quiz")
                      .arg(level_.number));
    Frame2.setTop(single(Height() - 1000.0));
    Frame3.setTop(single(static_cast<double>(Height()) * 0.72));
    Frame3.setWidth(single(Width() - 225.0));
    drawQuestionOrder();
    // The draw used QuestionCount as its slot counter and left it at 251. Without this reset the
    // first click would report the level as completed.
    QuestionCount = 0;
    cmdNext.setCaption(QStringLiteral("&Start"));
    // No question has set CorrectOption yet, and answer() picks a label by it, so answers must
    // wait for the first cmdNext_Click.
    setAnswerButtonsEnabled(false);
}

// Draws the order in which the 250 questions are asked: each number drawn is
// compared with the slots filled so far, and a number already placed is drawn again.
void QuizWindow::drawQuestionOrder() {
    QuestionCount = 1;
    forms::Random::Randomize();
    while (QuestionCount < 251) {
        // Scales the random fraction to a whole number from 1: 0.5 gives floor(126.0) = 126.
        DrawnNumber =
            static_cast<std::int16_t>(std::floor(static_cast<double>(forms::Random::Rnd()) * 250.0 + 1.0));
        ScanIndex = 1;
        // The index is tested first, so slots still holding an earlier order are not compared.
        // With 7, 42 and 9 placed and QuestionCount at 4, drawing 42 stops at slot 2 and is
        // dropped, while 5 reaches slot 4 and is stored.
        while (ScanIndex != QuestionCount &&
               QuestionOrder[static_cast<std::size_t>(ScanIndex)] != DrawnNumber)
            ++ScanIndex;
        if (ScanIndex == QuestionCount) {
            QuestionOrder[static_cast<std::size_t>(QuestionCount)] = DrawnNumber;
            ++QuestionCount;
        }
    }
}

// Serves as start, next and finish: the click after question 250 raises QuestionCount to 251 and
// takes the completion branch.
void QuizWindow::cmdNext_Click() {
    setAnswerButtonsEnabled(true);
    cmdNext.setCaption(QStringLiteral("&Next"));
    Image1.setPicture({});
    ++QuestionCount;
    for (int number = 1; number <= 4; ++number)
        optionLabel(number).setForeColor(Black);
    if (QuestionCount <= 250) {
        Label10.setCaption(QString::number(QuestionCount));
        Label14.setCaption(QString());
        // Stays disabled until answer() enables it, so a question can't be skipped.
        cmdNext.setEnabled(false);
        ShowQuestion(level_.questions[QuestionOrder[static_cast<std::size_t>(QuestionCount)]]);
    } else {
        Text1.setText(QStringLiteral("You have Completed this level."));
        cmdNext.setEnabled(false);
        // Undoes the enabling at the top of this handler, since no question is left to answer.
        setAnswerButtonsEnabled(false);
    }
}

void QuizWindow::ShowQuestion(const QuizQuestion &question) {
    Text1.setText(text(question.QuestionText));
    Label6.setCaption(text(question.OptionTexts[0]));
    Label7.setCaption(text(question.OptionTexts[1]));
    Label8.setCaption(text(question.OptionTexts[2]));
    Label9.setCaption(text(question.OptionTexts[3]));
    // answer() compares the clicked option with this and also uses it to find the right label, so
    // it must be 1 to 4.
    CorrectOption = question.RightOption;
}

void QuizWindow::Command1_Click() {
    answer(1);
}
void QuizWindow::Command2_Click() {
    answer(2);
}
void QuizWindow::Command3_Click() {
    answer(3);
}
void QuizWindow::Command4_Click() {
    answer(4);
}

// The label of option 1 to 4.
forms::Label &QuizWindow::optionLabel(int number) {
    forms::Label *const labels[] = {&Label6, &Label7, &Label8, &Label9};
    return *labels[number - 1];
}

void QuizWindow::answer(int number) {
    forms::Label &option = optionLabel(number);
    if (CorrectOption == number) {
        ++MarksObtained;
        Label11.setCaption(QString::number(MarksObtained));
        Label14.setCaption(QString::number(CorrectOption));
        Image1.setPicture(Image2.picture());
        option.setForeColor(Blue);
        forms::Beep();
    } else {
        option.setForeColor(Red);
        Image1.setPicture(Image3.picture());
        Label14.setCaption(QString::number(CorrectOption));
    }
    // Locks the answers so that one question can't score twice.
    setAnswerButtonsEnabled(false);
    cmdNext.setEnabled(true);
    // Done in both cases: choosing 2 when the key is 3 leaves Label7 red and Label8 blue. The next
    // cmdNext_Click turns them black again.
    optionLabel(CorrectOption).setForeColor(Blue);
}

void QuizWindow::cmdQuit_Click() {
    UnloadMe();
}

void QuizWindow::setAnswerButtonsEnabled(bool enabled) {
    for (forms::CommandButton *button : {&Command1, &Command2, &Command3, &Command4})
        button->setEnabled(enabled);
}
