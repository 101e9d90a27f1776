#pragma once
// The hint window: the worded hint, a line saying what it does, one button that either asks
// for the next hint or carries the shown one out ("Do It For Me"), and whether the advanced
// techniques may be used. It opens beside the main window and leaves it usable: the player
// may go on playing, step through the history or switch the language while it is open. Its
// colours are laid over the board and go when it closes.

#include <QDialog>
#include <functional>
#include <memory>

#include "game/hint_session.h"
#include "settings/key_value_store.h"
#include "settings/language_active.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace vexlo {
class Game;
namespace hints {
class HintEngine;
}
}  // namespace vexlo

namespace vexlo::ui {

class BoardView;

class HintWindow : public QDialog {
  Q_OBJECT

 public:
  // `language` is the program's active table; it must outlive the window. The advanced
  // setting is kept in `settings` (the program's settings store when null). The window is
  // made once and reused for every opening.
  explicit HintWindow(const ActiveLanguage& language, QWidget* parent = nullptr,
                      KeyValueStore* settings = nullptr);
  ~HintWindow() override;

  // Prepares an opening without showing the window: placed beside `mainWindow`, then the
  // first step. `view` draws the board the hint is laid over; it may be null. `afterStep`
  // runs after every step that changed the board, `afterClose` once the window closed.
  void Open(hints::HintEngine& engine, HintWiring wiring, BoardView* view,
            const QWidget* mainWindow);
  void SetFollowUps(std::function<void()> afterStep, std::function<void()> afterClose);

  // The player changed the board while the window is open: a shown hint that no longer fits
  // is dropped; `wiring` is the game's as it now is.
  void FollowBoard(const std::function<HintWiring()>& wiring);

  // Where the window goes for a main window whose frame is `mainFrame`, on a screen whose
  // free area is `screen`, for a window frame of `size`: to the right of the main window,
  // else to its left, else over its right-hand edge, never off the screen.
  static QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& screen);

 public slots:
  void Advance();
  void done(int result) override;

 private:
  void ShowState();

  QTextEdit* hintText_ = nullptr;
  QLabel* resultText_ = nullptr;
  QPushButton* hintButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QCheckBox* advancedBox_ = nullptr;
  void ShowText(const std::string& text);
  void ApplyTexts();
  void SetAdvanced(bool on);

  const ActiveLanguage& language_;
  KeyValueStore* settings_;
  std::unique_ptr<KeyValueStore> ownSettings_;
  std::unique_ptr<HintSession> session_;
  hints::HintEngine* engine_ = nullptr;
  BoardView* view_ = nullptr;
  std::function<void()> afterStep_;
  std::function<void()> afterClose_;
};

// The main window's "Show hint": the hint window over the game's board, beside the main
// window. After every step the game counts, records and repaints; `showGame` then shows the
// game's state in the main window's widgets, as after any other command. The same once the
// window has closed, with the hint's colours gone.
void OpenHintWindow(HintWindow& window, hints::HintEngine& engine, Game& game, BoardView* view,
                    QWidget* mainWindow, const std::function<void()>& showGame);

}  // namespace vexlo::ui
