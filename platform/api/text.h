#pragma once

#include <string>

// The framework's text: an owned string that formats like printf without a
// fixed buffer and converts to the const char* the window calls take.
class CString
{
public:
    CString() = default;
    CString(const char* psz) : m_text(psz ? psz : "") {}
    CString(std::string text) : m_text(std::move(text)) {}

    void Format(const char* pszFormat, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    operator const char*() const { return m_text.c_str(); }
    // The text as a std::string, for tests that collect or compare texts.
    const std::string& Str() const { return m_text; }

    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }

private:
    std::string m_text;
};
