// Menu separators keep "-" as their caption, yet the menu shows only a line.

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "qtest_registry.h"
#include "ui/widgets/plain_separator_style.h"

namespace {

// Draws a menu with Open, a separator carrying the given caption, and Close, and returns it as an
// image.
QImage MenuPicture(const QString& separatorCaption) {
  QMenu menu;
  menu.addAction(QStringLiteral("Open"));
  QAction* separator = menu.addSeparator();
  separator->setText(separatorCaption);
  menu.addAction(QStringLiteral("Close"));
  menu.adjustSize();
  return menu.grab().toImage();
}

class PlainSeparatorStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // The style is set for the whole application before any menu is built.
  void initTestCase() { QApplication::setStyle(new vexlo::ui::PlainSeparatorStyle); }

  void captionedSeparatorLooksLikeAPlainOne() {
    // The two pictures must match exactly, pixel for pixel, so the "-" caption draws nothing
    // beyond the line.
    QCOMPARE(MenuPicture(QStringLiteral("-")), MenuPicture(QString()));
  }
};

}  // namespace

VEXLO_QTEST(PlainSeparatorStyleTest)
#include "plain_separator_style_test.moc"
