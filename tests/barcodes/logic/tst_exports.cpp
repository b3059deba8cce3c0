/*
 * Uses nm to check the built binaries. TillvaneNetwork in TILLVANE_BIN_DIR must define
 * createWidget exactly once and import QZint's constructor. The logic library beside it must
 * define the QZint members the program calls.
 */
#include "tests/barcodes/labelreader.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

// The program exports the plain-C factory createWidget, which returns a new
// QZint of the logic library.
class ExportsTest : public QObject
{
    Q_OBJECT

private slots:
    void programExportsCreateWidget();
};

void ExportsTest::programExportsCreateWidget()
{
    const QString bin = qEnvironmentVariable("TILLVANE_BIN_DIR");
    // -D reads the dynamic symbol table and -C demangles, so C++ names can be matched as written.
    const QStringList program
        = LabelReader::run(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), bin + "/TillvaneNetwork"})
              .split(QLatin1Char('\n'));
    // T marks a defined text symbol; a bare name with no parameter list means createWidget has C
    // linkage.
    QVERIFY(program.filter(QRegularExpression(QStringLiteral("^[0-9a-f]+ T createWidget$"))).size() == 1);
    // U marks an undefined symbol that the program takes from a shared library at load time.
    QVERIFY(program.filter(QRegularExpression(QStringLiteral(" U QZint::QZint\\(\\)$"))).size() == 1);

    const QString library = LabelReader::run(QStringLiteral("nm"),
                                             {QStringLiteral("-D"), QStringLiteral("-C"),
                                              QStringLiteral("--defined-only"), bin + "/../lib/libtillvane_logic.so"});
    for (const char* member :
         {"QZint::QZint()", "QZint::~QZint()", "QZint::setSymbol(int)", "QZint::setText(QString const&)",
          "QZint::render(QPainter&, QRectF const&, Qt::AspectRatioMode)"})
        QVERIFY2(library.contains(QLatin1String(" T ") + QLatin1String(member)), member);
}

TILLVANE_LOGIC_TEST_MAIN(ExportsTest)
#include "tst_exports.moc"
