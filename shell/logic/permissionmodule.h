#pragma once

#include "foundation/logic/columnvisibilitylist.h"
#include "foundation/logic/moduleids.h"

#include <QList>
#include <QString>

// Every module id a role can be granted, in id order.
QList<int> permissionModuleIds();

// The module's name as the permission list shows it (translated), or an empty
// text for an id that carries no module.
QString permissionModuleName(int moduleId);

// The permission list handed to Selector: one entry per module id, in id order,
// ticked when the id is among `granted`. Ids outside the list are ignored.
ColumnVisibilityList permissionList(const QList<int>& granted);

// The module ids whose entries are ticked; `list` is in the order permissionList made it.
QList<int> grantedModules(const ColumnVisibilityList& list);
