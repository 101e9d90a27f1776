#include "ui/platform/qsettings_store.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QVariant>

#include "storage/regular_file.h"

namespace vexlo::ui {

QSettingsStore::QSettingsStore() = default;

QSettingsStore::QSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString QSettingsStore::FilePath() const {
  if (!filePath_.isEmpty()) return filePath_;
  // Where QSettings keeps an application's own INI file on this platform.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
         QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() +
         QStringLiteral(".conf");
}

FileResult QSettingsStore::Problem() const {
#ifdef Q_OS_WIN
  if (filePath_.isEmpty()) return {};
#endif
  // QSettings reads the whole file when it is opened, and would wait on a pipe for ever.
  return CheckReadable(FilePath().toStdString(), kMaxSettingsFileBytes);
}

std::unique_ptr<QSettings> QSettingsStore::Open() const {
  if (!Problem()) return nullptr;
#ifdef Q_OS_WIN
  if (filePath_.isEmpty()) {
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Vexlo"),
                                       QSettings::NativeFormat);
  }
#endif
  // The file alone, without the system-wide files QSettings() would read besides it.
  return std::make_unique<QSettings>(FilePath(), QSettings::IniFormat);
}

bool QSettingsStore::Exists() const {
  const auto settings = Open();
  return settings && !settings->childKeys().isEmpty();
}

std::optional<std::string> QSettingsStore::Read(const std::string& name) const {
  const auto settings = Open();
  if (!settings) return std::nullopt;
  const QVariant value = settings->value(QString::fromStdString(name));
  if (!value.isValid()) return std::nullopt;
  // Numbers written by other tools (a DWORD in the registry) read as their decimal text; a
  // list or other structure is not a setting of ours and reads as empty.
  if (value.typeId() == QMetaType::QStringList || !value.canConvert<QString>()) return "";
  return value.toString().toStdString();
}

bool QSettingsStore::Write(const std::vector<std::pair<std::string, std::string>>& values) {
  auto settings = Open();
  if (!settings || !settings->isWritable()) return false;
  for (const auto& [name, value] : values) {
    settings->setValue(QString::fromStdString(name), QString::fromStdString(value));
  }
  settings->sync();
  return settings->status() == QSettings::NoError;
}

}  // namespace vexlo::ui
