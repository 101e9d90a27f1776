/*
 * Builds the About box: a mark painted at run time, the program name, the version, a wrapped
 * description, a fixed licence line and an OK button. ProgramMark renders the mark into a pixmap
 * sized for the dialog's device pixel ratio. The layout has a fixed size, so the box takes the
 * size of its contents. Through FollowLanguage, the title, name, description and button caption
 * are taken from the active table; the version and licence texts stay as set here.
 */
#include "ui/dialogs/about_dialog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frm_about";


// The program's mark: one box of a Sudoku grid with a few givens, drawn rather than shipped so
// that it stays sharp at any scale.
QPixmap ProgramMark(int side, qreal ratio) {
  // The pixmap is side × ratio device pixels but reports a logical size of `side`: with side 64
  // and ratio 2 it is 128 × 128, drawn as 64 × 64.
  QPixmap pixmap(QSize(side, side) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // A 2-pixel inset keeps the 2.5-pixel pen inside the pixmap. With side 64 the box is 60 × 60, so
  // cell = 20 and the digit font gets a pixel size of 14.
  const QRectF box(2, 2, side - 4, side - 4);
  painter.setPen(QPen(QColor(31, 78, 121), 2.5));
  painter.setBrush(QColor(232, 239, 247));
  painter.drawRoundedRect(box, 6, 6);
  const qreal cell = box.width() / 3;
  painter.setPen(QPen(QColor(120, 150, 185), 1));
  for (int i = 1; i < 3; ++i) {
    // The two inner grid lines stop 3 pixels short of the box's edge on each end, clear of its
    // rounded corners.
    painter.drawLine(QPointF(box.left() + i * cell, box.top() + 3),
                     QPointF(box.left() + i * cell, box.bottom() - 3));
    painter.drawLine(QPointF(box.left() + 3, box.top() + i * cell),
                     QPointF(box.right() - 3, box.top() + i * cell));
  }
  QFont font;
  font.setBold(true);
  font.setPixelSize(static_cast<int>(cell * 0.7));
  painter.setFont(font);
  const struct {
    int row, col;
    const char* digit;
    QColor colour;
  } digits[] = {{0, 0, "5", Qt::black},
                {1, 1, "9", QColor(0, 0, 200)},
                {2, 2, "3", Qt::black},
                {0, 2, "7", QColor(0, 0, 200)}};
  for (const auto& d : digits) {
    painter.setPen(d.colour);
    // Each digit is centred in its cell of the 3 × 3 box, addressed by row and column from the top
    // left.
    painter.drawText(QRectF(box.left() + d.col * cell, box.top() + d.row * cell, cell, cell),
                     Qt::AlignCenter, QString::fromLatin1(d.digit));
  }
  return pixmap;
}

}  // namespace

AboutDialog::AboutDialog(const ActiveLanguage& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));

  auto* mark = new QLabel(this);
  // Painted at this widget's own device pixel ratio, so the mark stays sharp on high-density
  // screens.
  mark->setPixmap(ProgramMark(64, devicePixelRatioF()));
  mark->setAlignment(Qt::AlignTop);

  nameLabel_ = new QLabel(this);
  nameLabel_->setObjectName(QStringLiteral("lbl1"));
  QFont nameFont = nameLabel_->font();
  // Scales whatever point size the label starts with: a 9-point default becomes 16.2 points.
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
  nameFont.setBold(true);
  nameLabel_->setFont(nameFont);

  versionLabel_ =
      new QLabel(QString::fromLatin1(kProgramVersion.data(), kProgramVersion.size()), this);
  versionLabel_->setObjectName(QStringLiteral("lblversion"));
  QFont versionFont = versionLabel_->font();
  versionFont.setPointSizeF(versionFont.pointSizeF() * 1.3);
  versionLabel_->setFont(versionFont);

  descriptionLabel_ = new QLabel(this);
  descriptionLabel_->setObjectName(QStringLiteral("lbl2"));
  descriptionLabel_->setWordWrap(true);
  // Gives the word-wrapped description a lower bound on the width that the fixed-size layout
  // allots it.
  descriptionLabel_->setMinimumWidth(240);

  // The licence by its SPDX name, the same in every language as the version number.
  auto* licenceLabel = new QLabel(QStringLiteral("Licence: GPL-3.0-or-later"), this);
  licenceLabel->setObjectName(QStringLiteral("lbllicence"));

  okButton_ = new QPushButton(this);
  okButton_->setObjectName(QStringLiteral("Button1"));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  auto* nameRow = new QHBoxLayout;
  // Baseline alignment sets the larger name and the version on one text line despite their
  // different font sizes.
  nameRow->addWidget(nameLabel_, 0, Qt::AlignBaseline);
  nameRow->addWidget(versionLabel_, 0, Qt::AlignBaseline);
  nameRow->addStretch();

  auto* textColumn = new QVBoxLayout;
  textColumn->addLayout(nameRow);
  textColumn->addWidget(descriptionLabel_);
  textColumn->addWidget(licenceLabel);
  textColumn->addStretch();

  auto* body = new QHBoxLayout;
  body->setSpacing(16);
  body->addWidget(mark);
  // The stretch of 1 gives any spare width to the text column rather than to the mark.
  body->addLayout(textColumn, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);

  auto* layout = new QVBoxLayout(this);
  // The box takes the size its texts need in each language and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->addLayout(body);
  layout->addSpacing(10);
  layout->addLayout(buttons);

  FollowLanguage(this, [this, &language] {
    // Title, name, description and button caption; an empty value is applied too. The
    // version number is the same in every language.
    ApplyDialogTexts(
        this, language.Table(),
        {kDialogName, {{nameLabel_, "lbl1"}, {descriptionLabel_, "lbl2"}, {okButton_, "Button1"}}, {}, {}});
    // UnifyFonts runs after the texts are applied on each change of language.
    UnifyFonts(this);
  });
}

}  // namespace vexlo::ui
