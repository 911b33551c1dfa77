#pragma once

#include <SDL.h>

// Asks the window manager to keep the window's shape, width to height, while it is resized. Only those of X
// can be asked; elsewhere the window takes any shape, and the picture keeps its own between black bars.
void keepShape(SDL_Window* window, int width, int height);
