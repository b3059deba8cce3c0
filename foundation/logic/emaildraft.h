#pragma once

#include <QString>

// The draft file: <temporary folder>/TillvaneComposedEmail.eml.
QString emailDraftPath();

// Writes a MIME message with the PDF at attachmentPath attached to the draft
// file and opens it with the desktop's mail program. Failures go to the debug
// log only; a missing attachment writes no draft.
void composeEmailDraft(const QString& to, const QString& from, const QString& subject, const QString& body,
                       const QString& attachmentPath);
