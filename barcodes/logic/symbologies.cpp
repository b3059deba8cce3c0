/*
 * Supplies the generator's list of barcode symbologies as pairs of a display name and a number.
 * The order is fixed, neither alphabetical nor by number, with CODE128 first. Every name and every
 * number in the table appears once.
 */
#include "barcodes/logic/symbologies.h"

// Builds the table once, on the first call, as a function-local static. C++ makes that first
// initialisation thread-safe, and every later call returns the same vector without copying it.
const QVector<QPair<QString, int>>& barcodeSymbologies()
{
    // The first entry, CODE128 with 20, uses the same number as QZint's default symbology. So
    // choosing the first entry matches a QZint whose symbology was never set.
    static const QVector<QPair<QString, int>> symbologies = {
        {QStringLiteral("CODE128"), 20},      {QStringLiteral("CODE39"), 8},
        {QStringLiteral("EXCODE39"), 9},      {QStringLiteral("EANX"), 13},
        {QStringLiteral("EAN128"), 16},       {QStringLiteral("CODABAR"), 18},
        {QStringLiteral("UPCA"), 34},         {QStringLiteral("UPCE"), 37},
        {QStringLiteral("PHARMA"), 51},       {QStringLiteral("QRCODE"), 58},
        {QStringLiteral("CODE128B"), 60},     {QStringLiteral("ISBNX"), 69},
        {QStringLiteral("EAN14"), 72},        {QStringLiteral("CODE11"), 1},
        {QStringLiteral("C25MATRIX"), 2},     {QStringLiteral("C25INTER"), 3},
        {QStringLiteral("C25IATA"), 4},       {QStringLiteral("C25LOGIC"), 6},
        {QStringLiteral("C25IND"), 7},        {QStringLiteral("DPLEIT"), 21},
        {QStringLiteral("DPIDENT"), 22},      {QStringLiteral("CODE16K"), 23},
        {QStringLiteral("CODE49"), 24},       {QStringLiteral("CODE93"), 25},
        {QStringLiteral("FLAT"), 28},         {QStringLiteral("RSS14"), 29},
        {QStringLiteral("RSS_LTD"), 30},      {QStringLiteral("RSS_EXP"), 31},
        {QStringLiteral("TELEPEN"), 32},      {QStringLiteral("POSTNET"), 40},
        {QStringLiteral("MSI_PLESSEY"), 47},  {QStringLiteral("FIM"), 49},
        {QStringLiteral("LOGMARS"), 50},      {QStringLiteral("PZN"), 52},
        {QStringLiteral("PHARMA_TWO"), 53},   {QStringLiteral("PDF417"), 55},
        {QStringLiteral("PDF417TRUNC"), 56},  {QStringLiteral("MAXICODE"), 57},
        {QStringLiteral("AUSPOST"), 63},      {QStringLiteral("AUSREPLY"), 66},
        {QStringLiteral("AUSROUTE"), 67},     {QStringLiteral("AUSREDIRECT"), 68},
        {QStringLiteral("RM4SCC"), 70},       {QStringLiteral("DATAMATRIX"), 71},
        {QStringLiteral("CODABLOCKF"), 74},   {QStringLiteral("NVE18"), 75},
        {QStringLiteral("JAPANPOST"), 76},    {QStringLiteral("KOREAPOST"), 77},
        {QStringLiteral("RSS14STACK"), 79},   {QStringLiteral("RSS14STACK_OMNI"), 80},
        {QStringLiteral("RSS_EXPSTACK"), 81}, {QStringLiteral("PLANET"), 82},
        {QStringLiteral("MICROPDF417"), 84},  {QStringLiteral("ONECODE"), 85},
        {QStringLiteral("PLESSEY"), 86},      {QStringLiteral("TELEPEN_NUM"), 87},
        {QStringLiteral("ITF14"), 89},        {QStringLiteral("KIX"), 90},
        {QStringLiteral("AZTEC"), 92},        {QStringLiteral("DAFT"), 93},
        {QStringLiteral("MICROQR"), 97},      {QStringLiteral("HIBC_128"), 98},
        {QStringLiteral("HIBC_39"), 99},      {QStringLiteral("HIBC_DM"), 102},
        {QStringLiteral("HIBC_QR"), 104},     {QStringLiteral("HIBC_PDF"), 106},
        {QStringLiteral("HIBC_MICPDF"), 108}, {QStringLiteral("HIBC_BLOCKF"), 110},
        {QStringLiteral("HIBC_AZTEC"), 112},
    };
    // The returned reference stays valid for the rest of the program, because the vector is
    // static.
    return symbologies;
}
