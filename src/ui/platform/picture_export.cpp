/*
 * Turns the board panel into a picture file. SavePictureCommand grabs the panel, asks a
 * PicturePrompt for a name and filter, resolves the pair into a path and format, and writes the
 * image through QSaveFile. An extension naming a picture format wins over the selected filter;
 * otherwise the filter's extension is appended. DialogPicturePrompt starts in the user's Pictures
 * folder and then reopens in the folder of the last chosen file. A failure comes back as text
 * naming the file, which the command passes to the prompt's ReportError.
 */
#include "ui/platform/picture_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace vexlo::ui {

namespace {

// High enough that the thin grid lines and small candidate digits stay crisp.
constexpr int kJpegQuality = 95;

// Matches without letter case: "JPG" and "jpeg" give Jpeg, "Bmp" gives Bmp; any other suffix, or
// none, gives nullopt so the caller appends one.
std::optional<PictureFormat> FormatOfExtension(const QString& suffix) {
  if (suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
      suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0) {
    return PictureFormat::Jpeg;
  }
  if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
    return PictureFormat::Bmp;
  }
  return std::nullopt;
}

// The format names QImageWriter takes.
const char* WriterFormat(PictureFormat format) {
  return format == PictureFormat::Jpeg ? "jpeg" : "bmp";
}

QString FailureText(const QString& path, const QString& reason) {
  return QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + reason;
}

}  // namespace

QString PictureFilter(PictureFormat format) {
  return format == PictureFormat::Jpeg ? QStringLiteral("JPEG Image File (*.jpg)")
                                       : QStringLiteral("Bitmaps (*.bmp)");
}

QString PictureExtension(PictureFormat format) {
  return format == PictureFormat::Jpeg ? QStringLiteral("jpg") : QStringLiteral("bmp");
}

// Examples: "board.png" with the Jpeg filter becomes "board.png.jpg"; "board" with Bmp becomes
// "board.bmp"; "board." keeps its one dot and becomes "board.jpg".
PictureTarget ResolvePictureTarget(const QString& chosenPath, PictureFormat chosenFilter) {
  if (auto format = FormatOfExtension(QFileInfo(chosenPath).suffix())) {
    return {chosenPath, *format};
  }
  QString path = chosenPath;
  if (!path.endsWith(QLatin1Char('.'))) {
    path += QLatin1Char('.');
  }
  return {path + PictureExtension(chosenFilter), chosenFilter};
}

QString WritePicture(const QImage& image, const PictureTarget& target) {
  // Checked before the file is opened, so an empty grab creates no file.
  if (image.isNull()) {
    return FailureText(target.path, QStringLiteral("(empty image)"));
  }
  QSaveFile file(target.path);
  if (!file.open(QIODevice::WriteOnly)) {
    return FailureText(target.path, file.errorString());
  }
  QImageWriter writer(&file, WriterFormat(target.format));
  if (target.format == PictureFormat::Jpeg) {
    writer.setQuality(kJpegQuality);
  }
  // Both formats are opaque; dropping the alpha channel keeps the bitmap a plain 24-bit one.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
    const QString reason = writer.errorString();
    // The error text is read first, then the temporary file is discarded so the target stays as it
    // was.
    file.cancelWriting();
    return FailureText(target.path, reason);
  }
  // Only here is the target replaced, and this step can still fail.
  if (!file.commit()) {
    return FailureText(target.path, file.errorString());
  }
  return {};
}

std::optional<PicturePrompt::Choice> DialogPicturePrompt::ChooseSaveFile() {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = {PictureFilter(PictureFormat::Jpeg),
                               PictureFilter(PictureFormat::Bmp)};
  dialog.setNameFilters(filters);
  // Matches the JPEG filter, which is listed first and so is shown first.
  dialog.setDefaultSuffix(PictureExtension(PictureFormat::Jpeg));
  // A name typed without an extension takes the extension of the filter shown at the time.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, filters](const QString& filter) {
                     dialog.setDefaultSuffix(PictureExtension(
                         filter == filters.at(1) ? PictureFormat::Bmp : PictureFormat::Jpeg));
                   });
  if (lastFolder_.isEmpty()) {
    lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  dialog.setDirectory(lastFolder_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString path = dialog.selectedFiles().constFirst();
  // Remembered even if writing the picture later fails.
  lastFolder_ = QFileInfo(path).absolutePath();
  // Anything but the bitmap filter's exact text counts as JPEG.
  const PictureFormat filter = dialog.selectedNameFilter() == filters.at(1)
                                   ? PictureFormat::Bmp
                                   : PictureFormat::Jpeg;
  return Choice{path, filter};
}

void DialogPicturePrompt::ReportError(const QString& text) {
  QMessageBox::critical(parent_, QString(), text);
}

bool SavePictureCommand(QWidget* panel, PicturePrompt& prompt) {
  if (panel == nullptr) {
    return false;
  }
  const QImage picture = panel->grab().toImage();
  const auto choice = prompt.ChooseSaveFile();
  // An accepted dialog with an empty path is treated like a cancel: nothing is written and no
  // error is shown.
  if (!choice || choice->path.isEmpty()) {
    return false;
  }
  const QString failure = WritePicture(picture, ResolvePictureTarget(choice->path, choice->filter));
  if (!failure.isEmpty()) {
    prompt.ReportError(failure);
    return false;
  }
  return true;
}

}  // namespace vexlo::ui
