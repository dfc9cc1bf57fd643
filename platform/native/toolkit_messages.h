#pragma once

// Platform-private: the toolkit's own messages (warnings, notes), passed
// through filters before they reach whoever handled them before us.

class QString;

// True when the filter took the message, which then goes no further.
using CToolkitMessageFilter = bool (*)(const QString& message);
// Adds a filter; the ones added earlier see a message first.
void FilterToolkitMessages(CToolkitMessageFilter filter);
