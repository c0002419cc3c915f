#pragma once

// A few configuration texts (database password pieces, connection text, table names) are kept in the
// program only in scrambled form and turned back into text when first needed.

#include <QByteArray>
#include <QString>

// The plain text of a stored byte array; highestIndex is the index of its last byte (-1 for none).
// Bytes that do not come from StringEncode give an empty text.
QString StringDecode(const QByteArray& bytes, int highestIndex);

// The stored form of a text, as StringDecode reads it back.
QByteArray StringEncode(const QString& text);
