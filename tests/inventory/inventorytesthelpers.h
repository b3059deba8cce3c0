#pragma once

// Helpers shared by the product list, stock list and categories tests.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "tests/inventory/inventorydata.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace InventoryTest {

// The screens' and editors' tips would otherwise open over the tests.
inline void silenceTips()
{
    for (const NumberedTip& tip : numberedTips())
        MessageSettings::instance()->flag(QLatin1String(tip.key)).show = false;
}

// What an editor opened by a test shows: its class, title and the text of one line edit.
inline QString editorSeen(QWidget* editor, const char* lineEdit)
{
    auto* field = editor->findChild<QLineEdit*>(QLatin1String(lineEdit));
    return QString::fromLatin1(editor->metaObject()->className()) + QStringLiteral(" | ") + editor->windowTitle()
        + QStringLiteral(" | ") + (field ? field->text() : QStringLiteral("no ") + QLatin1String(lineEdit));
}

// Every row a view shows (all fetched), the given column as displayed, in view order.
inline QStringList columnTexts(QAbstractItemView* view, int column)
{
    QAbstractItemModel* model = view->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The row of the view whose column shows text, or an invalid index.
inline QModelIndex rowOf(QAbstractItemView* view, int column, const QString& text)
{
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == text)
            return model->index(row, column);
    }
    return {};
}

// Adds the rows whose column shows one of the texts to the view's selection.
inline void selectRows(QAbstractItemView* view, int column, const QStringList& texts)
{
    for (const QString& text : texts)
        view->selectionModel()->select(rowOf(view, column, text), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Chooses the first entry of the context menu that opens next.
inline void chooseFirstMenuEntry()
{
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            chooseFirstMenuEntry();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// A screen in selection mode inside a bare host dialog, as its callers place it.
template <typename Screen> Screen* pickerIn(QDialog& host)
{
    auto* layout = new QGridLayout(&host);
    auto* picker = new Screen(&host, true);
    layout->addWidget(picker);
    return picker;
}

// The titles and texts of the boxes a responder answered, "title: text" each.
inline QStringList boxesSeen(const ModalResponder& responder)
{
    QStringList boxes;
    for (const ModalResponder::Seen& seen : responder.seen)
        boxes << seen.title + QStringLiteral(": ") + seen.text;
    return boxes;
}

} // namespace InventoryTest

