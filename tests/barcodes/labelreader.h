#pragma once

// Reads a label sheet back as a person's tools would: pdfinfo counts its pages,
// pdftoppm renders a page at 300 dpi, zbarimg (dmtxread for Data Matrix)
// decodes the symbol of one label and pdftotext reads the text of one label.

#include "barcodes/logic/labelsheet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace LabelReader {

constexpr int kDpi = 300;

// The generator's defaults: CODE128 labels of 215 x 100 with a quiet zone of
// 10, name and price in 12 points, one of each code, 10 rows of 4.
inline LabelSettings generatorDefaults()
{
    LabelSettings settings;
    settings.symbology = 20;
    settings.spacing = 10;
    settings.width = 215;
    settings.height = 100;
    settings.fontSize = 12;
    settings.quantity = 1;
    settings.rows = 10;
    settings.columns = 4;
    settings.printName = true;
    settings.printPrice = true;
    return settings;
}

// The program's standard output; empty when it could not run.
inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Page (from 1) rendered at 300 dpi.
inline QImage renderPage(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// A rectangle of the sheet's 110 dpi drawing in pixels of the 300 dpi page.
inline QRect at300(const QRect& box)
{
    const double scale = double(kDpi) / LabelSheet::kResolution;
    return QRect(qRound(box.x() * scale), qRound(box.y() * scale), qRound(box.width() * scale),
                 qRound(box.height() * scale));
}

// The box of label index (from 0) on its page.
inline QRect labelBox(int index, const LabelSettings& settings)
{
    const int onPage = index % (settings.rows * settings.columns);
    const int row = onPage / settings.columns;
    const int column = onPage % settings.columns;
    return QRect(column * settings.width, int(LabelSheet::rowTop(row, settings.height)), settings.width,
                 settings.height);
}

// What a decoder reads in the region of the image, set on a white margin.
inline QString decode(const QImage& page, const QRect& region, const QString& program = QStringLiteral("zbarimg"))
{
    QImage framed(region.size() + QSize(100, 100), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(QPoint(50, 50), page.copy(region));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("label.png"));
    framed.save(file);
    const QStringList arguments = program == QLatin1String("zbarimg")
        ? QStringList{QStringLiteral("-q"), QStringLiteral("--raw"), file}
        : QStringList{file};
    return run(program, arguments).trimmed();
}

// The decoded text of every label of the page, in sheet order.
inline QStringList decodeLabels(const QString& pdf, int page, int count, const LabelSettings& settings)
{
    const QImage image = renderPage(pdf, page);
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << decode(image, at300(labelBox(i, settings)));
    return texts;
}

// The text pdftotext finds inside a rectangle of the sheet's 110 dpi drawing.
inline QString textIn(const QString& pdf, int page, const QRect& box)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-r"), QString::number(LabelSheet::kResolution), QStringLiteral("-f"),
                QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-x"),
                QString::number(box.x()), QStringLiteral("-y"), QString::number(box.y()), QStringLiteral("-W"),
                QString::number(box.width()), QStringLiteral("-H"), QString::number(box.height()), pdf,
                QStringLiteral("-")})
        .simplified();
}

} // namespace LabelReader
