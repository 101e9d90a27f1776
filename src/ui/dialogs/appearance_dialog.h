#pragma once
// The Appearance dialog: three groups of board colours, each following the built-in colours
// or the player's own, and a preview board with a sample position. Created once with the
// main window; its creation gives the main board the stored colours.

#include <QDialog>
#include <memory>

#include "board/game_board.h"
#include "settings/appearance_settings.h"
#include "settings/appearance_store.h"
#include "settings/language_active.h"
#include "ui/language/language_apply.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vexlo::ui {

class AppearanceColorPanel;
class BoardView;
class ColorPicker;

class AppearanceDialog : public QDialog {
  Q_OBJECT

 public:
  // store: the settings store the main window holds; mainBoard: the board that takes the
  // settings now and on every OK; backend: where the store is kept (the program's settings
  // when null); picker: asks for colours (the platform's colour dialog when null).
  AppearanceDialog(AppearanceStore& store, GameBoard& mainBoard, const ActiveLanguage& language,
                   QWidget* parent = nullptr, KeyValueStore* backend = nullptr,
                   ColorPicker* picker = nullptr);
  ~AppearanceDialog() override;

  // Re-reads the store from the backend, shows it in the controls and applies it to board,
  // which is the preview or the main board.
  void LoadAppearanceDialog(GameBoard& board);

  GameBoard& previewBoard() { return previewBoard_; }

 signals:
  // The main board has taken new colours; its owner repaints it for its operation mode.
  void mainBoardColoursChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QGroupBox* AddGroup(const char* name, QCheckBox*& box, const char* checkName);
  AppearanceColorPanel* AddPanel(QGroupBox* group, const char* panelName, const char* labelName,
                                 AppearanceGroup which);
  void WireControls();

  // Controls <-> settings; setting the controls runs none of their handlers.
  // The swatches show the colours in use, the built-in ones for a group on "Default Color".
  void ShowInControls(const AppearanceSettings& settings);
  AppearanceSettings FromControls() const;
  void ApplyTo(GameBoard& board);
  // A group's controls changed: into the store, onto the preview.
  void ApplyGroup(AppearanceGroup group);

  void PickPanelColor(AppearanceColorPanel* panel, AppearanceGroup group);
  QCheckBox* DefaultBoxOf(AppearanceGroup group) const;
  void RestoreDefaults();  // Default
  void AcceptSettings();   // OK

  AppearanceStore& store_;
  GameBoard& mainBoard_;
  const ActiveLanguage& language_;
  KeyValueStore* backend_;
  ColorPicker* picker_;
  std::unique_ptr<KeyValueStore> ownBackend_;
  std::unique_ptr<ColorPicker> ownPicker_;
  GameBoard previewBoard_;

  QGroupBox* backgroundGroup_ = nullptr;
  QGroupBox* digitsGroup_ = nullptr;
  QGroupBox* highlightGroup_ = nullptr;
  QCheckBox* backgroundDefaultBox_ = nullptr;
  QCheckBox* digitsDefaultBox_ = nullptr;
  QCheckBox* highlightDefaultBox_ = nullptr;
  AppearanceColorPanel* boxColorOddPanel_ = nullptr;
  AppearanceColorPanel* boxColorEvenPanel_ = nullptr;
  AppearanceColorPanel* givenColorPanel_ = nullptr;
  AppearanceColorPanel* bigNumberColorPanel_ = nullptr;
  AppearanceColorPanel* candidateColorPanel_ = nullptr;
  AppearanceColorPanel* highlightColorPanel_ = nullptr;
  BoardView* previewView_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  DialogTexts texts_{"frmappearance", {}, {}, {}};  // filled as the controls are made
};

}  // namespace vexlo::ui
