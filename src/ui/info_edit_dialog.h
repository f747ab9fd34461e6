// A window for a long description or remark.
#pragma once

#include <QString>

// True when accepted; only then is the text replaced, as typed and with CR LF between its lines.
bool ExecuteInfoEdit(QString& text);
