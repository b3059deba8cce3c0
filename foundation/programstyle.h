#pragma once

#include <QProxyStyle>

// The program's style: the platform's, but a group box frame whose inside is
// one colour has that inside filled, not drawn. The platform style stretches
// a small picture over the whole box, so a list's boxes cost a scaled copy of
// each of their pixels, a seventh of a list's opening; the rim is drawn as the
// platform draws it, and the result is the same pixel for pixel.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool drawGroupBoxFrameFilled(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};

// Makes the program's style the application's. Called once the application
// object exists, before the first window opens.
void installProgramStyle();
