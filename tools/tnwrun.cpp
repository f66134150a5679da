#include <cstdio>

int main() {
    std::fputs("tnwrun: not built yet\n", stderr);
    return 2;
}
