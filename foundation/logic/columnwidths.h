#pragma once

// The widths, in characters, of the text columns that typed text goes to, as
// the creation scripts and the upgrade steps make them. Forms limit their fields
// with these and writers check text from elsewhere against them, so a text never
// reaches the server longer than its column.
namespace ColumnWidth {

// Inventory database
constexpr int CategoryName = 50;        // tblProductCategories.NAME
constexpr int ProductCode = 50;         // tblProducts.PRODUCT_CODE
constexpr int ProductName = 150;        // tblProducts.NAME
constexpr int ProductDescription = 250; // tblProducts.DESCRIPTION
constexpr int ImageFile = 150;          // tblProducts.IMAGE_FILE
constexpr int UnitName = 45;            // tblProducts.UNIT_NAME, SUB_UNIT_NAME
constexpr int StockCode = 100;          // tblInventory.BAR_CODE, tblPODetails.STOCK_CODE
constexpr int BatchNumber = 100;        // tblInventory.BATCH_NUMBER, tblPODetails.BATCH_NUMBER
constexpr int StorageLocation = 50;     // tblInventory.STORAGE_LOCATION, tblPODetails.STORAGE_LOCATION
constexpr int VendorName = 50;          // tblVendors.NAME
constexpr int VendorAddress = 200;      // tblVendors.ADDRESS
constexpr int VendorEmail = 200;        // tblVendors.EMAIL
constexpr int VendorContact = 50;       // tblVendors.CONTACT_NUMBER
constexpr int CustomerName = 50;        // tblCustomers.NAME
constexpr int CustomerAddress = 200;    // tblCustomers.ADDRESS
constexpr int CustomerEmail = 200;      // tblCustomers.EMAIL
constexpr int CustomerContact = 50;     // tblCustomers.CONTACT_NUMBER
constexpr int PersonName = 50;          // tblUsers.FIRST_NAME, LAST_NAME, LOGIN_NAME
constexpr int PasswordForm = 128;       // tblUsers.PASSWORD, tblQuestions.ANSWER (see PasswordHash)
constexpr int RoleName = 100;           // tblRoles.NAME
constexpr int ExpenseCategoryName = 100; // tblExpenseCategories.NAME
constexpr int ExpenseDescription = 250; // tblExpenses.DESCRIPTION
constexpr int OrderNotes = 250;         // tblPOrders.NOTES
constexpr int ShippingName = 100;       // tblPOrders.SHIPPING_NAME
constexpr int ShippingAddress = 250;    // tblPOrders.SHIPPING_ADDRESS
constexpr int ShippingContact = 100;    // tblPOrders.SHIPPING_CONTACT
constexpr int ShipVia = 250;            // tblPOrders.SHIP_VIA

// Sales database
constexpr int SaleLineProductName = 150; // tblSalesInvoice.PRODUCT_NAME
constexpr int SaleLineStockCode = 100;   // tblSalesInvoice.BAR_CODE

} // namespace ColumnWidth
