#pragma once

// What the tests of the purchasing screens share: the rows they build on and
// the helpers that drive screens.

#include "tests/inventory/childwidget.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/purchasing/purchasingdata.h"
#include "tests/support/testsupport.h"
