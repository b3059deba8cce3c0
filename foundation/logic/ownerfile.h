#pragma once

#include <QString>

// Makes an empty file at path that only its owner may read or write, before a
// writer that keeps the mode of the file it opens (a printer) writes into it:
// the file is made with that mode, never widened to the account's default
// first. A file or link already there is removed first; false when it would
// not go: it is then left as it is, never opened to other accounts.
bool makeOwnerOnlyFile(const QString& path);
