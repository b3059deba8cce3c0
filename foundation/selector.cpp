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
    connect(ui->listWidget, SIGNAL(itemPressed(QListWidgetItem*)), this, SLOT(OnItemPressed()));
    connect(ui->listWidget, SIGNAL(itemChanged(QListWidgetItem*)), this, SLOT(OnItemChanged(QListWidgetItem*)));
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

// A press on an item's text starts a click that onItemClicked completes; a
// press on its check indicator is taken by the list, which toggles the item on
// release, just before the click arrives.
void Selector::OnItemPressed()
{
    toggledItem = nullptr;
}

void Selector::OnItemChanged(QListWidgetItem* item)
{
    toggledItem = item;
}

void Selector::onItemClicked(QListWidgetItem* item)
{
    // Flip once per click: not again after the indicator has toggled it.
    if (item != toggledItem)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    toggledItem = nullptr;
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
