/*
 * Shrinks button captions in half-point steps until they fit the button's width, stopping at a
 * 7-point floor. CaptionRoom subtracts the style's indicator and label spacing for radio buttons
 * and check boxes, or both margins for other buttons. FittingFont steps down from a start font
 * taken from the parent widget. FitCaptionsAlike carries the font from one button to the next, so
 * the final font fits every caption that can be fitted.
 */
#include "ui/widgets/fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>

namespace vexlo::ui {

namespace {

constexpr double kSmallestPointSize = 7.0;

// Room for the caption: the width less the indicator and its gap, or the button's margins.
int CaptionRoom(const QAbstractButton* button) {
  const QStyle* style = button->style();
  if (qobject_cast<const QRadioButton*>(button) != nullptr) {
    return button->width() -
           style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) - 2;
  }
  if (qobject_cast<const QCheckBox*>(button) != nullptr) {
    return button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 2;
  }
  return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
}

// The largest font, from `font` down, in which the button's caption fits.
QFont FittingFont(const QAbstractButton* button, QFont font) {
  // Ampersands mark mnemonics and are not drawn, so they are removed before measuring.
  const QString text = button->text().remove(QLatin1Char('&'));
  const int room = CaptionRoom(button);
  // Example: a 10-point font that stays too wide tries 9.5, 9 and so on and stops at 7, since 6.5
  // is below the floor; the caption may then still not fit.
  while (QFontMetrics(font).horizontalAdvance(text) > room &&
         font.pointSizeF() - 0.5 >= kSmallestPointSize) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

QFont StartFont(const QAbstractButton* button) {
  // Starting from the parent's font lets a later call grow the caption again instead of being
  // capped by a font an earlier call shrank.
  return button->parentWidget() != nullptr ? button->parentWidget()->font() : button->font();
}

}  // namespace

void FitCaption(QAbstractButton* button) {
  button->setFont(FittingFont(button, StartFont(button)));
}

void FitCaptionsAlike(std::initializer_list<QAbstractButton*> buttons) {
  // An empty list returns at once, having no first button to take the start font from.
  if (buttons.size() == 0) return;
  QFont font = StartFont(*buttons.begin());
  // Each step starts from the previous result, so the font only shrinks and ends at the size that
  // fits the widest caption.
  for (QAbstractButton* button : buttons) font = FittingFont(button, font);
  for (QAbstractButton* button : buttons) button->setFont(font);
}

}  // namespace vexlo::ui
