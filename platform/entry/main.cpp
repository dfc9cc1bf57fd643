/*
 * Applies the memory settings first, then hands the command line to VexmoMain().
 */
#include "platform/app.h"
#include "platform/footprint.h"

int main(int argc, char** argv)
{
    KeepFootprintSmall();
    return VexmoMain(argc, argv);
}
