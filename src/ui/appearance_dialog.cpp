/*
 * Edits the board colours in three groups (background, digits, highlight), each with a check box
 * and colour panels, and previews them on the dialog's own sample board. Each check box or panel
 * click copies that group from the controls into store_ through WriteGroup and reapplies the
 * controls to the sample only. Button1 saves store_ to the backend and applies the result to the
 * main board, Button3 resets store_ to the defaults, Button2 closes through reject. Each show
 * asked for by the program reloads the stored settings into the controls and the sample.
 */
#include "ui/appearance_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "settings/appearance_sample.h"
#include "ui/appearance_color_panel.h"
#include "ui/board_view.h"
#include "ui/color_picker.h"
#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"
#include "ui/qsettings_store.h"

namespace vexlo::ui {

namespace {

// Built once. The caption names match the object names the controls get in BuildControls, AddGroup
// and AddPanel, so a renamed control needs its entry renamed here.
const DialogTexts& Texts() {
  static const DialogTexts texts{
      .dialog = "frmappearance",
      .captions = {"GroupBox1", "GroupBox2", "GroupBox3", "CheckBox1", "CheckBox2", "CheckBox3",
                   "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Button1", "Button2",
                   "Button3"},
      .radioItems = {},
      .keyed = {},
  };
  return texts;
}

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
  // Without an injected backend or picker the dialog makes its own and owns it; injected ones stay
  // the caller's and must outlive the dialog.
  if (backend_ == nullptr) {
    ownBackend_ = std::make_unique<QSettingsStore>();
    backend_ = ownBackend_.get();
  }
  if (picker_ == nullptr) {
    ownPicker_ = std::make_unique<ColorDialogPicker>(this);
    picker_ = ownPicker_.get();
  }
  setObjectName(QStringLiteral("frmAppearance"));
  // Controls must exist before they are wired and before the language texts are applied to them.
  BuildControls();
  WireControls();
  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(), Texts());
    UnifyFonts(this);
  });
  // The sample is filled before the stored colours are laid on it.
  FillAppearanceSample(sd1Board_);
  LoadAppearanceDialog(sd1Board_);
  // The main board also gets the stored look, which emits mainBoardColoursChanged.
  LoadAppearanceDialog(mainBoard_);
}

AppearanceDialog::~AppearanceDialog() = default;

void AppearanceDialog::BuildControls() {
  auto* left = new QVBoxLayout;
  left->setSpacing(12);
  // Each group is made before its panels, since AddPanel appends rows to the group's grid.
  GroupBox1 = AddGroup("GroupBox1", CheckBox1, "CheckBox1");
  Panel1 = AddPanel(GroupBox1, "Panel1", "Label1", AppearanceGroup::Background);
  Panel2 = AddPanel(GroupBox1, "Panel2", "Label2", AppearanceGroup::Background);
  GroupBox2 = AddGroup("GroupBox2", CheckBox2, "CheckBox2");
  fpanel1 = AddPanel(GroupBox2, "fpanel1", "Label3", AppearanceGroup::Digits);
  fpanel2 = AddPanel(GroupBox2, "fpanel2", "Label4", AppearanceGroup::Digits);
  fpanel3 = AddPanel(GroupBox2, "fpanel3", "Label5", AppearanceGroup::Digits);
  GroupBox3 = AddGroup("GroupBox3", CheckBox3, "CheckBox3");
  highpanle = AddPanel(GroupBox3, "highpanle", "Label6", AppearanceGroup::Highlight);
  for (QGroupBox* group : {GroupBox1, GroupBox2, GroupBox3}) left->addWidget(group);
  left->addStretch();

  sd1 = new BoardView(sd1Board_, this);
  sd1->setObjectName(QStringLiteral("sd1"));
  // At this fixed size the sample view's scale is 1.
  sd1->setFixedSize(GameBoard::kBoardSize, GameBoard::kBoardSize);

  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(sd1, 0, Qt::AlignTop);

  Button3 = new QPushButton(this);
  Button1 = new QPushButton(this);
  Button2 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  // Enter saves and closes.
  Button1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button3);
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(top);
  outer->addLayout(buttons);
  // The dialog keeps the size of its layout and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

// `box` is a reference so the caller's member pointer is set; the check box fills row 0 across
// both columns.
QGroupBox* AppearanceDialog::AddGroup(const char* name, QCheckBox*& box, const char* checkName) {
  auto* group = new QGroupBox(this);
  group->setObjectName(QString::fromLatin1(name));
  auto* grid = new QGridLayout(group);
  grid->setColumnStretch(0, 1);
  box = new QCheckBox(group);
  box->setObjectName(QString::fromLatin1(checkName));
  grid->addWidget(box, 0, 0, 1, 2);
  return group;
}

AppearanceColorPanel* AppearanceDialog::AddPanel(QGroupBox* group, const char* panelName,
                                                 const char* labelName, AppearanceGroup which) {
  // The cast holds because AddGroup gave every group a QGridLayout. rowCount puts each panel on
  // the next free row: the first panel of a group goes to row 1, under its check box.
  auto* grid = static_cast<QGridLayout*>(group->layout());
  const int row = grid->rowCount();
  auto* label = new QLabel(group);
  label->setObjectName(QString::fromLatin1(labelName));
  auto* panel = new AppearanceColorPanel(group);
  panel->setObjectName(QString::fromLatin1(panelName));
  grid->addWidget(label, row, 0);
  grid->addWidget(panel, row, 1);
  connect(panel, &AppearanceColorPanel::clicked, this,
          [this, panel, which] { PanelClick(panel, which); });
  return panel;
}

void AppearanceDialog::WireControls() {
  connect(CheckBox1, &QCheckBox::clicked, this,
          [this] { GroupChanged(AppearanceGroup::Background); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { GroupChanged(AppearanceGroup::Digits); });
  connect(CheckBox3, &QCheckBox::clicked, this,
          [this] { GroupChanged(AppearanceGroup::Highlight); });
  connect(Button3, &QPushButton::clicked, this, &AppearanceDialog::Button3Click);
  connect(Button1, &QPushButton::clicked, this, &AppearanceDialog::Button1Click);
  // Closes without SaveAppearanceStore.
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void AppearanceDialog::ShowInControls(const AppearanceSettings& s) {
  CheckBox1->setChecked(s.backgroundDefault);
  Panel1->setColor(s.boardColor1);
  Panel2->setColor(s.boardColor2);
  CheckBox2->setChecked(s.fontDefault);
  fpanel1->setColor(s.fontFix);
  fpanel2->setColor(s.fontBig);
  fpanel3->setColor(s.fontCandidate);
  CheckBox3->setChecked(s.highlightDefault);
  highpanle->setColor(s.highlight);
}

AppearanceSettings AppearanceDialog::FromControls() const {
  AppearanceSettings s;
  s.backgroundDefault = CheckBox1->isChecked();
  s.boardColor1 = Panel1->color();
  s.boardColor2 = Panel2->color();
  s.fontDefault = CheckBox2->isChecked();
  s.fontFix = fpanel1->color();
  s.fontBig = fpanel2->color();
  s.fontCandidate = fpanel3->color();
  s.highlightDefault = CheckBox3->isChecked();
  s.highlight = highpanle->color();
  return s;
}

// The sample board also gets its highlight sample and is repainted here; for the main board,
// repainting is left to whoever listens to the signal.
void AppearanceDialog::ApplyTo(GameBoard& board) {
  ApplyAppearance(FromControls(), board);
  if (&board == &sd1Board_) {
    HighlightAppearanceSample(sd1Board_);
    sd1->refresh();
  } else {
    emit mainBoardColoursChanged();
  }
}

void AppearanceDialog::LoadAppearanceDialog(GameBoard& board) {
  ShowInControls(ReloadAppearance(store_, *backend_));
  ApplyTo(board);
}

// Only the named group is written into store_, and only the sample changes; the main board changes
// only through Button1.
void AppearanceDialog::GroupChanged(AppearanceGroup group) {
  WriteGroup(FromControls(), group, store_);
  ApplyTo(sd1Board_);
}

void AppearanceDialog::PanelClick(AppearanceColorPanel* panel, AppearanceGroup group) {
  // The group is written even when the picker returns no colour.
  if (auto chosen = picker_->PickColor(panel->color())) panel->setColor(*chosen);
  GroupChanged(group);
}

// On a successful save the defaults are reloaded from the backend onto the sample.
void AppearanceDialog::Button3Click() {
  SetDefaultAppearance(store_);
  if (SaveAppearanceStore(store_, *backend_)) {
    LoadAppearanceDialog(sd1Board_);
  } else {
    // Nowhere to keep them: show the defaults the store now holds rather than the old values.
    ShowInControls(*SettingsFromStore(store_));
    ApplyTo(sd1Board_);
  }
}

void AppearanceDialog::Button1Click() {
  if (SaveAppearanceStore(store_, *backend_)) {
    // Reloading after saving shows on the main board what the backend now holds.
    LoadAppearanceDialog(mainBoard_);
  } else {
    // The choice cannot be kept, but the player still gets it on the board for this run.
    ApplyTo(mainBoard_);
  }
  // The dialog closes whether or not the save worked.
  accept();
}

// Spontaneous shows come from the window system, such as restoring a minimised window; reloading
// only on shows the program asks for keeps unsaved edits across those.
void AppearanceDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) LoadAppearanceDialog(sd1Board_);
  QDialog::showEvent(event);
}

}  // namespace vexlo::ui
