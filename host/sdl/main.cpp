#include "editor/program.h"

int main() { return 0; }
