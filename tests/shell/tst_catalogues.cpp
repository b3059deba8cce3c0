/*
 * Checks every shipped translation catalogue against the messages the sources hold today, then
 * checks translated screens at run time. initTestCase runs lupdate into a temporary .ts file and
 * reads it with the same readers used for the shipped catalogues (readCatalogue calls readMessage,
 * which calls readText and readForms), so both sides build their keys the same way through
 * Message::key. The data-driven catalogue slot compares each translation with its source through
 * keptParts and then asks the compiled .qm, through QTranslator, for every current message. The
 * other slots install a language with ProgramEntry::installLanguage, inspect windows built by the
 * fixture, and then remove the translators so later slots run in English. init clears the settings
 * and reactivates the shared fixture before each slot.
 */
#include "foundation/logic/messagesettings.h"
#include "pos/logic/salessqltablemodel.h"
#include "reports/logic/reporthtml.h"
#include "shell/mainwindow.h"
#include "shell/programentry.h"
#include "tests/pos/posmainwindow.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QFontDatabase>
#include <QGroupBox>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message element of a .ts file as read here, together with the name of the context it sits
// in.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type; // "", "unfinished", "obsolete" or "vanished"
    // Taken from the numerus="yes" attribute; when true, forms holds one entry per numerusform
    // child, otherwise a single entry.
    bool numerus = false;
    QStringList forms;

    // The three fields QTranslator looks a message up by, joined with a control character so that
    // fields cannot run together: context "ab" with source "c" gives a different key from context
    // "a" with source "bc".
    QString key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
    // Only used to name a message in problem reports; the comment is left out.
    QString name() const { return context + QStringLiteral(" \"") + source + QLatin1Char('"'); }
};

// The language attribute of the root element and every message of every context, in file order.
struct Catalogue
{
    QString language;
    QList<Message> messages;
};

// An element's text; lupdate writes a control character such as a carriage
// return as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    // Called with the reader on a start element; collects its text up to that element's own end.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            // The value carries a leading letter before the hex digits: "xd" becomes "d" after
            // mid(1), which parses as 13. Digits that fail to parse give 0.
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
            // Consumes the byte element's end, so the end element the loop stops at is that of the
            // outer element.
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text;
}

// A plain translation yields a one-element list of its text; a numerus translation yields one
// entry per child element, and readNextStartElement returns false at the translation's end.
QStringList readForms(QXmlStreamReader& xml, bool numerus)
{
    if (!numerus)
        return {readText(xml)};
    QStringList forms;
    while (xml.readNextStartElement())
        forms << readText(xml); // numerusform
    return forms;
}

Message readMessage(QXmlStreamReader& xml, const QString& context)
{
    Message message;
    message.context = context;
    // Read before the children, because readForms needs it when the translation element is
    // reached.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = readText(xml);
        } else if (xml.name() == QLatin1String("comment")) {
            // Unlike source, the comment is read with readElementText, so byte elements are not
            // turned into characters here.
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Empty when the attribute is absent, which is how a finished translation reads.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.forms = readForms(xml, message.numerus);
        } else {
            // Any other child, with all its content, is passed over.
            xml.skipCurrentElement();
        }
    }
    return message;
}

// Returns false if the file cannot be opened, has no root element or ends in an XML error; the
// root element's name is not checked.
bool readCatalogue(const QString& path, Catalogue* catalogue)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement())
        return false;
    catalogue->language = xml.attributes().value(QLatin1String("language")).toString();
    // Every child of the root is treated as a context, whatever its element name.
    while (xml.readNextStartElement()) { // context
        QString name;
        while (xml.readNextStartElement()) {
            // The name must come before the messages, since each message takes the name read so
            // far; a message ahead of it gets an empty context.
            if (xml.name() == QLatin1String("name"))
                name = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                catalogue->messages << readMessage(xml, name);
            else
                xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

// What a translation must keep of its source: the %N markers, the number of
// accelerator ampersands (not "&&" nor an HTML entity), the HTML tags and the
// blanks at either end.
QString keptParts(const QString& text)
{
    // Builds one string so that two texts keep the same parts exactly when their strings are
    // equal. For "&Save %1 <b>" it gives "markers %1, 1 &, tags <b>, blanks [][]".
    QStringList markers;
    // "%L1" and "%1" are captured as different markers. Sorting at the end lets a translation
    // reorder markers, but each one must appear as many times as in the source.
    auto found = QRegularExpression(QStringLiteral("%L?\\d+|%n")).globalMatch(text);
    while (found.hasNext())
        markers << found.next().captured();
    markers.sort();
    QStringList tags;
    // Attributes are part of the capture, so only a tag's case may differ between source and
    // translation.
    found = QRegularExpression(QStringLiteral("</?[a-zA-Z][^>]*>")).globalMatch(text);
    while (found.hasNext())
        tags << found.next().captured().toLower();
    tags.sort();
    QString plain = text;
    // Removing "&&" first keeps an escaped literal ampersand from counting: "Salt && Pepper" gives
    // 0.
    plain.remove(QStringLiteral("&&"));
    // The lookahead skips ampersands that start a named or numeric entity.
    const int ampersands = plain.count(QRegularExpression(QStringLiteral("&(?!amp;|lt;|gt;|quot;|nbsp;|#)")));
    // Leading and trailing whitespace is kept as it is, so a translation that drops a trailing
    // space or newline no longer matches.
    const QString lead = QRegularExpression(QStringLiteral("^\\s*")).match(text).captured();
    const QString trail = QRegularExpression(QStringLiteral("\\s*$")).match(text).captured();
    return QStringLiteral("markers ") + markers.join(QLatin1Char(' ')) + QStringLiteral(", ")
        + QString::number(ampersands) + QStringLiteral(" &, tags ") + tags.join(QLatin1Char(' '))
        + QStringLiteral(", blanks [") + lead + QStringLiteral("][") + trail + QStringLiteral("]");
}

// Every text a window shows in its labels, buttons, group boxes and menus.
QStringList shownTexts(const QWidget* window)
{
    // findChildren reaches all descendants, hidden ones included; the QAction pass is what gathers
    // the menu entries. Texts keep their accelerator ampersands.
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text();
    return texts;
}

} // namespace

class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void catalogue_data();
    void catalogue();
    void germanWindowAndSaleScreen();
    void arabicRunsRightToLeft();
    void urduLettersShareOneFont();
    void salesListWordsInTheLanguage();

private:
    // Messages of a language whose translation differs from the English source.
    QSet<QString> changedSources(const QString& suffix);

    // Filled once in initTestCase from the lupdate run and read by every catalogue row.
    QList<Message> m_sources;
    // Created once in initTestCase and reactivated in init before each slot.
    std::unique_ptr<PosFixture> m_fixture;
};

void CataloguesTest::initTestCase()
{
    // Today's messages, as lupdate reads them from the sources and forms.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString probe = dir.filePath(QStringLiteral("probe.ts"));
    QProcess lupdate;
    // lupdate runs from the source tree, so the folder names in the list are resolved relative to
    // it.
    lupdate.setWorkingDirectory(QStringLiteral(TILLVANE_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The folder list arrives as one space-separated string. "-no-obsolete" keeps the probe to
    // current messages and "-locations none" keeps location elements out.
    lupdate.start(QStringLiteral(TILLVANE_LUPDATE),
                  QString::fromLatin1(TILLVANE_TRANSLATED_FOLDERS).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                      + QStringList{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                    QStringLiteral("-silent"), QStringLiteral("-ts"), probe});
    // Allows three minutes; waitForFinished also returns false if the program could not be
    // started.
    QVERIFY(lupdate.waitForFinished(180000));
    // With merged channels, the failure message shows everything lupdate printed.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    Catalogue sources;
    QVERIFY(readCatalogue(probe, &sources));
    m_sources = sources.messages;
    // An empty extraction would let every catalogue row pass without checking anything.
    QVERIFY(!m_sources.isEmpty());

    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CataloguesTest::init()
{
    TestSupport::clearSettings();
    m_fixture->activate();
}

void CataloguesTest::catalogue_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("language");
    // The first value is the file suffix and the second the language the .ts root must name; they
    // differ in several rows, such as "jp" with "ja" and "ml" with "ms". The suffix also names the
    // row.
    const char* rows[][2] = {{"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"}, {"pt", "pt_PT"},
                             {"ru", "ru_RU"}, {"ml", "ms"},    {"ar", "ar"},    {"cn", "zh_CN"}, {"jp", "ja"},
                             {"ko", "ko"},    {"ur", "ur"},    {"hi", "hi"},    {"bn", "bn"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void CataloguesTest::catalogue()
{
    QFETCH(QString, suffix);
    QFETCH(QString, language);
    const QString name = QStringLiteral("tillvane_") + suffix;
    QTranslator translator;
    // The compiled catalogue is looked for next to the test executable; the row fails if it is
    // absent.
    QVERIFY2(translator.load(name + QStringLiteral(".qm"), QCoreApplication::applicationDirPath()), qPrintable(name));
    Catalogue catalogue;
    QVERIFY2(readCatalogue(QStringLiteral(TILLVANE_SOURCE_DIR "/translations/") + name + QStringLiteral(".ts"),
                           &catalogue),
             qPrintable(name));
    // The language decides the plural forms lrelease builds.
    QCOMPARE(catalogue.language, language);

    QStringList problems;
    // On a duplicate key, insert keeps the later message.
    QHash<QString, Message> byKey;
    for (const Message& message : qAsConst(catalogue.messages)) {
        // One text twice in a context: lrelease keeps one of the two translations.
        if (byKey.contains(message.key()))
            problems << QStringLiteral("twice: ") + message.name();
        byKey.insert(message.key(), message);
        // Any type at all (unfinished, obsolete or vanished) is reported, so only finished
        // translations pass.
        if (!message.type.isEmpty())
            problems << message.type + QStringLiteral(": ") + message.name();
        // Each plural form on its own must keep the source's markers, ampersands, tags and blanks.
        for (const QString& form : message.forms) {
            if (keptParts(form) != keptParts(message.source))
                problems << QStringLiteral("changes ") + keptParts(message.source) + QStringLiteral(": ")
                                + message.name() + QStringLiteral(" -> \"") + form + QLatin1Char('"');
        }
    }
    // Checks in one direction only: every message lupdate finds now must be in the .ts file. A .ts
    // message that no source has any more is reported only through its type.
    for (const Message& source : qAsConst(m_sources)) {
        if (!byKey.contains(source.key()))
            problems << QStringLiteral("no translation: ") + source.name();
        else if (translator.translate(qPrintable(source.context), qPrintable(source.source), qPrintable(source.comment),
                                      source.numerus ? 1 : -1)
                     .isEmpty())
            problems << QStringLiteral("not in the built catalogue: ") + source.name();
    }
    // Every problem fails the row, but only the first 20 are printed.
    QVERIFY2(problems.isEmpty(),
             qPrintable(name + QStringLiteral(".ts: ") + problems.mid(0, 20).join(QStringLiteral("\n    "))));
}

QSet<QString> CataloguesTest::changedSources(const QString& suffix)
{
    Catalogue catalogue;
    readCatalogue(QStringLiteral(TILLVANE_SOURCE_DIR "/translations/tillvane_") + suffix + QStringLiteral(".ts"),
                  &catalogue);
    QSet<QString> sources;
    for (const Message& message : qAsConst(catalogue.messages)) {
        // Only the first form is compared; value(0) gives an empty string for a message without
        // forms. A translation equal to its source, such as a word German shares with English, is
        // left out.
        if (message.forms.value(0) != message.source)
            sources.insert(message.source);
    }
    return sources;
}

void CataloguesTest::germanWindowAndSaleScreen()
{
    // The tax's name is the shop's own setting, shown as stored.
    AppContext::instance()->settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("MwSt"));
    QTranslator translator;
    QTranslator qtTranslator;
    // Installs the application and Qt translators for the named language; it returns false if that
    // cannot be done.
    QVERIFY(ProgramEntry::installLanguage(QStringLiteral("German"), translator, qtTranslator));
    // Qt's own catalogue names the standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
    auto window = openAdministratorWindow(*m_fixture);
    QStringList menus;
    for (const QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    // Compared in order and with the accelerator ampersands.
    QCOMPARE(menus, QStringList({"&Benutzer", "&Produkte", "&Einkauf", "&Verkäufe", "&Lager", "&Ausgaben", "&Berichte",
                                 "E&xtras", "&Ansicht", "&Hilfe"}));
    // The status buttons' texts are set as the databases open or close.
    const QString inventoryStatus = window->findChild<QAbstractButton*>("pushInvDBStatus")->text();
    // Only the start is fixed, because the status that follows depends on the database's state.
    QVERIFY2(inventoryStatus.startsWith("Lagerdatenbank\n\nSTATUS : "), qPrintable(inventoryStatus));
    const QString salesStatus = window->findChild<QAbstractButton*>("pushSalesDBStatus")->text();
    QVERIFY2(salesStatus.startsWith("Verkaufsdatenbank\n\nSTATUS : "), qPrintable(salesStatus));
    SaleScreen screen;
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QString("GESAMT $"));
    QCOMPARE(screen.widget<QLabel>("labelCaption_pushButtonPay")->text(), QString("SPEICHERN"));
    QCOMPARE(screen.widget<QPushButton>("pushAddItem")->text(), QString("Artikel hinzufügen"));
    // The payment types show in German; the sale stores them in English.
    QCOMPARE(screen.widget<QComboBox>("comboPaymentType")->currentText(), QString("BAR"));
    QCOMPARE(screen.widget<QComboBox>("comboPaymentType")->currentData().toString(), QString("CASH"));

    // No text the two show is left in English where German has its own words.
    const QSet<QString> english = changedSources(QStringLiteral("de"));
    QStringList left;
    // Compared whole and exactly, so a text that carries an ampersand matches only a source with
    // the same ampersand.
    for (const QString& text : shownTexts(window.get()) + shownTexts(&screen.host)) {
        if (english.contains(text))
            left << text;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    // Removing both translators lets the next slots run in English.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
}

void CataloguesTest::arabicRunsRightToLeft()
{
    QTranslator translator;
    QTranslator qtTranslator;
    QVERIFY(ProgramEntry::installLanguage(QStringLiteral("Arabic"), translator, qtTranslator));
    auto window = openAdministratorWindow(*m_fixture);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    // The accelerator is given in parentheses after the translated word rather than inside it.
    QCOMPARE(window->menuBar()->actions().value(0)->text(), QString("المستخدم(&U)"));
    // A pane to move between screens, not a web browser ("المتصفح").
    auto* navigator = window->findChild<QDockWidget*>("dockNavigator");
    QCOMPARE(navigator->windowTitle(), QString("لوحة التنقل"));
    // Qt does not mirror the dock areas: the navigator stands where a reader of
    // the language starts, right of the screens.
    QVERIFY(navigator->geometry().left() >= window->centralWidget()->geometry().right());
    SaleScreen screen;
    QCOMPARE(screen.pos->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QString("الإجمالي $"));
    QVERIFY(window->findChild<QAbstractButton*>("pushInvDBStatus")->text().startsWith("قاعدة بيانات المخزون"));
    // "Previous" stands on the right of "Next" and its arrow points right.
    auto* previous = screen.widget<QPushButton>("previousButton");
    auto* next = screen.widget<QPushButton>("nextButton");
    // Both positions are mapped into screen.pos, so their x values can be compared.
    QVERIFY(previous->mapTo(screen.pos, QPoint()).x() > next->mapTo(screen.pos, QPoint()).x());
    // Pairs the button's icon at 32 by 32 with the resource image flipped left to right, both
    // converted to one pixel format so that == compares pixels rather than formats.
    const auto pictures = [](const QIcon& icon, const char* path) {
        const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        return qMakePair(icon.pixmap(32, 32).toImage().convertToFormat(format),
                         QImage(QString::fromLatin1(path)).mirrored(true, false).convertToFormat(format));
    };
    const auto previousArrow = pictures(previous->icon(), ":/resources/images/pos/Previous.png");
    // In right-to-left layout each button shows the mirror image of its resource arrow.
    QVERIFY(previousArrow.first == previousArrow.second);
    const auto nextArrow = pictures(next->icon(), ":/resources/images/pos/Next-icon.png");
    QVERIFY(nextArrow.first == nextArrow.second);

    // The printed financial report's summary lines come from the catalogue too.
    ReportHtml report;
    report.kind = ReportSummary::Financial;
    // The label list below includes "Total VAT : ", which matches the tax name set here.
    report.taxName = QStringLiteral("VAT");
    QStandardItemModel model;
    QString html;
    QTextStream out(&html);
    // Written with an empty model; only the fixed labels of the summary are examined.
    writeReportHtml(out, report, &model, {});
    out.flush();
    for (const char* label : {"Total Sales : ", "Total Items Returned : ", "Total VAT : ", "Total Expenses : ",
                              "START DATE", "END DATE"})
        QVERIFY2(!html.contains(QLatin1String(label)), label);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    // Puts the application back into left-to-right layout for the slots that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void CataloguesTest::urduLettersShareOneFont()
{
    // A letter the screen's font lacks comes from another font and no longer
    // joins its neighbours: heh goal and heh doachashmee are Urdu's own.
    const QFont before = QApplication::font();
    QTranslator translator;
    QTranslator qtTranslator;
    QVERIFY(ProgramEntry::installLanguage(QStringLiteral("Urdu"), translator, qtTranslator));
    // The font installed for Urdu, resolved for the Arabic writing system.
    const QRawFont urdu = QRawFont::fromFont(QApplication::font(), QFontDatabase::Arabic);
    QFont shown = QApplication::font();
    // State is restored before any check, so a failing QVERIFY, which returns at once, does not
    // leave Urdu installed.
    QApplication::setFont(before);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    // All five letters must come from this one font; the message names the font and the code point
    // in hex.
    for (const uint letter : {0x0627u, 0x06A9u, 0x06C1u, 0x06BEu, 0x06D2u})
        QVERIFY2(urdu.supportsCharacter(letter), qPrintable(urdu.familyName() + QString::number(letter, 16)));
    // Amounts take the same font's full stop: one that hangs below the line
    // as far as it rises reads as a comma on the till ("1,50").
    shown.setPixelSize(100);
    const QRawFont figures = QRawFont::fromFont(shown);
    const QRectF stop = figures.pathForGlyph(figures.glyphIndexesForString(QStringLiteral(".")).value(0)).boundingRect();
    // The full stop may reach less than 5 pixels below the baseline at this size.
    QVERIFY2(stop.bottom() < 5, qPrintable(figures.familyName() + QStringLiteral(": ") + QString::number(stop.bottom())));
}

namespace {

// The sales list's cell texts.
class SalesListCells : public SalesSqlTableModel
{
public:
    // Built with no parent and a default QSqlDatabase; only displayValue is used, and the
    // using-declaration makes it public.
    SalesListCells()
        : SalesSqlTableModel(nullptr, QSqlDatabase())
    {
    }
    using SalesSqlTableModel::displayValue;
};

} // namespace

// A model without its own meta-object translates in the context lupdate
// files its words under (its class), not in its base class's.
void CataloguesTest::salesListWordsInTheLanguage()
{
    QTranslator translator;
    QTranslator qtTranslator;
    QVERIFY(ProgramEntry::installLanguage(QStringLiteral("German"), translator, qtTranslator));
    // const, so displayValue must be callable on a const model.
    const SalesListCells cells;
    // A stored status of 2 and an invoice mode of 1 are expected to read as the German words
    // compared below.
    const QString paid = cells.displayValue(2, SalesListColumn::Status).toString();
    const QString invoice = cells.displayValue(1, SalesListColumn::InvoiceMode).toString();
    // Stored English words show in German; a customer's own name as stored.
    const QString noCustomer = cells.displayValue(QStringLiteral("NOT SELECTED"), SalesListColumn::Customer).toString();
    // The same word "CASH" stays as stored in the customer column but is translated in the payment
    // type column; which column a value comes from decides this.
    const QString customer = cells.displayValue(QStringLiteral("CASH"), SalesListColumn::Customer).toString();
    const QString cash = cells.displayValue(QStringLiteral("CASH"), SalesListColumn::PaymentType).toString();
    const QString other = cells.displayValue(QStringLiteral("Voucher"), SalesListColumn::PaymentType).toString();
    // The translators are removed before the comparisons, so a failing QCOMPARE does not leave
    // German installed.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    QCOMPARE(paid, QStringLiteral("BEZAHLT"));
    QCOMPARE(invoice, QStringLiteral("RECHNUNG"));
    QCOMPARE(noCustomer, QStringLiteral("NICHT AUSGEWÄHLT"));
    QCOMPARE(customer, QStringLiteral("CASH"));
    QCOMPARE(cash, QStringLiteral("BAR"));
    QCOMPARE(other, QStringLiteral("Voucher"));
}

// Supplies the test program's main function for this test class.
TILLVANE_TEST_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
