#pragma once
// Captions of fixed width: the right-hand column is 107 pixels wide in every language, so a
// caption that does not fit takes a slightly smaller font instead of being cut off.

#include <initializer_list>

class QAbstractButton;

namespace vexlo::ui {

// Gives the radio button, check box or push button the largest font, from its parent's font
// down to 7 points, in which its caption fits its width.
void FitCaption(QAbstractButton* button);

// The same for buttons that stand together: all take the font in which every caption fits,
// so that none looks smaller than its neighbours.
void FitCaptionsAlike(std::initializer_list<QAbstractButton*> buttons);

}  // namespace vexlo::ui
