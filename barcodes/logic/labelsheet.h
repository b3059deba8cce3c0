#pragma once

#include <QFont>
#include <QLoggingCategory>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class PagedQueryModel;
class QPagedPaintDevice;
class QPainter;
class QZint;

Q_DECLARE_LOGGING_CATEGORY(lcLabels)

// What the generator's fields say about the labels; measures in pixels of the
// surface drawn on.
struct LabelSettings
{
    int symbology = 20;
    int spacing = 0; // zint's quiet zone beside the symbol, in module widths
    int width = 0;
    int height = 0;
    int fontSize = 0; // points
    int quantity = 0; // labels per code
    int rows = 0; // per page
    int columns = 0; // per page
    bool printName = false;
    bool printPrice = false;
};

// One label of a sheet.
struct Label
{
    QString code;
    QString name;
    QString price;
};

// The sheet's codes, with a name and a price (empty when none) for each.
struct SheetLines
{
    QStringList codes;
    QStringList names;
    QStringList prices;
};

// Layout and painting of barcode labels: one label is a name line, a price line
// and the symbol below them; a sheet holds rows of labels on A4 pages at 110
// pixels to the inch.
namespace LabelSheet {

constexpr int kResolution = 110;
constexpr int kLineHeight = 20;
constexpr int kLineStep = 25; // a text line and its gap

// The field's text as a base-10 integer; text that is no integer reads 0.
int readNumber(const QString& text);
// One entry per line; a line break at the very end only ends the last line.
QStringList splitLines(const QString& text);
// The lines padded with empty entries up to count.
QStringList padded(QStringList lines, int count);

// Why the sheet of these codes cannot be drawn with these settings, or empty
// when it can.
QString refusal(const LabelSettings& settings, int codeCount);
// Why one label of this width and height cannot be drawn, or empty.
QString labelRefusal(int width, int height);

enum class ListRead { Read, Refused, Failed };
// The lines of every row of a paged list's whole statement, in its order, its
// code, name and price columns as the list shows them: read once the rows are
// counted within what the settings allow. Refused: *refused says why; Failed:
// the list's lastError() says why.
ListRead readList(PagedQueryModel& list, const QVector<int>& columns, const LabelSettings& settings,
                  SheetLines* lines, QString* refused);

// Every code quantity times, its copies one after another, with its name and price.
QVector<Label> expand(const QStringList& codes, const QStringList& names, const QStringList& prices, int quantity);
int pageCount(int labels, int rows, int columns);
// The top edge of a row of labels H pixels high on its page.
qint64 rowTop(int row, int height);
// A name longer than 15 characters is cut to 13 and "..".
QString cutName(const QString& name);
QSize pageSize();
// "PT Sans" at the size in points; the default size when that is not 1 or more.
QFont labelFont(int pointSize);

// The symbol settings every label of a print shares.
void prepareEncoder(QZint& encoder, int symbology, int spacing);
// The text lines over the symbol, then the symbol filling the rest of the box.
void paintLabel(QPainter& painter, QZint& encoder, const QRect& box, const QStringList& lines, const QString& code);
// Paints the labels page by page; the painter is open on device.
void paintSheet(QPainter& painter, QPagedPaintDevice& device, QZint& encoder, const QVector<Label>& labels,
                const LabelSettings& settings, const QString& currencySymbol);

} // namespace LabelSheet
