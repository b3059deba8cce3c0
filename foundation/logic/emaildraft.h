#pragma once

#include <QString>

// The user's own folder for drafts (created 0700 on first use): a draft holds a
// customer's receipt or invoice and no other account may read it.
QString emailDraftFolder();

// Writes a MIME message with the PDF at attachmentPath attached to a new draft
// file of its own name in emailDraftFolder() (0600) and opens it with the
// desktop's mail program. Returns the draft's path, empty when none was
// written: a missing attachment, an unusable folder, or a line break in a
// header field (it would add header lines of its own). Failures go to the
// debug log; a line break refused also to *refusal, in words for the user, as
// is the draft's path when no mail program opened it. The
// body is UTF-8; header texts beyond ASCII are encoded words (RFC 2047).
QString composeEmailDraft(const QString& to, const QString& from, const QString& subject, const QString& body,
                          const QString& attachmentPath, QString* refusal = nullptr);
