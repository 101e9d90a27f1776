// The application's own icon and desktop entry name, as the desktop sees them.

#include <QFileInfo>
#include <QIcon>
#include <QtTest>

#include "qtest_registry.h"
#include "ui/platform/desktop_identity.h"

namespace {

bool Near(QRgb pixel, QRgb wanted) {
  return qAbs(qRed(pixel) - qRed(wanted)) < 24 && qAbs(qGreen(pixel) - qGreen(wanted)) < 24 &&
         qAbs(qBlue(pixel) - qBlue(wanted)) < 24 && qAlpha(pixel) == 255;
}

class DesktopIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vexlo::ui::SetDesktopIdentity(); }

  // The name must match the installed desktop entry and icon, or the desktop shows a generic
  // icon and a second task bar entry.
  void desktopFileNameIsTheInstalledEntry() {
    QCOMPARE(QGuiApplication::desktopFileName(), vexlo::ui::kDesktopId);
    const QString source = QStringLiteral(VEXLO_SOURCE_DIR);
    QVERIFY(QFileInfo::exists(source + "/packaging/" + vexlo::ui::kDesktopId + ".desktop"));
    QVERIFY(QFileInfo::exists(source + "/data/icons/" + vexlo::ui::kDesktopId + ".svg"));
  }

  // Drawn from the compiled-in SVG: the blue tile, the highlighted box, the selected cell.
  void windowIconIsOurBoardAtEverySize() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {48, 256}) {
      const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(size, size));
      const auto at = [&](int x, int y) { return image.pixel(x * size / 256, y * size / 256); };
      QVERIFY2(Near(at(128, 20), qRgb(0x4a, 0x7f, 0xe6)), "no blue tile");
      QVERIFY2(Near(at(70, 110), qRgb(0xd9, 0xe6, 0xff)), "no highlighted box");
    }
    const QImage large = icon.pixmap(256, 256).toImage();
    QVERIFY2(Near(large.pixel(121, 121), qRgb(0xff, 0xd9, 0x7a)), "no selected cell");
    QCOMPARE(qAlpha(icon.pixmap(16, 16).toImage().pixel(8, 8)), 255);
  }
};

}  // namespace

VEXLO_QTEST(DesktopIdentityTest)
#include "desktop_identity_test.moc"
