#pragma once

#include "foundation/tillvanedialog.h"

#include <QString>

namespace Ui {
class ReportParameterDialog;
}

// The generic prompt: one text value under a caller-set prompt (ui->label,
// ui->lineEditValue), or a start and an end date (ui->dateEditStart,
// ui->dateEditEnd). An empty value() after exec() means nothing was entered.
class ReportParameterDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ReportParameterDialog(QWidget* parent = nullptr, bool dateRange = false);
    ~ReportParameterDialog() override;

    QString value() const { return m_value; }

    Ui::ReportParameterDialog* ui;

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QString m_value;
};
