#pragma once

#include "foundation/tillvanedialog.h"

#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace Ui {
class ReportParameterDialog;
}

// The generic prompt: one text value under a caller-set prompt, or a start and
// an end date. Callers set the prompt and the line edit's hints and read the
// dates through the form's widgets: through ui inside this folder, through the
// pointers below elsewhere (the generated form header is found only here).
// An empty value() after exec() means nothing was entered.
class ReportParameterDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ReportParameterDialog(QWidget* parent = nullptr, bool dateRange = false);
    ~ReportParameterDialog() override;

    QString value() const { return m_value; }

    Ui::ReportParameterDialog* ui;
    QLabel* label;             // the prompt
    QLineEdit* lineEditValue;  // the value
    QDateEdit* dateEditStart;  // date mode
    QDateEdit* dateEditEnd;    // date mode

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QString m_value;
};
