#pragma once

#include <QColor>
#include <QDomElement>
#include <QDomNode>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QAction;
class QDomDocument;
class QPrintPreviewDialog;
class QPrintPreviewWidget;
class QPrinter;
class QScriptContext;
class QScriptEngine;
class QScriptValue;

// One value collected from a data row for the aggregate functions.
struct AggregateValue
{
    QString paramName; // the token as written in the template, brackets included
    double value = 0;
    int recordNo = 0;
};

// Band report engine: lays out an XML report template on a printer, a PDF file
// or a print preview. Every field text is asked from the caller through the
// setValue/setValueImage signals, per record and per report page.
//
// Calling protocol: construct on the stack, append one record count per report
// page to recordCounts, loadTemplate(":/xml/reports/..."), connect setValue and
// setValueImage, call exactly one output operation, let the engine die.
class ReportEngine : public QWidget
{
    Q_OBJECT

public:
    // The number is the internal code, the template names the kind by its text.
    enum BandType {
        ReportTitle = 0,
        PageHeader = 1,
        MasterHeader = 2,
        MasterData = 3,
        MasterFooter = 4,
        ReportSummary = 5,
        PageFooter = 6
    };

    // Field properties that conditional formatting can change.
    enum HighlightProperty { Bold = 0, Italic = 1, Underline = 2, FontColor = 3, BackgroundColor = 4 };

    explicit ReportEngine(QWidget* parent = nullptr);
    ~ReportEngine() override;

    static QString bandTypeText(BandType kind);

    // Template and layout.
    bool loadTemplate(const QString& path);
    QDomNode findBand(QDomElement reportPage, BandType kind);
    void applyPageSettings(QPrinter* printer, QDomElement reportPage);
    void renderReportPage(QPrinter* printer, bool draw, int reportIndex);
    void startNewPage(QPrinter* printer, int& currentY, bool draw);
    void renderReportTitle(QPrinter* printer, int& currentY, bool draw);
    void renderPageHeader(QPrinter* printer, int& currentY, bool draw);
    void renderMasterHeader(QPrinter* printer, int& currentY, bool draw);
    void renderMasterData(QPrinter* printer, int& currentY, bool draw, int reportIndex);
    void renderMasterFooter(QPrinter* printer, int& currentY, bool draw);
    void renderReportSummary(QPrinter* printer, int& currentY, bool draw);
    void renderPageFooter(bool draw);
    // Fields stand mirrored when the engine's layout direction is right to left.
    void drawBandFields(QDomNode band, int bandTop);
    static QColor parseRgbaColor(const QString& text);

    // Field values, expressions and aggregates.
    QString requestValue(const QString& token);
    QImage requestImage(const QString& token);
    QVariant builtinVariable(const QString& name);
    QString substituteVariables(const QString& text, bool expression, bool collect);
    static QStringList splitBracketTokens(const QString& text);
    bool isFieldPrinted(QDomElement field);
    QVariant applyHighlighting(QDomElement field, HighlightProperty property);
    void collectBandAggregates(QDomNode band);

    // Outputs.
    void printToPrinter(bool reportPrinter);
    void printToSecondaryPrinter();
    void printToPdf(const QString& fileName, bool openAfter, bool secondary);
    void showPrintPreview(QWidget* parent);

    // Folder of the fixed-name PDF files (the generic data location).
    static QString pdfFolder();

    // One record count per report page, filled by the caller; the members after
    // it are the working state of an output and its layout run.
    QList<int> recordCounts;
    QPrintPreviewDialog* previewDialog = nullptr;
    QPainter painter;
    int currentRecord = 0;
    int currentReport = 0;
    float scaleY = 1;
    float scaleX = 1;
    int pageHeight = 0;
    int pageWidth = 0;
    int marginsLeft = 0;
    int marginsRight = 0;
    int marginsTop = 0;
    int marginsBottom = 0;
    int pageNumber = 1;
    int totalPages = 1;
    QPrintPreviewWidget* previewWidget = nullptr;
    QList<QAction*> previewActions;
    QDomNode reportTitleBand;
    QDomNode pageHeaderBand;
    QDomNode masterHeaderBand;
    QDomNode masterDataBand;
    QDomNode masterFooterBand;
    QDomNode reportSummaryBand;
    QDomNode pageFooterBand;
    QDomDocument* document = nullptr;
    QList<AggregateValue> aggregateValues;

signals:
    void setValue(int& recNo, QString& paramName, QVariant& paramValue, int reportPage);
    void setValueImage(int& recNo, QString& paramName, QImage& paramValue, int reportPage);

public slots:
    void printPreview(QPrinter* printer);
    void closePreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a printer setting leads: its settings keys, tip and fixed PDF file.
    struct PrinterChoice
    {
        const char* printToPdfKey;
        const char* printerNameKey;
        const char* tipKey;
        QString tipTitle;
        QString tipText;
        const char* pdfFileName;
    };

    static QScriptValue scriptAggregate(QScriptContext* context, QScriptEngine* scriptEngine);
    double aggregate(int mode, const QString& name) const;
    QString evaluateExpression(const QString& expression);
    // What a script evaluated to, taken before its script engine goes away.
    struct ScriptResult
    {
        QString text;
        int integer = 0;
    };
    ScriptResult evaluateScript(const QString& script);
    // Where a box of that left edge and width starts on the mirrored page.
    int mirroredX(int x, int width) const;
    QVariant plainProperty(const QDomElement& field, HighlightProperty property) const;
    // False when the template holds no report page, so there is no output.
    bool runLayout(QPrinter* printer);
    int reportPageCount() const;
    QDomElement reportPageElement(int index) const;
    int printableHeight() const;
    void printToConfiguredPrinter(const PrinterChoice& choice);
    void showPdfTip(const PrinterChoice& choice);
    void prepareOutputFile(const QString& path);
    QWidget* noticeParent() const;
    void openPdf(const QString& path);
};
