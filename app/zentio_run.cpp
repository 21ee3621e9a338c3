#include <cstdio>

int main(int argc, char** /*argv*/) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zentio-run <case folder> <output folder>\n");
        return 2;
    }
    std::fprintf(stderr, "zentio-run: no run frame yet\n");
    return 1;
}
