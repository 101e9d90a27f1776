/*
 * Builds the copy dialog: a plain-text preview above a row with four layout radio buttons, a
 * one-character blank chooser, and Copy and Close. Prepare copies the given board into board_ and
 * fills the copy. Each switch of layout, and each edit of the blank character while it is in use,
 * goes through ShowLayout, which rebuilds the preview from board_ with BuildCopyLayout. Copy puts
 * the preview's text, hand edits included, on the clipboard and accepts. FollowLanguage reapplies
 * the captions, fonts and editor setup on language switches.
 */
#include "ui/dialogs/copy_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "board/game_board.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"
#include "ui/widgets/fixed_width_font.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmcopy";
// Prepare sets this size again, so every opening starts at this size even if the player resized
// the dialog last time.
constexpr QSize kOpeningSize(725, 309);

// Creates a child of `parent` with the given object name. The names match the keys handed to
// ApplyDialogTexts below.
template <class Widget>
Widget* Named(const char* name, QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Joins with '\n' between lines and adds no newline at the end. For example, {"a","b"} gives
// "a\nb", and an empty vector gives an empty string.
QString JoinLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

CopyDialog::CopyDialog(const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent), language_(language) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));

  previewText_ = Named<QPlainTextEdit>("memo1", this);

  layoutGroup_ = Named<QGroupBox>("RadioGroup1", this);
  noCandidateButton_ = Named<QRadioButton>("RadioButton1", layoutGroup_);
  withCandidatesButton_ = Named<QRadioButton>("RadioButton2", layoutGroup_);
  grid9x9Button_ = Named<QRadioButton>("RadioButton3", layoutGroup_);
  line1x81Button_ = Named<QRadioButton>("RadioButton4", layoutGroup_);
  // This runs before any toggled handler is connected, so it builds nothing. board_ is still null
  // at this point anyway.
  noCandidateButton_->setChecked(true);
  auto* layouts = new QHBoxLayout(layoutGroup_);
  // This list sets the left-to-right order of the buttons. It is not the order of the language
  // table's items.
  for (QRadioButton* button :
       {withCandidatesButton_, noCandidateButton_, grid9x9Button_, line1x81Button_}) {
    layouts->addWidget(button);
    // A switch raises toggled on both the old and the new button. Acting only on `checked`
    // rebuilds the preview once per switch.
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) ShowLayout();
    });
  }
  layouts->addStretch();

  labelblank = Named<QLabel>("labelblank", this);
  separatorBox_ = Named<QComboBox>("ComboBox1", this);
  // The combo box is editable so the player can type any blank character. NoInsert keeps typed
  // characters out of the list, and the line edit's length limit allows one character at most.
  separatorBox_->setEditable(true);
  separatorBox_->setInsertPolicy(QComboBox::NoInsert);
  separatorBox_->addItems(
      {QStringLiteral("."), QStringLiteral("*"), QStringLiteral("0"), QStringLiteral(",")});
  separatorBox_->lineEdit()->setMaxLength(1);
  separatorBox_->setCurrentIndex(0);
  separatorBox_->setMinimumContentsLength(2);
  labelblank->setBuddy(separatorBox_);
  // The preview is rebuilt only when the current layout shows the chooser, since only those
  // layouts use the blank character.
  connect(separatorBox_, &QComboBox::editTextChanged, this, [this] {
    if (LayoutUsesBlank(Layout())) ShowLayout();
  });

  copyButton_ = Named<QPushButton>("Button1", this);
  closeButton_ = Named<QPushButton>("Button2", this);
  // As the default button, Copy is pressed by Return.
  copyButton_->setDefault(true);
  connect(copyButton_, &QPushButton::clicked, this, &CopyDialog::CopyToClipboard);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* controls = new QHBoxLayout;
  controls->addWidget(layoutGroup_);
  controls->addWidget(labelblank);
  controls->addWidget(separatorBox_);
  controls->addStretch();
  controls->addWidget(copyButton_);
  controls->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(previewText_, 1);
  layout->addLayout(controls);

  FollowLanguage(this, [this] {
    // "With Candidates" stands left of "No Candidate" but is the table's second item.
    ApplyDialogTexts(this, language_.Table(),
                     {kDialogName,
                      {{layoutGroup_, "RadioGroup1"},
                       {labelblank, "labelblank"},
                       {copyButton_, "Button1"},
                       {closeButton_, "Button2"}},
                      {},
                      {{noCandidateButton_, "frmcopy.RadioGroup1.Items[0]"},
                       {withCandidatesButton_, "frmcopy.RadioGroup1.Items[1]"},
                       {grid9x9Button_, "frmcopy.RadioGroup1.Items[2]"},
                       {line1x81Button_, "frmcopy.RadioGroup1.Items[3]"}}});
    UnifyFonts(this);
    // This comes after UnifyFonts, so the editor's own setup is applied last.
    SetUpPuzzleTextEditor(previewText_);
  });
  resize(kOpeningSize);
}

void CopyDialog::Prepare(const GameBoard& board) {
  resize(kOpeningSize);
  // Each opening replaces the previous copy. Filling happens on the copy, so the caller's board is
  // left alone.
  board_ = std::make_unique<GameBoard>(board);
  FillEmptyCellsForCopy(*board_);
  // Selecting a checked button raises no toggle, so the layout is built here as well.
  noCandidateButton_->setChecked(true);
  ShowLayout();
}

int CopyDialog::ShowFor(const GameBoard& board) {
  Prepare(board);
  return exec();
}

// NoCandidate is the fallback when none of the other three buttons is checked.
CopyLayout CopyDialog::Layout() const {
  if (withCandidatesButton_->isChecked()) return CopyLayout::WithCandidates;
  if (grid9x9Button_->isChecked()) return CopyLayout::Grid9x9;
  if (line1x81Button_->isChecked()) return CopyLayout::Line1x81;
  return CopyLayout::NoCandidate;
}

QString CopyDialog::Text() const { return previewText_->toPlainText(); }

void CopyDialog::CopyToClipboard() {
  // The selection only shows the player what is being copied. The clipboard gets the whole text
  // either way.
  previewText_->selectAll();
  QGuiApplication::clipboard()->setText(previewText_->toPlainText());
  accept();
}

void CopyDialog::ShowLayout() {
  const CopyLayout layout = Layout();
  const bool usesBlank = LayoutUsesBlank(layout);
  labelblank->setVisible(usesBlank);
  separatorBox_->setVisible(usesBlank);
  // Before the first Prepare there is no board, so only the chooser's visibility is updated.
  if (board_ == nullptr) return;
  // currentText is either a typed character or a list item, and it may be empty after the player
  // clears it.
  const std::string blank = BlankCharacter(separatorBox_->currentText().toStdString());
  previewText_->setPlainText(JoinLines(BuildCopyLayout(*board_, layout, blank)));
}

}  // namespace vexlo::ui
