#include "reportengine/reportengine.h"

#include <QDomDocument>
#include <QEvent>
#include <QPrinter>
#include <QScriptEngine>
#include <QStandardPaths>

ReportEngine::ReportEngine(QWidget* parent)
    : QWidget(parent)
    , document(new QDomDocument(QStringLiteral("Reports")))
{
}

ReportEngine::~ReportEngine()
{
    delete document;
}

QString ReportEngine::bandTypeText(BandType kind)
{
    static const char* const texts[] = {"ReportTitle", "PageHeader", "MasterHeader", "MasterData",
        "MasterFooter", "ReportSummary", "PageFooter"};
    return QString::fromLatin1(texts[kind]);
}

bool ReportEngine::loadTemplate(const QString&) { return false; }
QDomNode ReportEngine::findBand(QDomElement, BandType) { return {}; }
void ReportEngine::applyPageSettings(QPrinter*, QDomElement) {}
void ReportEngine::renderReportPage(QPrinter*, bool, int) {}
void ReportEngine::startNewPage(QPrinter*, int&, bool) {}
void ReportEngine::renderReportTitle(QPrinter*, int&, bool) {}
void ReportEngine::renderPageHeader(QPrinter*, int&, bool) {}
void ReportEngine::renderMasterHeader(QPrinter*, int&, bool) {}
void ReportEngine::renderMasterData(QPrinter*, int&, bool, int) {}
void ReportEngine::renderMasterFooter(QPrinter*, int&, bool) {}
void ReportEngine::renderReportSummary(QPrinter*, int&, bool) {}
void ReportEngine::renderPageFooter(bool) {}
void ReportEngine::drawBandFields(QDomNode, int) {}
QColor ReportEngine::parseRgbaColor(const QString&) { return {}; }
QString ReportEngine::requestValue(const QString&) { return {}; }
QImage ReportEngine::requestImage(const QString&) { return {}; }
QVariant ReportEngine::builtinVariable(const QString&) { return {}; }
QString ReportEngine::substituteVariables(const QString& text, bool, bool) { return text; }
QStringList ReportEngine::splitBracketTokens(const QString&) { return {}; }
bool ReportEngine::isFieldPrinted(QDomElement) { return true; }
QVariant ReportEngine::applyHighlighting(QDomElement, HighlightProperty) { return {}; }
void ReportEngine::collectBandAggregates(QDomNode) {}
void ReportEngine::printToPrinter(bool) {}
void ReportEngine::printToSecondaryPrinter() {}
void ReportEngine::printToPdf(const QString&, bool, bool) {}
void ReportEngine::showPrintPreview(QWidget*) {}

QString ReportEngine::pdfFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void ReportEngine::printPreview(QPrinter*) {}
void ReportEngine::closePreview() {}

bool ReportEngine::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

QScriptValue ReportEngine::scriptAggregate(QScriptContext*, QScriptEngine*) { return {}; }
double ReportEngine::aggregate(int, const QString&) const { return 0; }
QString ReportEngine::evaluateExpression(const QString& expression) { return expression; }
QVariant ReportEngine::evaluateScript(const QString&) { return {}; }
void ReportEngine::runLayout(QPrinter*) {}
int ReportEngine::reportPageCount() const { return 0; }
