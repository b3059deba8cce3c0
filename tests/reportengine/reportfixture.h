#pragma once

#include "reportengine/reportengine.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

// Answers the engine's value requests the way a screen does and records every
// request with its record and page numbers.
struct ReportAnswers
{
    struct Request
    {
        int record;
        QString name;
        int page;
    };

    QHash<QString, QVariant> fixed;                               // answer per token name
    std::function<QVariant(int record, const QString& name)> data; // answers the rest when set
    QImage logo;                                                  // answer to "image" when not null
    QList<Request> requests;
    QList<Request> imageRequests;

    void attach(ReportEngine& engine)
    {
        QObject::connect(&engine, &ReportEngine::setValue,
            [this](int& record, QString& name, QVariant& value, int page) {
                requests.append({record, name, page});
                if (fixed.contains(name))
                    value = fixed.value(name);
                else if (data)
                    value = data(record, name);
            });
        QObject::connect(&engine, &ReportEngine::setValueImage,
            [this](int& record, QString& name, QImage& image, int page) {
                imageRequests.append({record, name, page});
                if (!logo.isNull())
                    image = logo;
            });
    }

    QStringList names() const
    {
        QStringList result;
        for (const Request& request : requests) {
            if (!result.contains(request.name))
                result.append(request.name);
        }
        return result;
    }
};

inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text of a PDF (or of a page range of it), as pdftotext lays it out.
inline QString pdfText(const QString& path, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    return runTool(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// One pdfinfo line's value ("Pages", "Page    2 size", ...), trimmed.
inline QString pdfInfo(const QString& path, const QString& key, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments;
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage) << QStringLiteral("-l")
                  << QString::number(lastPage > 0 ? lastPage : firstPage);
    const QStringList lines = runTool(QStringLiteral("pdfinfo"), arguments << path).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).simplified() == key)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

inline int pdfPages(const QString& path)
{
    return pdfInfo(path, QStringLiteral("Pages")).toInt();
}

// Writes a template text into a file of the given folder and returns its path.
inline QString writeTemplateFile(const QTemporaryDir& dir, const QString& name, const QString& xml)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(xml.toUtf8());
    return path;
}

inline QString dataPdfPath(const QString& name = QStringLiteral("pdf_print.pdf"))
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name;
}
