// The drivers' factory stands apart from the base, which then includes none of
// its drivers.
#include "pos/logic/poledisplay.h"

#include "pos/logic/poledisplayemax.h"
#include "pos/logic/poledisplayepson.h"
#include "pos/logic/poledisplayiee.h"
#include "pos/logic/poledisplaylci.h"

PoleDisplay* createPoleDisplay(int commandSet, QObject* parent)
{
    switch (commandSet) {
    case 0:
        return new PoleDisplayLCI(parent);
    case 1:
        return new PoleDisplayEpson(parent);
    case 2:
        return new PoleDisplayEmax(parent);
    case 3:
        return new PoleDisplayIEE(parent);
    default:
        return nullptr;
    }
}
