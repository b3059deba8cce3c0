/*
 * Gives the single SalesChanges, built on first use as a function-local static.
 */
#include "pos/logic/saleschanges.h"

SalesChanges* SalesChanges::instance()
{
    static SalesChanges changes;
    return &changes;
}
