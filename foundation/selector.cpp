#include "foundation/selector.h"
#include "ui_selector.h"

#include <QScroller>

Selector::Selector(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::Selector)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->listWidget->viewport(), QScroller::LeftMouseButtonGesture);
    isCancelled = true;
    connect(ui->listWidget, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(onItemClicked(QListWidgetItem*)));
    connect(ui->listWidget, SIGNAL(itemPressed(QListWidgetItem*)), this, SLOT(OnItemPressed(QListWidgetItem*)));
}

Selector::~Selector()
{
    delete ui;
}

void Selector::setItems(ColumnVisibilityList* list, const QString& labelText, const QString& title)
{
    this->list = list;
    ui->listWidget->clear();
    for (const ColumnVisibility& entry : *list)
        addItem(entry.title, entry.shown);
    if (!labelText.isEmpty())
        ui->labelMessage->setText(labelText);
    if (!title.isEmpty())
        setWindowTitle(title);
}

void Selector::setCheckedItems(ColumnVisibilityList* list)
{
    this->list = list;
    ui->listWidget->clear();
    for (const ColumnVisibility& entry : *list) {
        if (entry.shown)
            addItem(entry.title, true);
    }
}

void Selector::addItem(const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text, ui->listWidget);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void Selector::OnItemPressed(QListWidgetItem* item)
{
    pressedState = item->checkState();
}

void Selector::onItemClicked(QListWidgetItem* item)
{
    // A click on the check indicator has toggled the item already; a click on
    // its text flips it here.
    if (item->checkState() != pressedState)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void Selector::on_pushOk_clicked()
{
    if (list) {
        // Items follow the entries in order, possibly with entries left out.
        int row = 0;
        for (ColumnVisibility& entry : *list) {
            if (row >= ui->listWidget->count())
                break;
            const QListWidgetItem* item = ui->listWidget->item(row);
            if (entry.title == item->text()) {
                entry.shown = item->checkState() == Qt::Checked;
                ++row;
            }
        }
    }
    isCancelled = false;
    close();
}

void Selector::on_pushCancel_clicked()
{
    isCancelled = true;
    close();
}
