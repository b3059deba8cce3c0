#pragma once

class QWidget;

// Tells the user that an entry's screen or dialog is not part of this build yet.
void showNotAvailable(QWidget* parent);
