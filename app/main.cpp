/*
 * Runs the whole program without a start-up hook and returns its exit code.
 */
#include "app/Program.h"

int main(int argc, char* argv[])
{
    return program::run(argc, argv);
}
