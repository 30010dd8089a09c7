/*
 * Holds the starting layout of the quiz window as constants, one record for the window and one for
 * each control. A field left out of a designated initializer keeps its type's default, and the
 * named ones must stay in declaration order to compile. Positions are relative to the parent, so a
 * label in a frame is offset by the frame's own left and top. Tab indexes 0 to 21 are each used
 * once across the groups, so changing one means checking the others; the images set none.
 */
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The quiz window as it is created: places and sizes in twips.
namespace quizdesign {

// clang-format off

using forms::ControlBorder;
using forms::ControlDesign;
using forms::FontDesign;

inline constexpr FontDesign Bold12{12, true};

// With no frame the client size is the whole window: at 15 twips a pixel, 9600 by 7200 gives 640
// by 480.
inline const forms::WindowDesign Window{
    .border = forms::BorderStyle::None,
    .clientWidth = 9600,
    .clientHeight = 7200,
    .showInTaskbar = false,
};

// Children of the window.
inline const ControlDesign Text1{.left = 120, .top = 1320, .width = 9375, .height = 785, .tabIndex = 0, .font = Bold12, .backColor = qRgb(255, 255, 255), .border = ControlBorder::Single, .multiLine = true};
inline const ControlDesign Frame1{.left = 120, .top = 2167, .width = 9375, .height = 2602, .tabIndex = 1, .caption = "Click The Correct  Answer", .font = {9.75f, false}};
// The four answer buttons are siblings of Frame1, not its children, yet lie inside its rectangle
// (2167 to 4769 down), so they show only while stacked above it. Each sits 480 twips below the
// last, in step with the option labels.
inline const ControlDesign Command1{.left = 240, .top = 2640, .width = 255, .height = 285, .tabIndex = 6, .caption = "&1", .font = Bold12};
inline const ControlDesign Command2{.left = 240, .top = 3120, .width = 255, .height = 285, .tabIndex = 7, .caption = "&2", .font = Bold12};
inline const ControlDesign Command3{.left = 240, .top = 3600, .width = 255, .height = 285, .tabIndex = 8, .caption = "&3", .font = Bold12};
inline const ControlDesign Command4{.left = 240, .top = 4080, .width = 255, .height = 285, .tabIndex = 9, .caption = "&4", .font = Bold12};
inline const ControlDesign Frame3{.left = 120, .top = 5160, .width = 9375, .height = 615, .tabIndex = 13};
inline const ControlDesign Frame2{.left = 120, .top = 6205, .width = 9375, .height = 855, .tabIndex = 10};
inline const ControlDesign Picture1{.left = 1375, .top = 300, .width = 6960, .height = 675, .tabIndex = 20, .border = ControlBorder::Single};
// Both faces start hidden. Their lower edge, 4680 + 480 = 5160, touches the top of Frame3, and
// their upper part overlaps Frame1 by 89 twips.
inline const ControlDesign Image2{.left = 480, .top = 4680, .width = 480, .height = 480, .visible = false, .picture = "HappyFaceIcon"};
inline const ControlDesign Image3{.left = 1800, .top = 4680, .width = 480, .height = 480, .visible = false, .picture = "SadFaceIcon"};

// The title strip.
inline const ControlDesign Image4{.left = 60, .top = 60, .width = 480, .height = 480, .picture = "GlobeIcon"};
inline const ControlDesign Image6{.left = 660, .top = 60, .width = 480, .height = 480, .picture = "ComputerIcon"};
inline const ControlDesign Image8{.left = 1200, .top = 60, .width = 480, .height = 480, .picture = "ShuttleIcon"};
inline const ControlDesign Image5{.left = 5400, .top = 60, .width = 480, .height = 480, .picture = "DishIcon"};
inline const ControlDesign Image7{.left = 6000, .top = 60, .width = 480, .height = 480, .picture = "BulbIcon"};
// Starts where Image7 ends, with no gap, and ends at 6480 + 480 = 6960, exactly Picture1's width.
inline const ControlDesign Image9{.left = 6480, .top = 60, .width = 480, .height = 480, .picture = "FlaskIcon"};
// Label2's colour is the level's.
inline const ControlDesign Label2{.left = 2400, .top = 60, .width = 2220, .height = 465, .tabIndex = 21, .caption = "Mirovane", .font = {20.25f, true}, .autoSize = true};

// The option labels, in the answer frame.
inline const ControlDesign Label6{.left = 480, .top = 460, .width = 8775, .height = 375, .tabIndex = 2, .font = Bold12};
// In window terms the top is 2167 + 940 = 3107, 13 twips above Command2 and so under a pixel off.
// Moving Frame1 moves the labels but not the buttons.
inline const ControlDesign Label7{.left = 480, .top = 940, .width = 8775, .height = 375, .tabIndex = 3, .font = Bold12};
inline const ControlDesign Label8{.left = 480, .top = 1420, .width = 8775, .height = 375, .tabIndex = 4, .font = Bold12};
inline const ControlDesign Label9{.left = 480, .top = 1900, .width = 8775, .height = 375, .tabIndex = 5, .font = Bold12};

// The score line.
inline const ControlDesign Label3{.left = 180, .top = 210, .width = 1815, .height = 255, .tabIndex = 14, .caption = "Question Number", .font = Bold12};
inline const ControlDesign Label10{.left = 2220, .top = 210, .width = 495, .height = 255, .tabIndex = 15, .font = Bold12};
inline const ControlDesign Label13{.left = 3240, .top = 210, .width = 1815, .height = 255, .tabIndex = 16, .caption = "Correct Answer", .font = Bold12};
// Comes after Label4 in tab order, though it stands to its left.
inline const ControlDesign Label14{.left = 5160, .top = 210, .width = 480, .height = 285, .tabIndex = 18, .font = Bold12};
inline const ControlDesign Label4{.left = 6000, .top = 210, .width = 1815, .height = 255, .tabIndex = 17, .caption = "Marks Obtained", .font = Bold12};
inline const ControlDesign Label11{.left = 8400, .top = 210, .width = 495, .height = 255, .tabIndex = 19, .font = Bold12};

// The button bar.
inline const ControlDesign cmdNext{.left = 240, .top = 240, .width = 1215, .height = 495, .tabIndex = 11, .caption = "&Next", .font = Bold12, .backColor = qRgb(192, 192, 192)};
inline const ControlDesign Image1{.left = 4200, .top = 240, .width = 615, .height = 495};
// The right edge, 7920 + 1215 = 9135, leaves 240 twips inside Frame2, matching cmdNext's left
// margin.
inline const ControlDesign cmdQuit{.left = 7920, .top = 240, .width = 1215, .height = 495, .tabIndex = 12, .caption = "&Quit", .font = Bold12, .backColor = qRgb(192, 192, 192)};

// clang-format on

} // namespace quizdesign
