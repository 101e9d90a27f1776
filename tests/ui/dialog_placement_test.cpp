// Dialogs open centred over the main window and inside the screen.
#include <QDialog>
#include <QtTest>

#include "qtest_registry.h"
#include "ui/dialogs/dialog_placement.h"

using vexlo::ui::CentredPosition;

class DialogPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void positionIsCentredAndKeptOnTheScreen_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    // QRect's centre is (left + right) / 2, which gives (100 + 699) / 2 = 399 and (50 + 549) / 2 =
    // 299; a 200 x 100 dialog then starts at (399 - 100, 299 - 50) = (299, 249).
    const QRect main(100, 50, 600, 500);  // centre (399, 299)
    QTest::newRow("centred") << main << QSize(200, 100) << QPoint(299, 249);
    // The anchor's centre is (49, 49); 49 - 150 = -101 is pulled up to the screen's left edge at
    // 0, while y = 49 - 25 = 24 fits.
    QTest::newRow("near the left edge") << QRect(0, 0, 100, 100) << QSize(300, 50) << QPoint(0, 24);
    // The centre is (1239, 749), giving (1039, 599); both are pulled back to 1280 - 400 = 880 and
    // 800 - 300 = 500.
    QTest::newRow("near the bottom right")
        << QRect(1200, 700, 80, 100) << QSize(400, 300) << QPoint(880, 500);
    // A dialog wider and taller than the screen is pinned to its top-left corner.
    QTest::newRow("larger than the screen") << main << QSize(2000, 900) << QPoint(0, 0);
  }
  void positionIsCentredAndKeptOnTheScreen() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredPosition(anchor, size, QRect(0, 0, 1280, 800)), expected);
  }

  // After the main window moves, hiding and showing the dialog again must centre it over the new
  // place; both checks allow two pixels of difference.
  void dialogIsCentredEachTimeItIsShown() {
    QWidget main;
    main.setGeometry(200, 150, 600, 500);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QDialog dialog;
    dialog.resize(200, 100);
    vexlo::ui::CentreOverOnShow(&dialog, &main);
    dialog.show();
    const QPoint centre = main.frameGeometry().center();
    QVERIFY2((dialog.frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y())));
    dialog.hide();
    main.move(300, 200);
    dialog.show();
    QVERIFY((dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <=
            2);
  }
};

VEXLO_QTEST(DialogPlacementTest)
#include "dialog_placement_test.moc"
