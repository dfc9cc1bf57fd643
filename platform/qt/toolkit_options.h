#pragma once

#include <string>
#include <vector>

// The toolkit's own options, -platform NAME and -display NAME (also with two
// dashes), stay in argv for Qt and also set QT_QPA_PLATFORM and DISPLAY, so
// the display check looks where Qt will.  Every other argument goes to
// pProgramArgs, in order, for the program to read.  Returns false, with the
// option in pWithoutValue, when one of the two is last or has an empty value.
bool TakeToolkitOptions(int argc, char** argv, std::vector<std::string>* pProgramArgs,
                        std::string* pWithoutValue);
