#pragma once

#include <QSqlQueryModel>

// Every product's id, code and label "NAME [CODE: code]", for a completer that
// finds a product by its name or its code.
class ProductSearchModel : public QSqlQueryModel
{
public:
    enum Column { Id, Code, Label };

    ProductSearchModel(QObject* parent, const QSqlDatabase& db);
};
