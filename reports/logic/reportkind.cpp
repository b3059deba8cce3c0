/*
 * Holds the process's single current report kind, unformatted at start.
 */
#include "reports/logic/reportkind.h"

int currentReportKind = UnformattedReport;
