/*
 * Walks the arguments once, turning each toolkit option and the value after it into an environment
 * variable and passing the rest on.
 */
#include "platform/toolkit_options.h"

#include <cstdlib>
#include <cstring>

namespace {

// The environment variable a toolkit option stands for, or null.
const char* VariableOf(const char* arg)
{
    // For "--display" the first round leaves "-display", which matches neither name; the second
    // strips both dashes and finds it.
    for (const char* dashes : {"-", "--"}) {
        const std::size_t n = std::strlen(dashes);
        if (std::strncmp(arg, dashes, n) != 0)
            continue;
        if (std::strcmp(arg + n, "platform") == 0)
            return "QT_QPA_PLATFORM";
        if (std::strcmp(arg + n, "display") == 0)
            return "DISPLAY";
    }
    return nullptr;
}

} // namespace

bool TakeToolkitOptions(int argc, char** argv, std::vector<std::string>* pProgramArgs,
                        std::string* pWithoutValue)
{
    for (int i = 1; i < argc; ++i) {
        const char* variable = VariableOf(argv[i]);
        if (!variable) {
            pProgramArgs->push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            *pWithoutValue = argv[i];
            return false;
        }
        // Overwrites a value already in the environment, so the last of repeated options wins; the
        // increment keeps the value out of pProgramArgs.
        setenv(variable, argv[++i], 1);
    }
    return true;
}
