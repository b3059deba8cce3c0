#pragma once

#include "foundation/tillvanedialog.h"

#include <QFile>

namespace Ui {
class ManageVendors;
}
class Progress;
class PagedQueryModel;
struct VendorFields;

// Keeps tblVendors: lists, adds, updates, deletes, filters, prints, exports and
// imports vendors. The vendor "NONE" can be neither changed nor deleted.
class ManageVendors : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ManageVendors(QWidget* parent);
    ~ManageVendors() override;

public slots:
    void on_pushButtonClose_clicked();
    void OnVendorSelected();
    void on_pushButtonAdd_clicked();
    void OnPushButtonUpdateClicked();
    void OnPushButtonDeleteClicked();
    bool IsEmptyText();
    void on_lineEditFilter_textChanged(const QString& text);
    void on_pushFilter_clicked();
    void on_pushExport_clicked();
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushImport_clicked();
    void ImportVendorData();
    void on_checkEnableSorting_toggled(bool checked);

private:
    int currentRow() const;
    bool currentIsProtected();
    VendorFields typedFields() const;
    bool checkLengths(const VendorFields& fields);
    void clearFields();
    // Reads the list again from its first page, with the typed filter.
    void reload();
    void applySortingRule(bool sorted);

    Ui::ManageVendors* ui;
    PagedQueryModel* vendorModel;
    QFile importFile;
    Progress* importProgress = nullptr;
};
