#pragma once

#include <QString>

// The value embedded in the direction of its first strong letter (left to
// right when it has none), so that within a right-to-left line a date and time,
// an amount or a code reads as written and an Arabic name as written too.
QString embeddedInOwnDirection(const QString& value);

// The value as written within a message of a right-to-left screen: a path or
// an address would otherwise have its slashes moved to the line's other end.
QString asWritten(const QString& value);

// The rich text with each paragraph marked right to left when the direction is:
// Qt runs a label's HTML paragraph left to right whatever the screen's
// direction, and an Arabic line with a Latin word reads backwards.
QString paragraphsInDirection(const QString& html, Qt::LayoutDirection direction);
