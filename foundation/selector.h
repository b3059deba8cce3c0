#pragma once

#include "foundation/logic/columnvisibilitylist.h"
#include "foundation/tillvanedialog.h"

#include <QString>

class QListWidgetItem;

namespace Ui {
class Selector;
}

// A checkable list over a ColumnVisibilityList: chooses the columns to show or
// to print, or a role's permitted modules. Read isCancelled after exec().
class Selector : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit Selector(QWidget* parent = nullptr);
    ~Selector() override;

    // One item per entry, ticked when the entry is shown. A non-empty label or
    // title replaces the form's prompt or window title.
    void setItems(ColumnVisibilityList* list, const QString& labelText = QString(), const QString& title = QString());
    // Items only for the shown entries, all ticked.
    void setCheckedItems(ColumnVisibilityList* list);

    bool isCancelled = true;

public slots:
    void onItemClicked(QListWidgetItem* item);
    void on_pushOk_clicked();
    void on_pushCancel_clicked();

private slots:
    void OnItemPressed();
    void OnItemChanged(QListWidgetItem* item);

private:
    void addItem(const QString& text, bool checked);

    Ui::Selector* ui;
    ColumnVisibilityList* list = nullptr;
    // The item whose check indicator took the current click, if any.
    QListWidgetItem* toggledItem = nullptr;
};
