#include <cstdio>

int main()
{
    std::fprintf(stderr, "zw7j-radio-sim: not built yet\n");
    return 1;
}
