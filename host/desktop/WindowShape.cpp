/*
 * On X11, sets equal least and greatest aspect ratios in the window's size hints, and does nothing
 * on other systems.
 */
#include "WindowShape.h"

#include <SDL_syswm.h>
#ifdef STARSTAIR_X11
#include <X11/Xutil.h>
#endif

void keepShape(SDL_Window* window, int width, int height) {
#ifdef STARSTAIR_X11
    SDL_SysWMinfo system{};
    // SDL refuses to fill the structure unless it holds the version the caller was built with.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return;
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr) return;
    long given = 0;  // SDL's own hints, such as the smallest size, stay as they are
    // Setting the hints replaces them all, so the present ones are read first and only the aspect
    // is changed.
    XGetWMNormalHints(system.info.x11.display, system.info.x11.window, hints, &given);
    hints->flags |= PAspect;
    hints->min_aspect.x = hints->max_aspect.x = width;
    hints->min_aspect.y = hints->max_aspect.y = height;
    XSetWMNormalHints(system.info.x11.display, system.info.x11.window, hints);
    XFree(hints);
#else
    (void)window;
    (void)width;
    (void)height;
#endif
}
