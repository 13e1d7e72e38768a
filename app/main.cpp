/*
 * Starts the program by passing argc and argv to runProgram and returning its status.
 */
#include "app_context.h"

int main(int argc, char** argv) { return zav::ui::runProgram(argc, argv); }
