/*
 * Puts one handler in front of Qt's message output; a message no filter takes goes on to the
 * handler installed before.
 */
#include "platform/toolkit_messages.h"

#include <vector>

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler s_previousHandler = nullptr;
std::vector<CToolkitMessageFilter> s_filters;

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (CToolkitMessageFilter filter : s_filters)
        if (filter(message))
            return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

void FilterToolkitMessages(CToolkitMessageFilter filter)
{
    // Installed once, so the handler before ours is the program's own.
    if (s_filters.empty())
        s_previousHandler = qInstallMessageHandler(OnToolkitMessage);
    // Filling the list also marks the handler as installed; a second install would make it its own
    // predecessor and recurse.
    s_filters.push_back(filter);
}
