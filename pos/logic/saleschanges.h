#pragma once

#include <QObject>

// Tells what shows sums of the stored sales (the home's figures) that this
// program has just changed them: a line entered or deleted, a payment, a time
// stamp or a parked sale saved, a sale deleted. Called after the commit.
class SalesChanges : public QObject
{
    Q_OBJECT

public:
    static SalesChanges* instance();
    static void stored() { emit instance()->changed(); }

signals:
    void changed();

private:
    SalesChanges() = default;
};
