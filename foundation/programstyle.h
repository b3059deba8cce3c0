#pragma once

#include <QHash>
#include <QProxyStyle>

struct FrameSample;
class QStyleOptionFrame;

// The program's style: the platform's, but a group box frame whose inside is
// one colour has that inside filled, not drawn. The platform style stretches
// a small picture over the whole box, so a list's boxes cost a scaled copy of
// each of their pixels, a seventh of a list's opening; the rim is drawn as the
// platform draws it, and the result is the same pixel for pixel.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();
    ~ProgramStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    bool drawGroupBoxFrameFilled(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    FrameSample frameSample(const QStyleOptionFrame& frame, const QPainter* painter, const QWidget* widget) const;

    // The samples looked at, by what the platform draws them from.
    mutable QHash<QByteArray, FrameSample> m_samples;
};

// Makes the program's style the application's. Called once the application
// object exists, before the first window opens.
void installProgramStyle();
