#pragma once

// What the open report viewer shows; its table models format their cells by it.
// One value for the process: the viewer is modal, so only one is open at a time.
enum ReportKind {
    StockListReport = 0,
    StockValueReport = 1,
    ExpenseReport = 2,
    SalesByProductReport = 3,
    SalesByCustomerReport = 4,
    SalesByCategoryReport = 5,
    SalesByUserReport = 6,
    SalesByDateReport = 7,
    UnformattedReport = 8,
};

// Set by the viewer's run and grouping operations, never reset; starts unformatted.
extern int currentReportKind;
