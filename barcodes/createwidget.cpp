#include "barcodes/logic/qzint.h"

#include <QtGlobal>

// A factory of barcode wrappers that the program exports under this plain name,
// for code loaded into the program; the program itself does not call it. Built
// into the program, not into the library.
extern "C" Q_DECL_EXPORT QZint* createWidget()
{
    return new QZint;
}
