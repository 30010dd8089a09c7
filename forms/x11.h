#pragma once

// What only an X11 window system needs: the hints that Qt gives otherwise than a
// window's design says, and the events that Qt does not pass on. Elsewhere these
// do nothing.

#include <QtGui/qtguiglobal.h>

#if defined(MIROVANE_X11) && !QT_CONFIG(xcb)
#undef MIROVANE_X11
#endif

namespace forms {

class Form;

namespace x11 {

#ifdef MIROVANE_X11
// Once the window's platform window exists: the task bar, what the window manager may
// do with the window, and what the window tells of itself, kept as the design says.
void prepare(Form &form);
#else
inline void prepare(Form &) {}
#endif

} // namespace x11

} // namespace forms
