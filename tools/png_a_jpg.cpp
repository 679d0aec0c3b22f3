// Turns a rendered PNG into the JPEG that the game loads for a background.
//   png_a_jpg IN.png OUT.jpg [QUALITY]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_a_jpg IN.png OUT.jpg [QUALITY]\n");
        return 2;
    }
    const int calidad = argc > 3 ? std::atoi(argv[3]) : 90;
    SDL_Surface* s = IMG_Load(argv[1]);
    if (!s) {
        std::fprintf(stderr, "png_a_jpg: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int r = IMG_SaveJPG(s, argv[2], calidad);
    SDL_FreeSurface(s);
    if (r != 0) {
        std::fprintf(stderr, "png_a_jpg: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
