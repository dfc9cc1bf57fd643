#include "platform/text.h"

#include <cstdarg>
#include <cstdio>

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    if (n < 0) {
        m_text.clear();
    } else {
        // vsnprintf writes the terminating zero, so the string is sized one
        // longer and trimmed back afterwards.
        m_text.assign(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(&m_text[0], m_text.size(), pszFormat, args);
        m_text.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
}
