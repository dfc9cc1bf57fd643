#pragma once

#include "platform/app.h"

// The application runs the main window modally; the program ends with it.
class CVexmoApp : public CWinApp
{
public:
    CVexmoApp();
    BOOL InitInstance() override;
};
