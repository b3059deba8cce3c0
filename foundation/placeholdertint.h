#pragma once

#include <QObject>

// Keeps the placeholder text of every line edit and text box halfway between
// typed text and the field's background, in every theme: a style sheet's text
// colour would otherwise paint "Enter user name" exactly like a typed name.
class PlaceholderTint : public QObject
{
public:
    // Watches the application's widgets from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
