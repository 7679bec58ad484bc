// vorn-bundle: packs, lists, unpacks and checks bundles; see vorn_bundle_cli.h.
#include <iostream>

#include "vorn_bundle_cli.h"

int main(int argc, char** argv) {
    return vorn::RunVornBundle(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
