/*
 * Hands the command line to VexmoMain() and returns its status.
 */
#include "platform/app.h"

int main(int argc, char** argv)
{
    return VexmoMain(argc, argv);
}
