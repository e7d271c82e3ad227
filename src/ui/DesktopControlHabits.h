#pragma once

namespace zw7j {

// What every control of the program does as desktop controls do, kept in one place for every
// window and dialog rather than in each:
// - Enter on a push button that has the keyboard presses it, as Space does. Qt leaves Enter to a
//   dialog's default button, so a button that must not be the default (the progress window's
//   Cancel, the buttons of a dialog whose fields take Enter) would ignore it.
// - The wheel over a drop-down list or a spin box that does not have the keyboard is left to what
//   lies under it (the page scrolls), so that scrolling past one never changes its value; once the
//   user has put the focus in it, it takes the wheel. A dropped-down list takes it as usual.
//
// Installed once for the application; calling it again does nothing. Every main window calls it,
// so every dialog opened from one keeps the habits.
void KeepDesktopControlHabits();

} // namespace zw7j
