/*
 * Bounded copy into a fixed buffer that keeps text, terminator and length in step.
 */
#include "raster/name_text.h"

void CNameText::Set(const char* text)
{
    if (text == m_szText)
        return;
    int n = 0;
    if (text) {
        while (n < kCapacity - 1 && text[n] != '\0') {
            m_szText[n] = text[n];
            ++n;
        }
    }
    m_szText[n] = '\0';
    m_nLength = n;
}
