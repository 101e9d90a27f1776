#pragma once
// The application as the desktop knows it: its own window icon, and the desktop entry it was
// installed with, by which task bars and Wayland compositors match its windows to the menu.

#include <QString>

namespace vexlo::ui {

// The desktop entry's name without ".desktop", and the icon's name in the icon theme.
inline const QString kDesktopId = QStringLiteral("org.vexlo.Vexlo");

// Sets the application's window icon (compiled in, so a run from the build folder has it
// too) and its desktop file name. Call once the application object exists.
void SetDesktopIdentity();

}  // namespace vexlo::ui
