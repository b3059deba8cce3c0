#include "inventory/managecategories.h"

#include "ui_managecategories.h"

ManageCategories::ManageCategories(QWidget* parent, bool expenseCategories)
    : QDialog(parent)
    , ui(new Ui::ManageCategories)
    , model(nullptr)
{
    ui->setupUi(this);
    Q_UNUSED(expenseCategories)
}

ManageCategories::~ManageCategories()
{
    delete ui;
}

void ManageCategories::on_pushButtonAdd_clicked()
{
}

void ManageCategories::on_lineEdit_returnPressed()
{
}

void ManageCategories::OnPushButtonUpdateClicked()
{
}

void ManageCategories::OnPushButtonDeleteClicked()
{
}

void ManageCategories::OnCategorySelected()
{
}

void ManageCategories::on_comboCategoriesType_currentIndexChanged(int index)
{
}

void ManageCategories::on_pushPrint_clicked()
{
}

void ManageCategories::on_pushSaveAsPDF_clicked()
{
}

void ManageCategories::on_pushExport_clicked()
{
}

void ManageCategories::on_pushButtonClose_clicked()
{
}

bool ManageCategories::IsEmptyText()
{
    return false;
}

bool ManageCategories::IsSameText()
{
    return false;
}

QString ManageCategories::currentCategoryId() const
{
    return {};
}

void ManageCategories::reload()
{
}
