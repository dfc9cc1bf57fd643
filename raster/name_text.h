#pragma once

// A fixed text of at most 79 characters naming a layout or a filter.  It
// belongs with the layouts, and lives here, below them, because the
// filters (imaging/) name themselves with it too.
class CNameText
{
public:
    enum { kCapacity = 80 };

    char m_szText[kCapacity] = {};
    int m_nLength = 0; // kept by Set; the game reads c_str(), the tests this

    // Copies at most 79 characters; null empties the name.
    void Set(const char* text);
    const char* c_str() const { return m_szText; }
};
