package com.vorlix;

/**
 * Drives the game's library, which draws into an array of pixels and so needs no window. Every
 * method here, and every native callback of this package, must be called on one and the same thread.
 */
public final class Renderer {
    /** The two hardware keys, as Android numbers them. */
    public static final int KEY_BACK = 4;
    public static final int KEY_MENU = 82;

    /** What a touch does, as Android numbers it. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_UP = 1;
    public static final int TOUCH_MOVE = 2;
    public static final int TOUCH_CANCEL = 3;

    static {
        System.loadLibrary("starstair");
    }

    private Renderer() {}

    /** Comes first. False if another copy of the game is using that save. */
    public static native boolean nativeOpen(String assetFolder, String saveFolder);

    /**
     * The surface has been created, with that size in pixels. The first call starts the game; a
     * later one only has the pictures loaded again.
     */
    public static native void nativeInit(int width, int height);

    /**
     * Runs one frame and, unless {@code pixels} is null, draws it there: ARGB, row by row from the
     * top. False when the game is not running, as after the player has quit.
     */
    public static native boolean nativeFrame(double elapsedSeconds, int[] pixels);

    /** The place is in the surface's pixels, from its top left corner. */
    public static native void nativeTouch(int action, float x, float y);

    /** False for a key that the game has no use for. */
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativePause();

    public static native void nativeResume();
}
