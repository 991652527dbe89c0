// Per-test isolation: every test gets fresh, empty data and configuration
// folders, and the working directory is restored after it.
#pragma once

#include <string>

namespace velkari::test {

// The temporary root made for the running test ("" outside a test).
const std::string& testRoot();

// base + "-" + this process's id: a JACK client name that no other test
// program running at the same time uses.
std::string uniqueClientName(const std::string& base);

// Writes the offscreen platform's description of one screen of that size
// (a file that lives as long as the program); "" when it cannot be written.
std::string writeOffscreenScreenConfig(int width, int height);

}  // namespace velkari::test
