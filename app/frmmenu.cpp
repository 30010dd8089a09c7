/*
 * Shows the main menu and opens a level window, or leaves for the About box, on a button press.
 * Constant designs describe a heading, a footer and a panel between them that holds the buttons
 * and pictures; the constructor builds the controls from these and connects each button to its
 * handler. The level handlers leave the menu loaded, while Exit unloads it before bringing up the
 * About box. The window is centred on loading and again when its frame margins change.
 */
#include "app/frmmenu.h"

#include "app/frmbrennart.h"
#include "quiz/levelwindows.h"

namespace {

using forms::Alignment;
using forms::ControlBorder;
using forms::ControlDesign;

// Shared by all the buttons. A size above 0 makes fontFor choose the serif face instead of the
// dialog font.
constexpr forms::FontDesign ButtonFont{12, true};

// clang-format off
const forms::WindowDesign Window{.border = forms::BorderStyle::FixedSingle, .clientWidth = 7200, .clientHeight = 3660, .backColor = qRgb(128, 128, 255), .icon = "ShuttleIcon"};

const ControlDesign Label1{.left = 600, .top = 120, .width = 6000, .height = 375, .tabIndex = 8, .caption = "Mirovane", .font = {18, true}, .foreColor = qRgb(255, 0, 0), .alignment = Alignment::Centre};
// takesFocus with tab index 0 makes the panel itself the first stop of the Tab key, ahead of the
// level buttons.
const ControlDesign Picture1{.left = 600, .top = 600, .width = 6000, .height = 2460, .tabIndex = 0, .backColor = qRgb(192, 192, 255), .border = ControlBorder::Single, .takesFocus = true};
// Sized to its caption while left stays at 1635, so a longer text grows to the right and is no
// longer in the middle.
const ControlDesign Label2{.left = 1635, .top = 3180, .width = 3825, .height = 345, .tabIndex = 9, .caption = "Developed by   Brennart Software", .font = {15.75f, false}, .foreColor = qRgb(192, 192, 255), .alignment = Alignment::Centre, .autoSize = true};

const ControlDesign Image1{.left = 60, .top = 60, .width = 480, .height = 480, .picture = "GlobeIcon"};
const ControlDesign cmdLevel1{.left = 960, .top = 60, .width = 1935, .height = 495, .tabIndex = 1, .caption = "Level   &1", .font = ButtonFont};
// Tab indexes run across the rows, not by level number: the Tab key visits 1, 5, 2, 6, 3, 4 and
// then Exit.
const ControlDesign cmdLevel5{.left = 3000, .top = 60, .width = 1935, .height = 495, .tabIndex = 2, .caption = "Level   &5", .font = ButtonFont};
const ControlDesign Image2{.left = 5400, .top = 60, .width = 480, .height = 480, .picture = "DishIcon"};
const ControlDesign Image3{.left = 60, .top = 660, .width = 480, .height = 480, .picture = "ComputerIcon"};
const ControlDesign cmdLevel2{.left = 960, .top = 660, .width = 1935, .height = 495, .tabIndex = 3, .caption = "Level   &2", .font = ButtonFont};
const ControlDesign cmdLevel6{.left = 3000, .top = 660, .width = 1935, .height = 495, .tabIndex = 4, .caption = "Level   &6", .font = ButtonFont};
const ControlDesign Image4{.left = 5400, .top = 660, .width = 480, .height = 480, .picture = "BulbIcon"};
const ControlDesign Image7{.left = 60, .top = 1260, .width = 480, .height = 480, .picture = "ShuttleIcon"};
const ControlDesign cmdLevel3{.left = 960, .top = 1260, .width = 1935, .height = 495, .tabIndex = 5, .caption = "Level   &3", .font = ButtonFont};
const ControlDesign Image5{.left = 5400, .top = 1260, .width = 480, .height = 480, .picture = "FlaskIcon"};
const ControlDesign Image6{.left = 60, .top = 1860, .width = 480, .height = 480, .picture = "CoupleIcon"};
const ControlDesign cmdLevel4{.left = 960, .top = 1860, .width = 1935, .height = 495, .tabIndex = 6, .caption = "Level   &4", .font = ButtonFont};
// Esc acts as a press of this button, so it also leads to the About box.
const ControlDesign cmdExit{.left = 3000, .top = 1860, .width = 1935, .height = 495, .tabIndex = 7, .caption = "E&xit", .font = ButtonFont, .cancel = true};
const ControlDesign Image8{.left = 5400, .top = 1860, .width = 480, .height = 480, .picture = "RunnerIcon"};
// clang-format on

} // namespace

// The panel comes before the controls placed on it, since each of them asks it for its inner area
// while being built.
frmmenu::frmmenu()
    : Form(Window), Label1(*this, ::Label1), Picture1(*this, ::Picture1), Label2(*this, ::Label2),
      Image1(Picture1, ::Image1), cmdLevel1(Picture1, ::cmdLevel1), cmdLevel5(Picture1, ::cmdLevel5),
      Image2(Picture1, ::Image2), Image3(Picture1, ::Image3), cmdLevel2(Picture1, ::cmdLevel2),
      cmdLevel6(Picture1, ::cmdLevel6), Image4(Picture1, ::Image4), Image7(Picture1, ::Image7),
      cmdLevel3(Picture1, ::cmdLevel3), Image5(Picture1, ::Image5), Image6(Picture1, ::Image6),
      cmdLevel4(Picture1, ::cmdLevel4), cmdExit(Picture1, ::cmdExit), Image8(Picture1, ::Image8) {
    // The handlers are members of this form, so Qt drops the connections when either the button or
    // the form is destroyed.
    connect(&cmdLevel1, &QPushButton::clicked, this, &frmmenu::cmdLevel1_Click);
    connect(&cmdLevel2, &QPushButton::clicked, this, &frmmenu::cmdLevel2_Click);
    connect(&cmdLevel3, &QPushButton::clicked, this, &frmmenu::cmdLevel3_Click);
    connect(&cmdLevel4, &QPushButton::clicked, this, &frmmenu::cmdLevel4_Click);
    connect(&cmdLevel5, &QPushButton::clicked, this, &frmmenu::cmdLevel5_Click);
    connect(&cmdLevel6, &QPushButton::clicked, this, &frmmenu::cmdLevel6_Click);
    // The close button of the title bar does not come this way: closeEvent calls UnloadMe, and no
    // About box follows.
    connect(&cmdExit, &QPushButton::clicked, this, &frmmenu::cmdExit_Click);
}

void frmmenu::Form_Load() {
    // Runs while the form is being loaded, before showWindow, so the window first appears in its
    // centred place.
    centreOnScreen();
}

// The outer rectangle, frame included, centred on the whole screen: the left first,
// then the top.
void frmmenu::centreOnScreen() {
    // Each call halves the screen and the outer size: a screen of 15360 twips and a window of 7200
    // give a left of 4080.
    centreLeftOnScreen();
    centreTopOnScreen();
}

void frmmenu::frameMarginsChanged() {
    centreOnScreen();
}

void frmmenu::cmdLevel1_Click() {
    // The menu is not unloaded here. While it stays loaded, the count of loaded windows cannot
    // reach 0, so closing a level does not end the program.
    frmScience1::Load();
    frmScience1::Show();
}

void frmmenu::cmdLevel2_Click() {
    frmScience2::Load();
    frmScience2::Show();
}

void frmmenu::cmdLevel3_Click() {
    frmScience3::Load();
    frmScience3::Show();
}

void frmmenu::cmdLevel4_Click() {
    frmScience4::Load();
    frmScience4::Show();
}

void frmmenu::cmdLevel5_Click() {
    frmScience5::Load();
    frmScience5::Show();
}

void frmmenu::cmdLevel6_Click() {
    frmScience6::Load();
    frmScience6::Show();
}

// The menu goes first; the About box is loaded in the same handler, so the program
// does not end in between.
void frmmenu::cmdExit_Click() {
    // With no level open the count of loaded windows goes 1, 0, 1. The check for the end is queued
    // at 0 and runs after this handler, when it finds 1.
    frmmenu::Unload();
    frmBrennart::Load();
    frmBrennart::Show();
}
