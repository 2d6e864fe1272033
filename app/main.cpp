#include "RollamoApplication.h"

int main(int argc, char** argv) {
    return RunRollamo(argc, argv);
}
