/*
 * Checks that every image the program refers to by a Qt resource path can be decoded.
 * imageLoads_data turns a fixed list of paths into one data row per path, and imageLoads builds a
 * QImage from the row's path and fails when it is null. Because each path is its own row, one
 * missing file is reported by name while the other rows still run.
 */
#include "tests/support/testsupport.h"

#include <QImage>

// Images the program names by resource path: a missing or unreadable one only
// shows as a button or label without its picture, so check each loads.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void imageLoads_data();
    void imageLoads();
};

void ResourcesTest::imageLoads_data()
{
    QTest::addColumn<QString>("path");
    const char* const paths[] = {
        ":/resources/images/NoImageAvailable.jpg",
        ":/resources/images/close.png",
        ":/resources/images/logos/sample_logo.png",
        ":/resources/images/pos/Next-icon.png",
        ":/resources/images/pos/PDF.png",
        ":/resources/images/pos/Previous.png",
        ":/resources/images/pos/close-hi.png",
        ":/resources/images/pos/more.png",
        ":/resources/images/pos/new_transaction.png",
        ":/resources/images/pos/pa_icon.png",
        ":/resources/images/pos/pay_later.png",
        ":/resources/images/pos/payment_icon.png",
        ":/resources/images/pos/print.png",
        ":/resources/images/pos/return.png",
        ":/resources/images/pos/search.png",
        ":/resources/images/pos/short_cut_keys.png",
        ":/resources/images/pos/number_pad.png",
        ":/resources/images/pos/calculator.png",
        ":/resources/images/settings/company.png",
        ":/resources/images/settings/currency.png",
        ":/resources/images/settings/general.png",
        ":/resources/images/settings/logo.png",
        ":/resources/images/settings/mysqlserver.png",
        ":/resources/images/settings/pole.png",
        ":/resources/images/settings/pos.png",
        ":/resources/images/settings/printer.png",
        ":/resources/images/settings/receipt_printer.png",
        ":/resources/images/settings/security.png",
        ":/resources/images/settings/tax.png",
    };
    // Each path serves as both the row's name and its data, so a failing row already names the
    // file in the test log.
    for (const char* path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void ResourcesTest::imageLoads()
{
    QFETCH(QString, path);
    // A QImage built from a path is null both when the resource is absent and when its bytes can't
    // be decoded, so either case fails here with the path as the message.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

TILLVANE_TEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
