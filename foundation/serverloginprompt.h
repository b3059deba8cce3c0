#pragma once

#include "foundation/logic/serverlogin.h"

class QWidget;

// Asks for a login to the database server: typed, the stored one is never
// offered. It is tried on the stored server's address and port; true when the
// server accepted it, which *typed then holds. A refusal is told in a box.
bool askServerLogin(QWidget* parent, ServerLogin* typed);
