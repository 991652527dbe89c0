// Velkari's entry point.
#include <cstdio>

int main()
{
    std::printf("Velkari 6.6.2.3A\n");
    return 0;
}
