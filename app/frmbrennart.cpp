/*
 * Builds the About box from constant designs and fills in its title and version when it is loaded.
 * The constants give place, size, caption and colours; the constructor makes one control from
 * each, the last four inside the panel, then sets the stacking and wires the button. Loading the
 * form centres it and replaces the placeholder captions with the program's own data. A change of
 * the window frame centres it again, and a click on the button unloads it.
 */
#include "app/frmbrennart.h"

#include "forms/platform.h"

namespace {

using forms::Alignment;
using forms::ControlBorder;
using forms::ControlDesign;

// clang-format off
const forms::WindowDesign Window{.border = forms::BorderStyle::FixedDialog, .clientWidth = 5970, .clientHeight = 3540, .showInTaskbar = false};

const ControlDesign Picture1{.left = 1140, .top = 1217, .width = 3705, .height = 1200, .tabIndex = 6, .backColor = qRgb(255, 192, 192), .border = ControlBorder::Single};
// The one control here that Tab can reach. With cancel set, Esc presses it too, wherever the focus
// is in the window.
const ControlDesign cmdOk{.left = 4920, .top = 3000, .width = 910, .height = 390, .tabIndex = 0, .caption = "&Ok", .cancel = true};
// No caption and very little height: only the border is seen, as a dividing line across the box.
const ControlDesign Label1{.left = 120, .top = 2460, .width = 5745, .height = 45, .tabIndex = 5, .opaque = true, .border = ControlBorder::Single};
const ControlDesign Image1{.left = 240, .top = 240, .width = 480, .height = 480, .picture = "ShuttleIcon"};
// With autoSize the width and height given here last only until the caption is measured; left and
// top stay.
const ControlDesign lblDescription{.left = 1875, .top = 870, .width = 2235, .height = 315, .tabIndex = 1, .caption = "Education Software", .font = {14.25f, false}, .foreColor = qRgb(0, 128, 0), .alignment = Alignment::Centre, .autoSize = true};
const ControlDesign lblTitle{.left = 1050, .top = 60, .width = 3885, .height = 480, .tabIndex = 3, .caption = "Title", .font = {20.25f, false}, .foreColor = qRgb(0, 0, 255), .alignment = Alignment::Centre};
const ControlDesign lblVersion{.left = 1080, .top = 580, .width = 3885, .height = 225, .tabIndex = 4, .caption = "Version", .foreColor = qRgb(255, 0, 0), .alignment = Alignment::Centre};
const ControlDesign lblDisclaimer{.left = 255, .top = 2625, .width = 3870, .height = 825, .tabIndex = 2,
    .caption = "Warning  :  this  software  is  protected  by  copyright  laws , unauthorized  copying , resale  or  distribution  of  it  or  of  any  part  of  it  may  result  in  severe  penalties , and  offenders  will be  prosecuted",
    .foreColor = qRgb(255, 0, 0)};

// Left and top count from inside the panel's border. The closing line break is kept, so the box
// holds an empty second line.
const ControlDesign Text2{.left = 0, .top = 60, .width = 3660, .height = 315, .tabIndex = 11, .caption = "Brennart Software\r\n", .font = {12, true}, .backColor = qRgb(255, 192, 192), .alignment = Alignment::Centre, .multiLine = true};
const ControlDesign Label5{.left = 0, .top = 840, .width = 3555, .height = 255, .tabIndex = 9, .caption = "Support: help@example.org", .alignment = Alignment::Centre};
const ControlDesign Label4{.left = 0, .top = 600, .width = 3555, .height = 255, .tabIndex = 8, .caption = "Mail: brennart@example.org", .alignment = Alignment::Centre};
const ControlDesign Label3{.left = 0, .top = 360, .width = 3555, .height = 255, .tabIndex = 7, .caption = "Web: www.example.org", .alignment = Alignment::Centre};
// clang-format on

} // namespace

// The leading :: picks the design constant, as the bare name would mean the member. Picture1 is
// built before the four controls that take it as their container.
frmBrennart::frmBrennart()
    : Form(Window), Picture1(*this, ::Picture1), cmdOk(*this, ::cmdOk), Label1(*this, ::Label1),
      Image1(*this, ::Image1), lblDescription(*this, ::lblDescription), lblTitle(*this, ::lblTitle),
      lblVersion(*this, ::lblVersion), lblDisclaimer(*this, ::lblDisclaimer), Text2(Picture1, ::Text2),
      Label5(Picture1, ::Label5), Label4(Picture1, ::Label4), Label3(Picture1, ::Label3) {
    // Topmost first. Raising a widget only orders it among its siblings, so the panel's children
    // need a list of their own.
    stack({&Picture1, &cmdOk, &Label1, &Image1, &lblDescription, &lblTitle, &lblVersion, &lblDisclaimer});
    stack({&Text2, &Label5, &Label4, &Label3});
    connect(&cmdOk, &QPushButton::clicked, this, &frmBrennart::cmdOk_Click);
}

void frmBrennart::Form_Load() {
    centreOnScreen();
    setCaption(QStringLiteral("About ") + forms::App::Title());
    // Each arg fills the lowest marker left, so 1, 2 and 3 in this order give "Version 1.2.3".
    lblVersion.setCaption(QStringLiteral("Version %1.%2.%3")
                              .arg(forms::App::Major())
                              .arg(forms::App::Minor())
                              .arg(forms::App::Revision()));
    lblTitle.setCaption(forms::App::Title());
}

// The outer rectangle, frame and title bar included, centred on the whole screen:
// the top first, then the left.
void frmBrennart::centreOnScreen() {
    centreTopOnScreen();
    centreLeftOnScreen();
}

// Where the window system tells the frame only once the box is shown, centre again.
void frmBrennart::frameMarginsChanged() {
    // The new margins are stored before this is called, so the moves made here do not call it
    // again for the same frame.
    centreOnScreen();
}

void frmBrennart::cmdOk_Click() {
    UnloadMe();
}
