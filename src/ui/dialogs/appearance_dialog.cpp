/*
 * Edits the board colours in three groups: background, digits and highlight. Each group has a
 * "default" check box and colour swatches, with a preview board beside them. Changes go into the
 * AppearanceStore group by group and are shown on the preview. OK saves the store through the
 * key-value backend and applies the result to the main board. Each opening that the program
 * requests reloads the controls from the store and backend. The backend and colour picker can be
 * injected; when they are null, the dialog creates and owns its own.
 */
#include "ui/dialogs/appearance_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "settings/appearance_sample.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/appearance_color_panel.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"
#include "ui/platform/qsettings_store.h"
#include "ui/widgets/color_picker.h"

namespace vexlo::ui {

namespace {

}  // namespace

AppearanceDialog::AppearanceDialog(AppearanceStore& store, GameBoard& mainBoard,
                                   const ActiveLanguage& language, QWidget* parent,
                                   KeyValueStore* backend, ColorPicker* picker)
    : QDialog(parent),
      store_(store),
      mainBoard_(mainBoard),
      language_(language),
      backend_(backend),
      picker_(picker) {
  // backend_ and picker_ always end up non-null. The owned objects live as long as the dialog.
  if (backend_ == nullptr) {
    ownBackend_ = std::make_unique<QSettingsStore>();
    backend_ = ownBackend_.get();
  }
  if (picker_ == nullptr) {
    ownPicker_ = std::make_unique<ColorDialogPicker>(this);
    picker_ = ownPicker_.get();
  }
  setObjectName(QStringLiteral("frmAppearance"));
  // Controls are built before they are wired, and texts_ is filled while building, so the language
  // lambda below already has every caption.
  BuildControls();
  WireControls();
  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(), texts_);
    UnifyFonts(this);
  });
  FillAppearanceSample(previewBoard_);
  LoadAppearanceDialog(previewBoard_);
  // Loading into the main board applies the stored appearance to it and emits
  // mainBoardColoursChanged.
  LoadAppearanceDialog(mainBoard_);
}

AppearanceDialog::~AppearanceDialog() = default;

void AppearanceDialog::BuildControls() {
  auto* left = new QVBoxLayout;
  left->setSpacing(12);
  backgroundGroup_ = AddGroup("GroupBox1", backgroundDefaultBox_, "CheckBox1");
  boxColorOddPanel_ = AddPanel(backgroundGroup_, "Panel1", "Label1", AppearanceGroup::Background);
  boxColorEvenPanel_ = AddPanel(backgroundGroup_, "Panel2", "Label2", AppearanceGroup::Background);
  digitsGroup_ = AddGroup("GroupBox2", digitsDefaultBox_, "CheckBox2");
  givenColorPanel_ = AddPanel(digitsGroup_, "fpanel1", "Label3", AppearanceGroup::Digits);
  bigNumberColorPanel_ = AddPanel(digitsGroup_, "fpanel2", "Label4", AppearanceGroup::Digits);
  candidateColorPanel_ = AddPanel(digitsGroup_, "fpanel3", "Label5", AppearanceGroup::Digits);
  highlightGroup_ = AddGroup("GroupBox3", highlightDefaultBox_, "CheckBox3");
  highlightColorPanel_ =
      AddPanel(highlightGroup_, "highpanle", "Label6", AppearanceGroup::Highlight);
  // The groups are stacked top to bottom in the same order as the AppearanceGroup cases.
  for (QGroupBox* group : {backgroundGroup_, digitsGroup_, highlightGroup_}) left->addWidget(group);
  left->addStretch();

  previewView_ = new BoardView(previewBoard_, this);
  previewView_->setObjectName(QStringLiteral("sd1"));
  previewView_->setFixedSize(GameBoard::kBoardSize, GameBoard::kBoardSize);

  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(previewView_, 0, Qt::AlignTop);

  defaultButton_ = new QPushButton(this);
  okButton_ = new QPushButton(this);
  cancelButton_ = new QPushButton(this);
  defaultButton_->setObjectName(QStringLiteral("Button3"));
  okButton_->setObjectName(QStringLiteral("Button1"));
  cancelButton_->setObjectName(QStringLiteral("Button2"));
  texts_.captions.insert(texts_.captions.end(), {{okButton_, "Button1"},
                                                 {cancelButton_, "Button2"},
                                                 {defaultButton_, "Button3"}});
  okButton_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaultButton_);
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(top);
  outer->addLayout(buttons);
  // The dialog takes the size of its controls and the fixed 422-pixel preview, and cannot be
  // resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox* AppearanceDialog::AddGroup(const char* name, QCheckBox*& box, const char* checkName) {
  auto* group = new QGroupBox(this);
  group->setObjectName(QString::fromLatin1(name));
  auto* grid = new QGridLayout(group);
  grid->setColumnStretch(0, 1);
  box = new QCheckBox(group);
  box->setObjectName(QString::fromLatin1(checkName));
  // The group title and its check box share one caption key each with their object names.
  texts_.captions.insert(texts_.captions.end(), {{group, name}, {box, checkName}});
  grid->addWidget(box, 0, 0, 1, 2);
  return group;
}

AppearanceColorPanel* AppearanceDialog::AddPanel(QGroupBox* group, const char* panelName,
                                                 const char* labelName, AppearanceGroup which) {
  // Relies on `group` having the QGridLayout that AddGroup gave it. rowCount() gives the next free
  // row, so the first panel lands in row 1 under the check box.
  auto* grid = static_cast<QGridLayout*>(group->layout());
  const int row = grid->rowCount();
  auto* label = new QLabel(group);
  label->setObjectName(QString::fromLatin1(labelName));
  texts_.captions.push_back({label, labelName});
  auto* panel = new AppearanceColorPanel(group);
  panel->setObjectName(QString::fromLatin1(panelName));
  grid->addWidget(label, row, 0);
  grid->addWidget(panel, row, 1);
  // The panel's group is captured so that a pick updates and stores only that group.
  connect(panel, &AppearanceColorPanel::clicked, this,
          [this, panel, which] { PickPanelColor(panel, which); });
  return panel;
}

void AppearanceDialog::WireControls() {
  // Connected to clicked, not toggled: the setChecked calls in ShowInControls and PickPanelColor
  // call no ApplyGroup.
  connect(backgroundDefaultBox_, &QCheckBox::clicked, this,
          [this] { ApplyGroup(AppearanceGroup::Background); });
  connect(digitsDefaultBox_, &QCheckBox::clicked, this,
          [this] { ApplyGroup(AppearanceGroup::Digits); });
  connect(highlightDefaultBox_, &QCheckBox::clicked, this,
          [this] { ApplyGroup(AppearanceGroup::Highlight); });
  connect(defaultButton_, &QPushButton::clicked, this, &AppearanceDialog::RestoreDefaults);
  connect(okButton_, &QPushButton::clicked, this, &AppearanceDialog::AcceptSettings);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void AppearanceDialog::ShowInControls(const AppearanceSettings& settings) {
  // The controls show what ColorsInUse makes of the settings, not the raw settings. setColor and
  // setChecked emit no clicked, so this writes nothing back.
  const AppearanceSettings s = ColorsInUse(settings);
  backgroundDefaultBox_->setChecked(s.backgroundDefault);
  boxColorOddPanel_->setColor(s.boxColorOdd);
  boxColorEvenPanel_->setColor(s.boxColorEven);
  digitsDefaultBox_->setChecked(s.fontDefault);
  givenColorPanel_->setColor(s.fontFix);
  bigNumberColorPanel_->setColor(s.fontBig);
  candidateColorPanel_->setColor(s.fontCandidate);
  highlightDefaultBox_->setChecked(s.highlightDefault);
  highlightColorPanel_->setColor(s.highlight);
}

AppearanceSettings AppearanceDialog::FromControls() const {
  AppearanceSettings s;
  s.backgroundDefault = backgroundDefaultBox_->isChecked();
  s.boxColorOdd = boxColorOddPanel_->color();
  s.boxColorEven = boxColorEvenPanel_->color();
  s.fontDefault = digitsDefaultBox_->isChecked();
  s.fontFix = givenColorPanel_->color();
  s.fontBig = bigNumberColorPanel_->color();
  s.fontCandidate = candidateColorPanel_->color();
  s.highlightDefault = highlightDefaultBox_->isChecked();
  s.highlight = highlightColorPanel_->color();
  return s;
}

void AppearanceDialog::ApplyTo(GameBoard& board) {
  ApplyAppearance(FromControls(), board);
  // Boards are told apart by address. The preview also gets the highlight sample and an immediate
  // refresh; any other board is left for the owner to repaint on the signal.
  if (&board == &previewBoard_) {
    HighlightAppearanceSample(previewBoard_);
    previewView_->refresh();
  } else {
    emit mainBoardColoursChanged();
  }
}

void AppearanceDialog::LoadAppearanceDialog(GameBoard& board) {
  // Fills the controls from ReloadAppearance over the store and backend, then applies the
  // controls, not the raw settings, to `board`.
  ShowInControls(ReloadAppearance(store_, *backend_));
  ApplyTo(board);
}

void AppearanceDialog::ApplyGroup(AppearanceGroup group) {
  // Writes only `group`'s part of the controls into the store; nothing reaches the backend until
  // OK or Default succeeds in saving.
  WriteGroup(FromControls(), group, store_);
  ApplyTo(previewBoard_);
}

void AppearanceDialog::PickPanelColor(AppearanceColorPanel* panel, AppearanceGroup group) {
  // A cancelled pick leaves the panel and its check box as they were. The group is still written
  // and the preview reapplied.
  if (auto chosen = picker_->PickColor(panel->color())) {
    panel->setColor(*chosen);
    // A colour of one's own is a choice against the default.
    DefaultBoxOf(group)->setChecked(false);
  }
  ApplyGroup(group);
}

QCheckBox* AppearanceDialog::DefaultBoxOf(AppearanceGroup group) const {
  switch (group) {
    case AppearanceGroup::Background:
      return backgroundDefaultBox_;
    case AppearanceGroup::Digits:
      return digitsDefaultBox_;
    case AppearanceGroup::Highlight:
      break;
  }
  // Reached for Highlight and for any value outside the enum.
  return highlightDefaultBox_;
}

void AppearanceDialog::RestoreDefaults() {
  SetDefaultAppearance(store_);
  // On a successful save, the preview reloads through the backend, so the controls show what was
  // actually stored.
  if (SaveAppearanceStore(store_, *backend_)) {
    LoadAppearanceDialog(previewBoard_);
  } else {
    // Nowhere to keep them: show the defaults the store now holds rather than the old values.
    ShowInControls(*SettingsFromStore(store_));
    ApplyTo(previewBoard_);
  }
}

void AppearanceDialog::AcceptSettings() {
  if (SaveAppearanceStore(store_, *backend_)) {
    // After a successful save, the main board gets the reloaded values, which also emits
    // mainBoardColoursChanged.
    LoadAppearanceDialog(mainBoard_);
  } else {
    // The choice cannot be kept, but the player still gets it on the board for this run.
    ApplyTo(mainBoard_);
  }
  // Runs whether or not the save succeeded, so OK always closes the dialog.
  accept();
}

void AppearanceDialog::showEvent(QShowEvent* event) {
  // Only shows the program asks for (show or exec) reload the controls. A show from the window
  // system, such as restoring from minimized, keeps the current edits.
  if (!event->spontaneous()) LoadAppearanceDialog(previewBoard_);
  QDialog::showEvent(event);
}

}  // namespace vexlo::ui
