#pragma once

#include <QString>

// The customer attached to the current sale; an empty id means none.
struct SaleCustomer
{
    QString id;
    QString name;
    QString address;
    QString email;
    QString contact;

    void clear() { *this = SaleCustomer(); }
};
