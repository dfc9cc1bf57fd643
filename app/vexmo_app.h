#pragma once

#include "platform/app.h"

// The application answers its options, then runs the main window modally;
// the program ends with it.
class CVexmoApp : public CWinApp
{
public:
    CVexmoApp();
    int HandleArguments(const std::vector<std::string>& args) override;
    BOOL InitInstance() override;
};
