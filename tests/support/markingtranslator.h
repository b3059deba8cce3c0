#pragma once

#include <QTranslator>

// A catalogue that puts every message between guillemets, so a test tells the
// texts shown in the interface's language from those stored or compared, which
// must stay as they are whatever the language. An apostrophe comes with each,
// as with many French and Italian words.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("'»");
    }
};
