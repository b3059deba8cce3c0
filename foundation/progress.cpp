#include "foundation/progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Progress::Progress(QWidget* parent, const QString& text)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(text.isEmpty() ? tr("Please wait...") : text, this);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // the endless busy indicator
    bar->setValue(0);
    layout->addWidget(label);
    layout->addWidget(bar);

    setStyleSheet(QStringLiteral("QProgressBar\n{\nborder-style: solid;\nborder: 2px solid gray;\nborder-radius: 8px;\n\n}"
                                 "\n\n\n QProgressBar::chunk {\n    min-height: 50px;\n    max-height: 100px;\n"
                                 "    min-width: 400px;\n   max-width: 600px;\n    font-size: 15px;\n }\n"));
    resize(300, 50);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Progress::setText(const QString& text)
{
    label->setText(text);
}

void Progress::UpdateLayoutP()
{
    updateGeometry();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void processEventsWithoutInput(int times)
{
    for (int pass = 0; pass < times; ++pass)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
