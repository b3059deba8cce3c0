#pragma once

#include "foundation/tillvanedialog.h"

#include <QFile>

#include <functional>

namespace Ui {
class InventoryImporter;
}
class Progress;

// Imports an inventory file: explains the format, writes a template and a
// sample file, and imports a chosen file into the active inventory database,
// logging every rejected or failed line to an import log beside the file.
class InventoryImporter : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit InventoryImporter(QWidget* parent);
    ~InventoryImporter() override;

    // What "Open CSV Delimiter Settings" runs; the main window installs its
    // settings action here.
    static void setSettingsAction(const std::function<void()>& action);

    // Imports the file the user chose (the busy box shows while it runs).
    void importFrom(const QString& fileName);

public slots:
    void on_pushClose_clicked();
    void on_pushImport_clicked();
    void on_pushGenerateTemplate_clicked();
    void ImportStockData();
    void on_pushGenerateSampleImport_clicked();
    void on_pushHelp_clicked();
    void on_pushSettings_clicked();

private:
    QString numberRuleText() const;
    // Writes the header and the lines into <chosen folder>/<fileName>.csv.
    void writeStarterFile(const QString& fileName, const QStringList& lines, const QString& title,
                          const QString& doneText);
    void showImportResult(int processed, bool success, const QString& logName, bool logWritten,
                          const QString& readError);

    Ui::InventoryImporter* ui;
    Progress* busyDialog = nullptr;
    QFile importFile;
};
