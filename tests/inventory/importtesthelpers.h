#pragma once

#include "foundation/logic/appcontext.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>

namespace ImportTest {

// Default settings with the date format they give, and a point as decimal mark.
inline void resetSettings()
{
    TestSupport::clearSettings();
    AppContext* context = AppContext::instance();
    context->loadDateFormat();
    delete context->locale;
    context->locale = new QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace ImportTest
