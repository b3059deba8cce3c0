/*
 * Shows the stock list as a view-only browser in a bare modal dialog sized by the caller, with the
 * close frame shown, Select hidden and the title set to SEARCH STOCK. It returns when the dialog
 * closes, and nothing is read back.
 */
#include "purchasing/stockbrowser.h"

#include "foundation/listscreen.h"
#include "foundation/tillvanedialog.h"
#include "inventory/inventorymanagement.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

void browseStock(QWidget* parent, const QSize& size)
{
    std::unique_ptr<TillvaneDialog> host = newPickerHost(parent, size);
    auto* browser = new InventoryManagement(host.get(), true);
    browser->findChild<QWidget*>(QStringLiteral("frameCloseButton"))->show();
    browser->findChild<QPushButton*>(QStringLiteral("pushSelect"))->hide();
    browser->findChild<QLabel*>(QStringLiteral("labelStatus"))->setText(InventoryManagement::tr("SEARCH STOCK"));
    host->layout()->addWidget(browser);
    host->exec();
}
