#include <cstdio>

int main() {
    std::puts("kestrova: engine not booted yet");
    return 0;
}
