#pragma once
// "Printable Board": choose the style and the paper size, then print the board's page through
// a print preview (with the system's print dialog), save it as a PDF file, or write it as an
// HTML page to the temporary folder and open it in the program that shows web pages. The
// dialog stays open after each so that another size or style can follow; "Cancel" closes it.
// Keep one dialog for the whole run: the paper size is remembered in it.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "settings/language_active.h"
#include "storage/print_page.h"

class QGroupBox;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;

namespace vexlo {
class Prompt;
class GameBoard;
}  // namespace vexlo

namespace vexlo::ui {

class UrlOpener;

// The page file inside the temporary folder; a folder the system does not report leaves the
// bare name.
QString PrintPagePath();

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  // `language`, `prompt` and `opener` must outlive the dialog; `opener` null means the
  // desktop's. `prompt` tells the player when the page cannot be written.
  PrintDialog(const ActiveLanguage& language, Prompt& prompt, UrlOpener* opener = nullptr,
              QWidget* parent = nullptr);
  ~PrintDialog() override;

  // The board whose page OK writes; it must outlive the dialog's use. Call before exec().
  void SetBoard(const GameBoard* board) { board_ = board; }

  PrintStyle Style() const;
  PaperSize Paper() const;

  // Builds the page of the board in the chosen style and size, writes it and opens it in
  // the browser. False when there is no board, or the page could not be written or opened
  // (the player is told).
  bool OpenInBrowser();
  // The print preview of the page; its print button opens the system's print dialog.
  void PreviewAndPrint();
  // Asks for a file name and writes the page there as a PDF file, whole or not at all.
  // False when there is no board, the player cancelled, or the file could not be written
  // (the player is told).
  bool SaveAsPdf();

  // Lays the page out on `device` in the chosen style, one sheet of the chosen paper.
  void RenderPage(QPagedPaintDevice& device) const;

 private:
  const ActiveLanguage& language_;
  Prompt& prompt_;
  std::unique_ptr<UrlOpener> ownOpener_;
  UrlOpener* opener_;
  const GameBoard* board_ = nullptr;

  QGroupBox* styleGroup_ = nullptr;
  QRadioButton* normalStyleButton_ = nullptr;     // Normal
  QRadioButton* withCandidatesButton_ = nullptr;  // With Candidates
  QGroupBox* paperSizeGroup_ = nullptr;           // A4, A3, A2
  std::array<QRadioButton*, 3> paperItems_{};
  QPushButton* previewButton_ = nullptr;  // Print Preview...
  QPushButton* pdfButton_ = nullptr;      // Save as PDF...
  QPushButton* browserButton_ = nullptr;  // Open in Browser
  QPushButton* cancelButton_ = nullptr;   // Cancel

  std::string Text(std::string_view key) const { return language_.LangText(key); }
};

}  // namespace vexlo::ui
