#pragma once

#include "foundation/logic/serverlogin.h"

class QWidget;

// Asks for a login to the database server, saying why (`why`; by default that
// changing the databases needs it): typed, the stored one is never offered. It
// is tried on the stored server's address and port; true when the server
// accepted it, which *typed then holds. A refusal, or a server that could not
// be reached, is told in a box. So is a login that may not write the active
// inventory database (with none active, each one the saved login sees):
// it is refused as well. The user and password of `known`, when given, are
// taken as typed without asking the server (one that can not be reached).
bool askServerLogin(QWidget* parent, ServerLogin* typed, const QString& why = QString(),
                    const ServerLogin* known = nullptr);
