#pragma once

class QSize;
class QWidget;

// The stock list as a view-only browser ("SEARCH STOCK") in a bare modal dialog
// over parent; nothing is read back.
void browseStock(QWidget* parent, const QSize& size);
